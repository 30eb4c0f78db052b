/*
 * Decides how plain and mystery pieces burst, and how plain ones score and count for goals. Bursts
 * and combinations call `Complete` before they return, without waiting for the effect they
 * started.
 */
#include "board/items/normal_item.h"

#include "abilities/effects/effect_manager.h"
#include "engine/match_manager.h"

namespace marzipan {

void NormalItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    // A cage may have taken the strike that marked it.
    isRainbowBurst = false;
}

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore) return 0;
    // With a score of 60 and a combo count of 3, a combo gives 180.
    return combo ? DestoryScore * m_MatchMgr->ComboCnt : DestoryScore;
}

void NormalItem::Brust(Action Complete) {
    if (m_BrustEffect) {
        // Reading the mark also clears it, so it serves one burst. With `m_BrustEffect` off it
        // stays set until `Init`.
        if (std::exchange(isRainbowBurst, false)) {
            RainbowBurstEffect();
        } else {
            m_EffectMgr->PieceEffect(CellPosition(), m_Color);
        }
    }
    PlayBurstSound();
    Complete();
}

void NormalItem::RainbowBurstEffect() {
    m_EffectMgr->PieceEffect(CellPosition(), m_Color);
}

void NormalItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    Complete();
}

void NormalItem::MissionApply() {
    if (BeginMissionReport() && m_Color != ColorType::None) {
        // The cast needs `MissionKind` to number the colours just as `ColorType` does.
        ReportMission(MissionType::OrderN, static_cast<MissionKind>(m_Color));
    }
}

void MysteryItem::Brust(Action Complete) {
    if (m_BrustEffect) m_EffectMgr->BonusItemChangeEffect(CellPosition());
    PlayBurstSound();
    Complete();
}

void MysteryItem::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    Complete();
}

}  // namespace marzipan
