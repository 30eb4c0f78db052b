/*
 * Gives the passive layers of a cell their looks: sprites, spout direction, and the turning of
 * handles and pictures.
 */
#include "board/panels/inert_panels.h"

#include "board/board.h"
#include "core/saturate.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_time.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kHandleSeconds = 0.5f;

}  // namespace

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void DefaultPanel::SetSprite(int def) {
    // Cell (3, 4) has the sum 7 and gets index 1, its neighbour (4, 4) index 0, so the two tiles
    // alternate.
    const int index = def < 0 ? (m_Board->X + m_Board->Y) % 2 : def;
    // The base call takes numbers one higher, and the saturated sum keeps the largest int from
    // overflowing.
    Panel::SetSprite(SaturatedSum(index, 1));
}

void FixedPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void SpawnerPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    board->SetDropRotation(Object());
}

void CreatorPanel::AddAction() {
    if (!sr_handle) return;
    SceneObject& handle = sr_handle->Object();
    // A new piece may come within the half second of the last turn. The handle then goes on from
    // where it stopped.
    Tweens::Kill(handle);
    // Angles are kept as given, and the next turn needs room again.
    handle.SetLocalAngle(std::fmod(handle.LocalAngle(), 360.f));
    Tweens::Spin(handle, rotation, kHandleSeconds).SetEase(Ease::OutQuart);
}

void IceCreamCreatorPanel::Update() {
    SceneObject& picture = m_SpriteRender->Object();
    // The remainder looks the same and keeps the angle from growing without limit, which would
    // cost float precision.
    picture.SetLocalAngle(std::fmod(picture.LocalAngle() - m_Speed * Time::kStep, 360.f));
}

void MagicColorPanel::PlayEffect() {
    if (Shine) Shine->Play();
}

}  // namespace marzipan
