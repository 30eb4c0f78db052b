/*
 * Gives five kinds of piece their burst, collection and goal report. The bursts here start their
 * effects and sounds and call the completion at once, without waiting for them; a dish that is
 * taken holds it back for a moment. Goal reports pass through BeginMissionReport, so repeated
 * calls in one use count once.
 */
#include "board/items/collectable_items.h"

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "board/items/glow.h"
#include "board/items/item_effect.h"
#include "board/panels/bottle_cage_panel.h"
#include "core/sound_manager.h"

namespace marzipan {
namespace {

constexpr float kServeSeconds = 0.5f;
/// A dish at its exit stands in front of every layer.
constexpr float kServedDepth = -2;

}  // namespace

void SpiralItem::Brust(Action Complete) {
    m_EffectMgr->SpiralEffect(CellPosition());
    SoundManager::Instance->PlayEffect("spiral_destroy");
    Complete();
}

void SpiralItem::MissionApply() {
    if (BeginMissionReport()) ReportMission(MissionType::OrderN, MissionKind::Spiral);
}

void DonutItem::Brust(Action Complete) {
    m_EffectMgr->DonutEffect(CellPosition());
    SoundManager::Instance->PlayEffect("defense_destroy");
    Complete();
}

void DonutItem::MissionApply() {
    if (BeginMissionReport()) ReportMission(MissionType::OrderN, MissionKind::Donut);
}

void KeyItem::Brust(Action Complete) {
    // Walks a copy, so BottleBrust may change ListBottlePanel on the way, and the test below still
    // sees the list as it was before. The key flashes only if that list was empty.
    const std::vector<BottleCagePanel*> bottles = Board::ListBottlePanel;
    for (auto bottle = bottles.rbegin(); bottle != bottles.rend(); ++bottle) (*bottle)->BottleBrust(this);
    if (bottles.empty() && m_BrustEffect) {
        m_EffectMgr->GetDefaultEffect()->Play(CellPosition(), ItemEffectType::Flash, m_Color);
    }
    PlayBurstSound();
    Complete();
}

void FoodItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    if (m_Effect) m_Effect->SetActive(true);
}

void FoodItem::Take(Action Complete) {
    if (m_Effect) m_Effect->SetActive(false);
    // Item::Init puts the picture back to depth 0 for the next use.
    Picture().SetLocalZ(kServedDepth);
    // The cell counts as bursting for this half second, because the completion is called only
    // afterwards.
    Invoke(kServeSeconds, [Complete] {
        SoundManager::Instance->PlayEffect("food_down");
        Complete();
    });
}

void FoodItem::MissionApply() {
    if (!BeginMissionReport()) return;
    // Stands after the check, so a second call repeats neither the effect nor the report.
    m_EffectMgr->BonusItemChangeEffect(Object().Position());
    ReportMission(MissionType::Food, GoalOfFood(m_ItemType));
}

void ChameleonItem::Brust(Action Complete) {
    if (m_BrustEffect) {
        m_EffectMgr->GetDefaultEffect()->Play(CellPosition(), ItemEffectType::Ring | ItemEffectType::Powder, m_Color);
    }
    PlayBurstSound();
    Complete();
}

void ChameleonItem::SetColor(ColorType color) {
    Item::SetColor(color);
    Glow(Light, color);
}

}  // namespace marzipan
