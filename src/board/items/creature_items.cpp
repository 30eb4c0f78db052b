/*
 * Animates and bursts the bear and the ghost. Each runs a loop that waits for the present
 * animation to end, pauses a few seconds and plays the idle frames again while IsIdle is set. The
 * bear's burst completes at once and its goal is reported separately; the ghost's burst frames
 * keep looping while its ability holds the completion.
 */
#include "board/items/creature_items.h"

#include "abilities/ability_manager.h"
#include "abilities/effects/effect_manager.h"
#include "board/items/idle_animation.h"
#include "board/items/item_effect.h"
#include "core/sound_manager.h"
#include "platform/render/particle_system.h"

namespace marzipan {
namespace {

// Frames a second.
constexpr int kBearWaveRate = 9;
constexpr int kGhostIdleRate = 10;
constexpr int kGhostBurstRate = 30;

}  // namespace

// The bear.

void JellyBearItem::Awake() {
    Item::Awake();
    if (!SpriteAnim) SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void JellyBearItem::OnEnable() {
    // Keeps m_Count right, and must be matched by the base call in OnDisable.
    CountedItem::OnEnable();
    IsIdle = true;
    StartRoutine(IdleLoop());
}

void JellyBearItem::OnDisable() {
    CountedItem::OnDisable();
    IsIdle = false;
    SpriteAnim->Pause();
    if (AnimEffect) AnimEffect->Stop();
}

void JellyBearItem::SetSprite(int index) {
    Item::SetSprite(index);
    // A wave still running holds the frames of the former colour; the next PlayIdle loads the new
    // ones.
    SpriteAnim->Pause();
}

Routine JellyBearItem::IdleLoop() {
    while (true) {
        while (SpriteAnim->IsPlaying()) co_await Seconds(1);
        co_await IdlePause();
        if (IsIdle) PlayIdle();
    }
}

void JellyBearItem::PlayIdle() {
    if (m_Color == ColorType::None) return;
    // Eighteen frames, for example, would take two seconds before the loop's next pause.
    PlayFrames(*SpriteAnim, List_FrameInfo[ColorIndex(m_Color)], kBearWaveRate, Repeat::Once);
    if (AnimEffect) AnimEffect->Play();
}

void JellyBearItem::Brust(Action Complete) {
    m_EffectMgr->GetDefaultEffect()->Play(CellPosition(), ItemEffectType::Flash, m_Color);
    SoundManager::Instance->PlayEffect("bear_destroy");
    Complete();
}

void JellyBearItem::MissionApply() {
    if (BeginMissionReport()) ReportMission(MissionType::Bear, MissionKind::Bear);
}

// The ghost.

void GhostItem::Awake() {
    Item::Awake();
    if (!SpriteAnim) SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void GhostItem::OnEnable() {
    IsIdle = true;
    PlayIdle();
    if (!Idle_AnimList.empty()) StartRoutine(IdleLoop());
}

void GhostItem::OnDisable() {
    Item::OnDisable();
    Stop();
    // A burst leaves Brust_AnimList in the animation, so the idle frames go back before the object
    // is used again.
    SpriteAnim->frames = Idle_AnimList;
    SpriteAnim->ResetToBeginning();
}

Routine GhostItem::IdleLoop() {
    while (true) {
        while (SpriteAnim->IsPlaying()) co_await NextFrame();
        co_await IdlePause();
        if (IsIdle) PlayIdle();
    }
}

void GhostItem::PlayIdle() {
    PlayFrames(*SpriteAnim, Idle_AnimList, kGhostIdleRate, Repeat::Once);
}

void GhostItem::PlayBrust() {
    // Clears IsIdle first, or the idle loop could replace the burst frames after its pause.
    Stop();
    PlayFrames(*SpriteAnim, Brust_AnimList, kGhostBurstRate, Repeat::Forever);
}

void GhostItem::Stop() {
    IsIdle = false;
    SpriteAnim->Pause();
}

void GhostItem::Brust(Action Complete) {
    PlayBrust();
    m_AbilityMgr->Ability_Ghost(m_Board, std::move(Complete), /*iscombine=*/false);
}

void GhostItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    // The partner in a combination gets None; it completes here without animation and leaves the
    // ability to the host.
    if (combinetype == ItemType::None) return Complete();
    PlayBrust();
    m_AbilityMgr->Ability_Ghost(m_Board, std::move(Complete), /*iscombine=*/true);
}

}  // namespace marzipan
