/*
 * Turns a ring into a line piece of the ring's colour. Brust answers at once, while Co_ItemCombine
 * runs on over several frames and holds the cell as busy and reserved until the new piece is in
 * place.
 */
#include "board/panels/ring_panel.h"

#include "abilities/effects/effect_manager.h"
#include "board/board.h"
#include "board/contracts.h"
#include "board/piece_draws.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"

namespace marzipan {

void RingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Kept because the colour may have been drawn at random, and the line piece must match the
    // ring on show.
    m_Color = ShowColor();
}

void RingPanel::Brust(Board* arroundRoot, HitComplete complete) {
    StartRoutine(Co_ItemCombine(arroundRoot));
    complete(true, this);
}

Routine RingPanel::Co_ItemCombine(Board* arroundRoot) {
    Board& cell = *m_Board;
    cell.IsItemBrusting = true;
    contract::Reserve(cell, Reserver::Ring);
    if (arroundRoot) cell.ItemDrop(arroundRoot, false);
    while (cell.IsDropAnim) co_await NextFrame();

    EffectManager::Instance->ItemChangeEffect(cell.GetBoardPos());
    SoundManager::Instance->PlayEffect("tm");
    cell.GenItem(DrawLineKind(), m_Color);
    MatchManager::Instance->ScoreTextShow(DestoryScore, &cell, m_Color);
    cell.IsMatchingCheck = true;
    cell.IsItemBrusting = false;
    contract::Release(cell, Reserver::Ring);
    // Comes last, since the steps above still read the ring's colour and score.
    cell.PanelDestroy(this);
}

}  // namespace marzipan
