/*
 * Plays short stages and checks their pieces: pictures, drag swaps, recolouring, the time bomb's
 * alarm, the jelly monster's jump and the limits on spawning. A test describes a board with
 * TestStage, starts it, acts through taps, swaps or direct calls, and then reads cells, goals and
 * counters. Much of what it reads is shared state: the counts of a kind and the monster's flight
 * are static, and there is one ItemManager. Several tests therefore start a second stage to see
 * what is cleared and what stays.
 */
#include "board/items/collectable_items.h"
#include "board/items/creature_items.h"
#include "board/items/item_manager.h"
#include "board/items/piece_ref.h"
#include "board/items/time_bomb_item.h"
#include "platform/text/text_mesh.h"
#include "platform/widgets/tween_components.h"
#include "support/stage_fixture.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

class ItemTest : public StageFixture {
protected:
    // The cell must hold a piece, since the pointer is followed unchecked. A piece of another kind
    // makes the cast throw, which fails the test instead of reading foreign memory.
    template <class Kind>
    static Kind& PieceAt(CellPosition cell) {
        return dynamic_cast<Kind&>(*Cell(cell).m_item);
    }
};

TEST_F(ItemTest, EveryKindHasItsPicturesInEveryColor) {
    Start(TestStage());
    for (const ItemObj& kind : ItemManager::Instance->List_Item) {
        const Item& item = *kind.m_ItemObj->Prototype().Get<Item>();
        EXPECT_THAT(item.List_KindSprite, testing::Each(testing::NotNull())) << NameOf(kind.m_ItemType);
        // Kinds that match need six pictures or more. The others may have fewer, even none, as
        // long as no entry is null.
        if (item.Match) EXPECT_GE(item.List_KindSprite.size(), 6u) << NameOf(kind.m_ItemType);
    }
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());
}

TEST_F(ItemTest, OnlyAHeldPressThatReachesASideNeighborSwaps) {
    Start(TestStage());
    // Looks the piece up at each call, because a swap changes which piece lies in a cell.
    const auto piece = [](int x, int y) { return Cell({x, y}).m_item; };
    const PointerEvent held{.held = true};

    piece(4, 4)->OnPointerDown(held);
    piece(4, 4)->OnPointerUp({});
    piece(5, 4)->OnPointerEnter(held);
    EXPECT_FALSE(Match().isSwitching) << "after the release";

    piece(4, 4)->OnPointerDown(held);
    // From 4 4, the cell 5 5 is diagonal and 6 4 is two steps away. The press stays open through
    // these refusals, so that 4 5 can still swap below.
    for (Item* passed : {piece(5, 5), piece(6, 4), piece(4, 4)}) passed->OnPointerEnter(held);
    EXPECT_FALSE(Match().isSwitching) << "diagonal, too far, itself";

    piece(4, 5)->OnPointerEnter(held);
    EXPECT_TRUE(Match().isSwitching);
    // The first swap has to finish, or its own isSwitching would be taken for a second swap.
    Rest();
    piece(3, 4)->OnPointerEnter(held);
    EXPECT_FALSE(Match().isSwitching) << "a second swap in one press";
}

TEST_F(ItemTest, RecoloringEndsInAStageOfOneColor) {
    Start(TestStage({"R"}));
    // Red is now both the piece's colour and the one colour to choose from. A search for a
    // different one must give up and leave the piece red.
    Match().m_AppearColor = {ColorType::RED};
    Cell({0, 0}).m_item->SetColorRandomOther();
    EXPECT_EQ(ColorAt({0, 0}), ColorType::RED);
}

TEST_F(ItemTest, ReferenceDoesNotFollowAPieceIntoItsNextUse) {
    Start(TestStage().Piece({0, 0}, ItemType::Ghost));
    Item* object = Cell({0, 0}).m_item;
    const PieceRef ghost = object;
    // The pool has to hand out the very same object, or the check below would prove nothing.
    // Address and kind are equal, yet the reference must be empty, as it meant the earlier use.
    ASSERT_EQ(Cell({0, 0}).GenItem(ItemType::Ghost, ColorType::None), object);
    EXPECT_FALSE(ghost);
}

TEST_F(ItemTest, ObstaclesBurstBesideAMatchAndCountOnce) {
    Start(TestStage({"RR.R"})
              .Piece({0, 1}, ItemType::Donut)
              .Piece({1, 1}, ItemType::Spiral)
              .Piece({2, 1}, ItemType::Misson_Food1)
              .Goal(MissionType::OrderN, MissionKind::Donut, 5)
              .Goal(MissionType::OrderN, MissionKind::Spiral, 5));
    // The red piece moves from 3 0 to 2 0 and completes a row of three right above the three
    // obstacles. Donut and spiral burst and each goal drops from 5 to 4, while the food stays.
    Swap({3, 0}, {2, 0});
    EXPECT_EQ(GoalLeft(0), 4);
    EXPECT_EQ(GoalLeft(1), 4);
    EXPECT_EQ(DonutItem::m_Count + SpiralItem::m_Count, 0);
    EXPECT_EQ(FoodItem::m_Count, 1);
}

