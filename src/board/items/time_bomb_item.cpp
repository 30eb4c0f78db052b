/*
 * Keeps a move countdown on a coloured piece, with a label, a pulse and an alarm that all follow
 * from one number. A new count, a copied one and the loss of one after a switch all pass through
 * SetTimeBombCnt, which picks the animation. The short pulse in m_Seq and the endless throb of
 * m_TweenScale both work on the piece's scale, so during play the throb waits for the last pulse
 * to end.
 */
#include "board/items/time_bomb_item.h"

#include "abilities/effects/effect_manager.h"
#include "board/items/item_manager.h"
#include "core/saturate.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "platform/text/text_mesh.h"
#include "platform/widgets/tween_components.h"

namespace marzipan {
namespace {

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

void TimeBombItem::OnEnable() {
    CountedItem::OnEnable();
    MatchManager::SwitchingApply.Subscribe(*this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnDisable() {
    CountedItem::OnDisable();
    MatchManager::SwitchingApply.Unsubscribe(*this);
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // Must come before the count is set, because SetTimeBombCnt uses the flag up.
    m_Firstset = true;
    SetTimeBombCnt(m_MatchMgr->m_CSD->TimeBomb_FirstCount);
}

void TimeBombItem::Copy(Item* item) {
    m_Firstset = true;
    SetTimeBombCnt(static_cast<TimeBombItem*>(item)->m_TimeBombCnt());
}

void TimeBombItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (m_TextColor) m_Text->color = ItemManager::Instance->GetColor(color);
}

void TimeBombItem::SwitchingApply() {
    // A stage may set any count, even the lowest an int can hold.
    SetTimeBombCnt(SaturatedDifference(m_Value, 1));
}

void TimeBombItem::SetTimeBombCnt(int value) {
    m_Value = value;
    m_Text->SetText(std::to_string(value));
    const bool justPlaced = std::exchange(m_Firstset, false);

    // In play, 6 is quiet, 5 and 4 pulse once, and 3 pulses and then throbs; at 2 a bomb that
    // already throbs is left alone. One placed at 3 or less throbs at once, without a pulse.
    if (value > TimeBombAlarmValue2) {
        StopAlarm();
        if (value <= TimeBombAlarmValue1 && !justPlaced) Tick();
    } else if (justPlaced) {
        m_TweenScale->PlayForward();
    } else if (!m_TweenScale->Enabled()) {
        Tick();
        m_Seq.OnComplete([this] { m_TweenScale->PlayForward(); });
    }
}

void TimeBombItem::Tick() {
    StopPulse();
    m_Seq = Sequence(Object());
    // Two loops of 0.3 seconds, up to 1.5 and back, make 0.6 in all.
    m_Seq.Append(Tweens::Scale(Object(), kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo));
    // It may have been squashed or still growing when the pulse began.
    m_Seq.AppendCallback([this] { Object().SetLocalScale(1); });
    SoundManager::Instance->PlayEffect("timebomb_ticking");
}

void TimeBombItem::StopPulse() {
    if (!m_Seq.IsActive()) return;
    // A pulse killed midway leaves the piece at an odd size, hence the reset.
    m_Seq.Kill();
    Object().SetLocalScale(1);
}

void TimeBombItem::StopAlarm() {
    // The last pulse would switch it on again.
    StopPulse();
    m_TweenScale->SetEnabled(false);
    m_TweenScale->ResetToBeginning();
}

void TimeBombItem::Brust(Action Complete) {
    StopPulse();
    m_EffectMgr->TimeBombEffect(CellPosition(), ColorIndex(m_Color));
    SoundManager::Instance->PlayEffect("timebomb_destroy");
    Complete();
}

void TimeBombItem::MissionApply() {
    if (BeginMissionReport()) ReportMission(MissionType::OrderS, MissionKind::TimeBomb);
}

}  // namespace marzipan
