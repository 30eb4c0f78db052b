/*
 * Runs the piece's resting and flying animations and hands its bursts to AbilityManager. A routine
 * started on enabling plays the idle frames at random intervals while IsIdle holds; stopping or
 * flying clears that flag, which keeps the loop from touching the animation. The frame lists are
 * picked by m_Color, so a piece of colour None plays neither.
 */
#include "abilities/ability_manager.h"
#include "board/items/glow.h"
#include "board/items/idle_animation.h"
#include "board/items/special_items.h"
#include "platform/render/sprite_renderer.h"
#include "ui/widgets/sprite_animations.h"

namespace marzipan {

void ButterFlyItem::Awake() {
    Item::Awake();
    if (!SpriteAnim) SpriteAnim = Object().GetInChildren<UI2DSpriteAnimationWithMask>();
    SpriteAnim->ResetSpriteMask();
}

void ButterFlyItem::OnEnable() {
    IsIdle = true;
    StartRoutine(Animation_Idle());
}

void ButterFlyItem::OnDisable() {
    Item::OnDisable();
    Animation_Stop();
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // Hides the mask that SetLineSprite may have shown in the piece's last use.
    if (LineSprite) LineSprite->SetEnabled(false);
}

void ButterFlyItem::SetColor(ColorType color) {
    Item::SetColor(color);
    Glow(Light, color);
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    if (m_Color != ColorType::None) SpriteAnim->frames = List_IdleFrameInfo[ColorIndex(m_Color)];
}

void ButterFlyItem::SetLineSprite(ItemType type) {
    if (!LineSprite) return;
    // Line_X takes entry 0, so the type must be Line_X or one of the kinds that follow it.
    LineSprite->sprite = List_MaskSprite[static_cast<int>(type) - static_cast<int>(ItemType::Line_X)];
    LineSprite->SetEnabled(true);
}

void ButterFlyItem::Brust(Action Complete) {
    m_AbilityMgr->Ability_Butterfly(m_Board, m_Color, ItemType::None);
    Complete();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    if (CheckCombine(combinetype)) {
        m_AbilityMgr->Ability_ButterflyButterfly(m_Color, std::move(Complete));
    } else {
        Complete();
    }
}

Routine ButterFlyItem::Animation_Idle() {
    while (true) {
        co_await IdlePause();
        // The pause comes first, so a skipped round still yields instead of spinning.
        if (!IsIdle || m_Color == ColorType::None) continue;
        PlayFrames(*SpriteAnim, List_IdleFrameInfo[ColorIndex(m_Color)], IdleAnimSpeed, Repeat::Forever);

        co_await Seconds(IdleAnimTime);
        // Flight may have begun during the wait, and its frames must not be rewound or disabled.
        if (!IsIdle) continue;
        SpriteAnim->ResetToBeginning();
        SpriteAnim->SetEnabled(false);
    }
}

void ButterFlyItem::Animation_Stop() {
    SpriteAnim->Pause();
    if (Effect) Effect->Stop();
    IsIdle = false;
}

void ButterFlyItem::Animation_Fly() {
    // Must precede PlayFrames and Glow, since it pauses the animation and stops Effect.
    Animation_Stop();
    if (Light) Light->Stop();
    if (m_Color == ColorType::None) return;
    PlayFrames(*SpriteAnim, List_FlyFrameInfo[ColorIndex(m_Color)], FlyAnimSpeed, Repeat::Forever);
    Glow(Effect, m_Color);
}

}  // namespace marzipan