TEST_F(ItemTest, TimeBombCountsMovesAndThrobsNearItsEnd) {
    TestStage stage = TestStage().Piece({0, 0}, ItemType::TimeBomb);
    stage.TimeBomb_FirstCount = 4;
    Start(stage);
    auto& bomb = PieceAt<TimeBombItem>({0, 0});
    // The alarm follows a pulse and does not react at once, so one second has to pass before the
    // tween tells whether the bomb throbs.
    const auto throbsAfterAPulse = [&] {
        driver.Wait(Time::kFramesPerSecond);
        return bomb.m_TweenScale->Enabled();
    };
    EXPECT_FALSE(throbsAfterAPulse());

    // The move takes the count from 4, which is still quiet, to 3, which throbs.
    SpareMove();
    EXPECT_EQ(bomb.m_Text->Text(), "3");
    EXPECT_TRUE(throbsAfterAPulse());

    bomb.SetTimeBombCnt(8);
    EXPECT_FALSE(throbsAfterAPulse());
    // Stopping in the middle of a throb must not leave the bomb at a swollen size.
    EXPECT_EQ(bomb.m_TweenScale->Object().LocalScale(), Vector3(1));

    bomb.SetTimeBombCnt(3);
    bomb.SetTimeBombCnt(8);
    EXPECT_FALSE(throbsAfterAPulse()) << "raised during the pulse that starts the alarm";
}

// The jelly monster.

class MonsterTest : public ItemTest {
protected:
    static constexpr CellPosition kHome{0, 0}, kTarget{4, 4};

    // Copy sets the eaten count directly, so the monster is full without a single match.
    void StartFull(TestStage stage) {
        Start(stage.Piece(kHome, ItemType::JellyMon, ColorType::RED));
        PieceAt<JellyMon>(kHome).Copy(JellyMon::MaxEatCnt);
    }

    // The first tap picks the full monster, the second names the cell it jumps to.
    void SendToTarget() {
        driver.TapCell(kHome);
        driver.TapCell(kTarget);
        ASSERT_TRUE(JellyMon::JellyMon_Fly);
    }

    // The end of the flight is not enough: the effect of the landing must be over too, before the
    // cells around are looked at.
    void WaitForLanding() {
        ASSERT_TRUE(driver.WaitUntil([] { return !JellyMon::JellyMon_Fly && !Match().SpecialEffect; }));
    }
};

TEST_F(MonsterTest, TakesTapsOnlyWhenFull) {
    Start(TestStage({"RR.R"}).Piece(kHome, ItemType::JellyMon));
    auto& monster = PieceAt<JellyMon>(kHome);
    // Two short of full, the monster ignores the tap and swaps stay possible.
    monster.Copy(JellyMon::MaxEatCnt - 2);
    driver.TapCell(kHome);
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);

    Swap({3, 0}, {2, 0});
    EXPECT_TRUE(driver.WaitUntil([&] { return monster.TutorialEffect->ActiveSelf(); }));
    driver.TapCell(kHome);
    EXPECT_EQ(Match().m_TouchState, TouchState::JellyMonDrop);
    // A second tap on the monster itself calls the jump off. The static pointer to the chosen
    // monster must be cleared with it.
    driver.TapCell(kHome);
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
}

