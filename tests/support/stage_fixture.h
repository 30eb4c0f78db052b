#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "playtest/driver.h"
#include "support/test_stage.h"

namespace marzipan {

/// Plays stages of a test's own in the real game. A test may start as many as it likes, one after the other.
class StageFixture : public testing::Test {
protected:
    /// Runs until the first move can be made.
    void Start(const Stage& stage) { driver.StartStage(stage); }
    /// Runs until the board waits for a move, or the stage has ended; a board that waits must be sound.
    void Rest();
    /// Drags a piece and lets all that follows play out.
    void Swap(CellPosition from, CellPosition to);
    /// Spends a move far from what the test is about. A stage has only one such move.
    void SpareMove() { Swap(TestStage::kSpareFrom, TestStage::kSpareTo); }

    static MatchManager& Match() { return *MatchManager::Instance; }
    static MissionManager& Missions() { return *MissionManager::Instance; }
    static Board& Cell(CellPosition cell) { return *Match().GetBoard(cell.x, cell.y); }
    /// `None` for a cell without a piece.
    static ItemType TypeAt(CellPosition cell);
    static ColorType ColorAt(CellPosition cell);
    /// The hits left in that layer of the cell; 0 when it is gone.
    static int DefenceAt(CellPosition cell, PanelType type);
    static int CountOf(ItemType type);
    /// The cells whose pieces are drawn in another colour than the one they match as, "x,y name" each; empty if none.
    static std::string WrongLooks();
    /// The colours of a row's pieces in the letters of `TestStage`, with `_` where there is none.
    static std::string Row(int y);
    static int MovesLeft() { return Match().m_CSD->limit_Move; }
    static int GoalLeft(int slot = 0) { return Missions().List_MsInfo_PC.at(slot).count; }

    Driver driver;
};

}  // namespace marzipan
