/*
 * Plays the three boosters on a chosen cell. Each routine first awaits LandBooster, which holds it
 * until the board is quiet and then thumps the cell, and only afterwards bursts anything. Hammer
 * hits one cell or its ring, CrossBomb adds a row and a column, and ColorThunder hits the cells of
 * one colour. Each ends with a silent ComboPlus.
 */
#include "abilities/ability_manager.h"
#include "abilities/ability_support.h"
#include "abilities/effects/effect_manager.h"
#include "abilities/effects/rainbow_convert_effect.h"
#include "board/panels/ring_panel.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

constexpr float kBoltSeconds = 0.4f;
constexpr float kJamAfterBoltSeconds = 0.1f;

}  // namespace

// The player may move during a booster's animation. It then waits until no swap, obstacle or reshuffle is carrying
// pieces about, and takes the turn over so that none can start under its burst.
Routine AbilityManager::LandBooster(Board* board) {
    const MatchManager& match = *m_MatchMgr;
    while (match.m_MatchState != MatchState::Playing || match.isSwitching ||
           (match.m_StepType != StepType::Wait && match.m_StepType != StepType::Matching)) {
        co_await NextFrame();
    }
    m_MatchMgr->HintInit();
    m_MatchMgr->ResumeMatching();
    Thump(board);
}

Routine AbilityManager::Hammer(Board* board, Action /*complete*/) {
    co_await LandBooster(board);
    if (auto* ring = board->IsRingBoard ? board->GetPanel<RingPanel>() : nullptr) {
        // The cell stays a ring board and the panel stays listed until the burst calls back, so
        // both records change together.
        ring->Brust(nullptr, [this, board, ring](bool /*taken*/, Panel*) {
            board->IsRingBoard = false;
            std::erase(Board::ListRingPanel, ring);
            m_MatchMgr->ResumeMatching();
        });
    } else {
        board->Brust(kAimedBurst);
    }
    m_MatchMgr->ComboPlus(/*sound=*/false);
}

Routine AbilityManager::CrossBomb(Board* board, Action /*complete*/) {
    co_await LandBooster(board);
    // Read before the burst, which may take the piece away. Both lines start at the neighbours, so
    // the cell needs a burst of its own.
    const ColorType color = board->PieceColor();
    board->Brust(kAimedBurst);
    Ability_LineX(board, color);
    Ability_LineY(board, color);
    m_MatchMgr->ComboPlus(/*sound=*/false);
}

Routine AbilityManager::ColorThunder(Board* board, Action /*complete*/, ColorType touched) {
    // Settled before the wait, so a piece that changes meanwhile does not change the colour
    // struck. If it comes out as None, IsColorTarget turns down each cell and nothing bursts.
    const ColorType color = touched == ColorType::None ? board->PieceColor() : touched;
    co_await LandBooster(board);
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!IsColorTarget(*cell, color)) continue;
        cell->Brust(kAimedBurst);
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(board->Object(), cell->Object(), kBoltSeconds, kBoltBend,
                                                        RainbowConvertEffect::EffectOptions::Play_WorldModule);
        SpreadJam(*cell, board->IsJamBoard, kJamAfterBoltSeconds);
    }
    PlaySound("lightning");
    m_MatchMgr->ComboPlus(/*sound=*/false);
}

}  // namespace marzipan
