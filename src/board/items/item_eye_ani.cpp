/*
 * Shows either the open or the shut eyes of a piece and swaps them after random waits. Enabling
 * the component starts the endless loop, and `SetColor` picks both pictures and a random state to
 * go on from.
 */
#include "board/items/item_eye_ani.h"

#include "platform/render/sprite_renderer.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

const Sprite* AtOrFirst(const SpriteList& sprites, int index) {
    // A bad index falls back to entry 0, so the list must not be empty.
    return sprites[index >= 0 && index < std::ssize(sprites) ? index : 0];
}

}  // namespace

void ItemEyeAni::OnEnable() {
    StartRoutine(CO_Ani());
}

void ItemEyeAni::SetColor(int idx) {
    m_open->sprite = AtOrFirst(m_openSprite, idx);
    m_close->sprite = AtOrFirst(m_closeSprite, idx);
    ShowOpen(Random::Looks.Range(0, 2) == 1);
}

Routine ItemEyeAni::CO_Ani() {
    while (true) {
        const bool open = m_open->Enabled();
        co_await Seconds(open ? Random::Looks.Range(m_closeMinTime, m_closeMaxTime)
                              : Random::Looks.Range(m_openMinTime, m_openMaxTime));
        ShowOpen(!open);
    }
}

void ItemEyeAni::ShowOpen(bool open) {
    m_open->SetEnabled(open);
    m_close->SetEnabled(!open);
}

}  // namespace marzipan
