// Only the contracts build keeps account of what the turn waits for; elsewhere these faults would leave a stage stuck.
#ifdef MARZIPAN_CONTRACTS

#include "board/contracts.h"

#include <fmt/core.h>

#include "board/board_fixture.h"
#include "platform/scene/game_time.h"

namespace marzipan {
namespace {

class ContractTest : public BoardFixture {
protected:
    // The game runs threads of its own, which a forked child would not have.
    ContractTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static constexpr CellPosition kAt{4, 4};
};

/// A kind that takes a hit and reports it twice.
class TwiceAnsweringLayer : public Panel {
public:
    void Brust(Board*, HitComplete complete) override {
        complete(true, this);
        complete(true, this);
    }
};

TEST_F(ContractTest, AHitAnsweredTwiceStops) {
    Start(TestStage());
    Board& cell = Cell(kAt);
    auto& layer = cell.Object().AddChild("faulty layer").Add<TwiceAnsweringLayer>();
    layer.Init(&cell, PanelType::Bread_Block, 1, 0, {});
    cell.m_listPanel.push_back(&layer);
    const std::int64_t frame = Time::Frame();
    EXPECT_DEATH(cell.Brust(kRangeBurst), fmt::format("Broken contract in frame {0}: the Bread_Block layer in cell 4 4 "
                                                      "answered its hit of frame {0} a second time; the first was in "
                                                      "frame {0}",
                                                      frame));
}

TEST_F(ContractTest, AnAnswerLetGoUnusedStops) {
    // A bottle takes no hits, and so its kind has no answer to give. A template that let it be hit would stop the turn.
    Start(TestStage().Layer(kAt, PanelType::Bottle_Cage));
    Cell(kAt).GetPanel(PanelType::Bottle_Cage)->PanelBrust = true;
    EXPECT_DEATH(Cell(kAt).Brust(kRangeBurst),
                 "the Bottle_Cage layer in cell 4 4 will never answer its hit of frame [0-9]+: the answer was let go");

    // A key never takes part in a combination, and its kind ignores the request.
    Start(TestStage().Piece(kAt, ItemType::Key));
    EXPECT_DEATH(Cell(kAt).CombineBrust(ItemType::None),
                 "the Key piece in cell 4 4 will never answer its combination of frame [0-9]+");
}

TEST_F(ContractTest, APieceThatGoesBackToThePoolOwingAnAnswerStops) {
    Start(TestStage().Piece(kAt, ItemType::Misson_Food1));
    // A food piece is served for a while before it answers.
    const std::int64_t asked = Time::Frame();
    Cell(kAt).Take();
    driver.Wait(5);
    EXPECT_DEATH(
        {
            Cell(kAt).ItemDestroy();
            driver.Wait();
        },
        fmt::format("the Misson_Food1 piece in cell 4 4 went back to the pool in frame {}, and will never answer its "
                    "collection of frame {}",
                    asked + 5, asked));
}

TEST_F(ContractTest, AStageLeftWhileAnAnswerNoLongerHoldsTheTurnStops) {
    Start(TestStage().Piece(kAt, ItemType::Bomb));
    Cell(kAt).Brust(kRangeBurst);
    driver.Wait(10);
    Cell(kAt).IsItemBrusting = false;
    EXPECT_DEATH(Start(TestStage()),
                 "the stage is left while the Bomb piece in cell 4 4 owes its burst of frame [0-9]+, "
                 "and its cell has stopped waiting for it");
}

TEST_F(ContractTest, ACellLetGoTwiceStops) {
    Start(TestStage());
    const Board& cell = Cell(kAt);
    contract::Reserve(cell, Reserver::Ghost);
    contract::Release(cell, Reserver::Ghost);
    EXPECT_DEATH(contract::Release(cell, Reserver::Ghost), "a ghost lets go of cell 4 4, which it does not hold");
}

TEST_F(ContractTest, LettingGoOfACellWhosePieceStillOwesAnAnswerStops) {
    Start(TestStage().Piece(kAt, ItemType::Bomb));
    Board& cell = Cell(kAt);
    cell.Brust(kRangeBurst);
    contract::Reserve(cell, Reserver::Butterfly);
    // The butterfly's arrival would clear the mark that the bomb's burst still needs.
    EXPECT_DEATH(
        contract::Release(cell, Reserver::Butterfly),
        "a butterfly lets go of cell 4 4 while the Bomb piece in cell 4 4 still owes its burst of frame [0-9]+");
}

TEST_F(ContractTest, ACellStillHeldWhenTheBoardRestsStops) {
    Start(TestStage());
    Board& cell = Cell(kAt);
    cell.IsItemBrusting = true;
    contract::Reserve(cell, Reserver::RainbowVolley);
    // Some other work clears the mark, so that the turn no longer waits for the volley.
    cell.IsItemBrusting = false;
    EXPECT_DEATH(SpareMove(), "the board rests, but cell 4 4 is still held by a rainbow volley since frame [0-9]+");
}

TEST_F(ContractTest, AnUnsoundBoardAtRestStops) {
    Start(TestStage());
    // Nothing in the turn looks at whether a piece is shown, so a burst that hides one and forgets to show it again
    // goes unnoticed but for the check.
    Cell(kAt).m_item->SetVisible(false);
    EXPECT_DEATH(SpareMove(), "the board rests, but cell 4 4 holds an invisible piece");
}

}  // namespace
}  // namespace marzipan

#endif