TEST_F(MonsterTest, LandsHungryBurstsAroundAndBringsItsJam) {
    StartFull(TestStage().Layer(kHome, PanelType::Jam, -1));
    SendToTarget();
    WaitForLanding();
    EXPECT_EQ(PieceAt<JellyMon>(kTarget).m_EatCnt, 0);
    EXPECT_EQ(CountOf(ItemType::JellyMon), 1);
    // Looks at the ring of cells around the landing before Rest, since new pieces would soon fall
    // into the emptied cells.
    for (const Board* cell : Cell(kTarget).GetBoardAround(1, /*onlyboundary=*/true)) {
        EXPECT_TRUE(cell->IsJamBoard && !cell->m_item) << cell->Index();
    }
    Rest();
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(MonsterTest, LandingLeavesNoMarkOnTheCell) {
    for (const TestStage& stage :
         {TestStage().Piece(kTarget, ItemType::Misson_Food1), TestStage().Piece(kTarget, ItemType::Mystery),
          TestStage().Piece(kTarget, ItemType::Bomb), TestStage().Piece(kTarget, ItemType::Rainbow),
          TestStage().Layer(kTarget, PanelType::Ice_Cage, 3)}) {
        StartFull(stage);
        SendToTarget();
        WaitForLanding();
        EXPECT_EQ(TypeAt(kTarget), ItemType::JellyMon);
        // Read before Rest, so that the turn that follows has no chance to clear a mark the
        // landing left behind.
        EXPECT_EQ(Cell(kTarget).m_NextItemType, ItemType::None);
        Rest();
    }
}

TEST_F(MonsterTest, WindowThatClosesInMidJumpAllowsNoSwap) {
    StartFull(TestStage());
    SendToTarget();
    // A failed assertion inside SendToTarget leaves that helper but not the test, so the flight is
    // checked again here.
    ASSERT_TRUE(JellyMon::JellyMon_Fly);
    // Giving touches back must not reset the state to Switching while the monster is in the air.
    // The landing does that.
    UI_ThreeMatch::Instance->ResumeTouches();
    EXPECT_EQ(Match().m_TouchState, TouchState::JellyMonDrop);
    WaitForLanding();
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(MonsterTest, JumpDoesNotOutliveItsStage) {
    StartFull(TestStage());
    SendToTarget();
    // The flag and the pointer are static and would outlive the old board, so starting a stage has
    // to reset both. The new board must consist of normal pieces alone, with no monster landing on
    // it.
    Start(TestStage());
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(JellyMon::m_BrustJellyMon, nullptr);
    EXPECT_EQ(CountOf(ItemType::Normal), kCellCount);
}

// The spawn governor.

class GovernorTest : public ItemTest {
protected:
    static ItemManager& Governor() { return *ItemManager::Instance; }

    /// Asks for up to five donuts, placing each that is granted.
    static int SpawnDonuts() {
        int granted = 0;
        for (; granted < 5 && Governor().IsCreateDonut(&Cell({0, 0})); ++granted) {
            // The number of living donuts serves as the index of the next cell, so each one lands
            // in a fresh cell. This works because the stage starts without donuts.
            Match().m_ListBoard[DonutItem::m_Count]->GenItem(ItemType::Donut, ColorType::None);
        }
        return granted;
    }
};

TEST_F(GovernorTest, RationsEachMove) {
    struct Case {
        int min, max, interval, perMove;
        std::vector<int> spawnsByMove;
    };
    // With a minimum of 2, the first move grants 2 although a move's ration is 1, and later moves
    // grant 1. With a maximum of 3 and a ration of 2, the moves grant 2, 1 and 0. An interval of 2
    // grants on every second move.
    for (const Case& c : {Case{0, 0, 0, 3, {0, 0}}, Case{2, 9, 0, 1, {2, 1, 1}}, Case{0, 3, 1, 2, {2, 1, 0}},
                          Case{0, 9, 2, 1, {0, 1, 0, 1}}}) {
        TestStage stage;
        stage.DonutSpawnLine = Stage::kEveryLine;
        stage.Donut_MinExist = c.min;
        stage.Donut_MaxExist = c.max;
        stage.Donut_Interval = c.interval;
        stage.Donut_SpawnCnt = c.perMove;
        Start(stage);
        std::vector<int> spawns;
        while (spawns.size() < c.spawnsByMove.size()) {
            Governor().Donut_IntervalApply();
            spawns.push_back(SpawnDonuts());
        }
        EXPECT_EQ(spawns, c.spawnsByMove);
    }
}

TEST_F(GovernorTest, HeedsSpawnLinesBottlesAndBonusTime) {
    Start(TestStage());
    Stage& stage = *Match().m_CSD;
    // With minimum and maximum both at 9, the numbers on the board never cause a refusal, which
    // leaves the other rules to decide.
    stage.Spiral_MaxExist = stage.Spiral_MinExist = stage.TimeBomb_MaxExist = stage.TimeBomb_MinExist = 9;
    stage.Key_MaxExist = stage.Key_MinExist = 9;
    stage.SpiralSpawnLine[0] = true;
    stage.SpiralSpawnLineY[0] = false;
    Board *inLine = &Cell({0, 0}), *outside = &Cell({1, 0});

    EXPECT_TRUE(Governor().IsCreateSpiral(inLine, true));
    EXPECT_FALSE(Governor().IsCreateSpiral(outside, true));
    EXPECT_TRUE(Governor().IsCreateSpiral(outside, false)) << "under its own spawner";
    stage.isUseGravity = true;
    // Column 0 is a spawn line but row 0 is not, so the same cell is refused once gravity makes
    // rows count.
    EXPECT_FALSE(Governor().IsCreateSpiral(inLine, true)) << "rows count with gravity";

    EXPECT_FALSE(Governor().IsCreateKey(outside, false));
    Cell({5, 5}).GenPanel(PanelType::Bottle_Cage, 1);
    EXPECT_TRUE(Governor().IsCreateKey(outside, false));

    EXPECT_TRUE(Governor().IsCreateTimeBomb(outside, false));
    Match().m_MatchState = MatchState::BonusTime;
    EXPECT_FALSE(Governor().IsCreateTimeBomb(outside, false));
    EXPECT_TRUE(Governor().IsCreateSpiral(outside, false));
}

TEST_F(GovernorTest, SomeCountersCarryOverToTheNextStage) {
    Start(TestStage());
    SpareMove();
    Start(TestStage());
    EXPECT_EQ(Governor().Spiral_Interval + Governor().Donut_Interval + Governor().TimeBomb_Interval, 0);
    // One move was played on the stage before. These counters still hold it, while the three above
    // are back at zero.
    EXPECT_EQ(Governor().Mystery_Interval + Governor().Chameleon_Interval + Governor().Key_Interval, 3);
}

}  // namespace
}  // namespace marzipan
