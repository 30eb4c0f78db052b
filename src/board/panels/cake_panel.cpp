/*
 * Adds up the hits on all four quarters of a cake and sets off the blast when the count is full.
 * Init links each quarter to the top left one; Brust lowers the quarter's own defence, then
 * reports to that shared counter. RemoveCake goes to the ability as a callback and clears the four
 * cells.
 */
#include "board/panels/cake_panel.h"

#include "abilities/ability_manager.h"
#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "core/data/kinds.h"
#include "core/sound_manager.h"

namespace marzipan {
namespace {

constexpr int kHitsToExplode = 8;

Board* TopLeftCell(Board* cell, PanelType quarter) {
    switch (quarter) {
        case PanelType::Cake_B: return cell->Left();
        case PanelType::Cake_C: return cell->Top();
        case PanelType::Cake_D: return cell->TopLeft();
        default: return cell;
    }
}

void RemoveCake(Board* topLeft) {
    for (Board* cell : topLeft->GetBoardAround2X2(0, false)) {
        cell->PanelDestroy(cell->GetPanel<CakePanel>());
        cell->IsCakeBoard = false;
    }
}

}  // namespace

void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, LayerHits(def), val, addInfo);
    SetSprite(Defence);
    CakeBrustCnt = 0;
    // The top left panel has to be on its cell before the other quarters look it up.
    CakePanel_A = type == PanelType::Cake_A ? this : TopLeftCell(board, type)->GetPanel<CakePanel>();
}

void CakePanel::Brust(Board* arroundRoot, HitComplete complete) {
    if (CakePanelAbility && arroundRoot) return complete(false, this);

    LoseDefence();
    EffectManager::Instance->CakeEffect(m_Board->GetBoardPos(), 0);
    SoundManager::Instance->PlayEffect("defense_destroy");
    complete(true, this);

    if (Defence == 0) m_Board->IsCakeBoard = false;
    // A quarter with defence 3 goes to 2, then to 1 and straight on to -1. That is two hits, and
    // four such quarters give the eight.
    if (Defence == 1) Defence = kSpent;
    CakePanel_A->CountHit();
}

// This quarter may be back in the pool already. Nothing takes it from there before the next stage.
void CakePanel::CountHit() {
    // Testing for equality starts the blast once, even if a ninth hit comes in.
    if (++CakeBrustCnt != kHitsToExplode) return;
    AbilityManager::Instance->Ability_CakePanel(m_Board, [topLeft = m_Board] { RemoveCake(topLeft); });
}

}  // namespace marzipan
