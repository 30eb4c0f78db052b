// What one stage leaves behind must not reach the next. Each scenario leaves a stage at an awkward frame, and another
// stage starts, straight away or by way of the map; the table names every piece of state that lives for one stage and
// the value with which every stage begins.

#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "abilities/ability_manager.h"
#include "board/items/collectable_items.h"
#include "board/items/creature_items.h"
#include "board/items/item_manager.h"
#include "board/items/normal_item.h"
#include "board/items/special_items.h"
#include "board/items/time_bomb_item.h"
#include "board/panels/cake_panel.h"
#include "board/panels/defence_panels.h"
#include "board/panels/inert_panels.h"
#include "core/game_manager.h"
#include "core/window_manager.h"
#include "engine/gravity_displayer.h"
#include "engine/steps/base_step.h"
#include "engine/steps/flow_steps.h"
#include "engine/steps/matching_step.h"
#include "engine/steps/obstacle_steps.h"
#include "platform/scene/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/screen.h"
#include "support/stage_fixture.h"
#include "ui/ui_three_match.h"

namespace marzipan {

/// The managers that keep stage state of their own let this read it.
class StageResetTest : public StageFixture {
protected:
    /// By when a piece of state is back at its start value.
    enum class Back {
        Leave,  ///< as soon as the stage is left, for the map too
        Start,  ///< once the next stage starts: the windows and the map still report on the last one
        Never,  ///< it carries over from stage to stage by design
    };

    // One line of the table. The value is read afresh on each call, and flags, counts, enums and
    // null tests are all turned into one integer type so that a single comparison serves them.
    struct Entry {
        std::string name;
        std::function<std::int64_t()> value;
        // Entries marked `Never` are not compared with it after a start, but the test still uses
        // it to tell whether a scenario moved them.
        std::int64_t start;  ///< unused for `Never`
        Back back;
    };

    /// A stage played up to the frame at which it is left.
    struct Scenario {
        std::string name;
        // Starts its own stage and returns without tidying up, since the state it leaves is what
        // the test is about.
        std::function<void()> play;
    };

    // The booster scenarios tap C_Item1, so the stock is filled here. StartUp has to come first,
    // because the progress is written to before a stage has started.
    void SetUp() override {
        driver.StartUp();
        Progress().gameAsset.CashItemCover = {};
        Progress().gameAsset.MyItemCnt = {9, 9, 9};
    }

    static AbilityManager& Abilities() { return *AbilityManager::Instance; }
    template <class Step>
    static Step& StepOf() {
        // The cast is unchecked: it holds as long as the step registered under kType is of that
        // very class.
        return static_cast<Step&>(Match().GetStep(Step::kType));
    }
    /// The animations that a step of obstacles still waits for.
    template <class Step>
    static int Running() {
        // Goes through the AnimatedStep base that declares the count, so it serves the steps built
        // on that class. Each instance of this template is a plain function, which lets scenarios
        // pass it as a pointer.
        return static_cast<const AnimatedStep&>(StepOf<Step>()).m_running;
    }
    static ItemManager& Governor() { return *ItemManager::Instance; }

    static std::vector<Entry> Table();
    // The values keep the order of the table, so index i of a snapshot belongs to entry i. The
    // test depends on this when it compares the two.
    static std::vector<std::int64_t> ValuesOf(const std::vector<Entry>& table) {
        std::vector<std::int64_t> values;
        values.reserve(table.size());
        for (const Entry& entry : table) values.push_back(entry.value());
        return values;
    }

    static bool MakingBonusPieces() { return !Match().m_bonusCells.empty(); }
    // Adds up the figures of all goals, so one picture on its way to one goal is enough to make
    // this true.
    static bool GoalPicturesInFlight() {
        return std::accumulate(Missions().oder_speed.begin(), Missions().oder_speed.end(), 0) > 0;
    }
    static bool SkipOffered() { return UI_ThreeMatch::Instance->m_MatchPause->ActiveSelf(); }

    // The pointer reports screen positions while cells know their place on the board, so the world
    // camera converts between them.
    static Vector2 CellCenter(CellPosition cell) {
        return Scene::Current().GetCamera(Layer::World).WorldToScreen(Cell(cell).GetBoardPos());
    }
    // The pointer moves before the button goes down, so that the press lands on this cell and not
    // where the pointer last was. The frame afterwards lets the game take the press in, and the
    // button stays down until Release.
    void Press(CellPosition cell) {
        Input::Current().ReportMove(CellCenter(cell));
        Input::Current().ReportButton(PointerButton::Left, true);
        m_pressed = true;
        driver.Wait();
    }
    // After Press this is a drag, as the button is still held.
    void MoveTo(CellPosition cell) {
        Input::Current().ReportMove(CellCenter(cell));
        driver.Wait();
    }
    void Release() {
        // Clears the mark while reading it, so a second call does nothing. Scenarios that pressed
        // nothing return here without spending a frame.
        if (!std::exchange(m_pressed, false)) return;
        Input::Current().ReportButton(PointerButton::Left, false);
        driver.Wait();
    }

    /// Every kind of piece and layer that the stage shares state about, gravity, focus, food, spawning kinds and goals
    /// that fly. Its first swap, from 3 0 to 2 0, hits the ice cream below.
    static TestStage CrowdedStage() {
        using enum ItemType;
        using P = PanelType;
        TestStage stage({"RR.R"});
        // A goal of 50 reds keeps the first swap, which brings in three, from clearing the stage
        // and cutting the obstacles' steps short.
        stage.Refill().Goal(MissionType::OrderN, MissionKind::Red, 50).Goal(MissionType::Jam, MissionKind::Jam);
        stage.Goal(MissionType::Food, MissionKind::Parfait, 1).Goal(MissionType::Bear, MissionKind::Bear, 9);
        // This cell lies right under column 0 of the top row, where one of the three matched reds
        // bursts. That is how the first swap reaches the ice cream.
        stage.Piece({0, 1}, None).Layer({0, 1}, P::IceCream_Block, 2);
        stage.Piece({8, 1}, None).Layer({8, 1}, P::IceCream_Creator, -1);
        int x = 0;
        // Lays the eight kinds in row 3 from left to right, from the spiral in column 0 to the
        // time bomb in column 7. A ninth would still fit, in column 8.
        for (const ItemType kind : {Spiral, Donut, Key, Misson_Food1, Chameleon, JellyBear, Mystery, TimeBomb}) {
            stage.Piece({x++, 3}, kind);
        }
        stage.Layer({4, 5}, P::MagicColor, -1).Layer({6, 5}, P::Bottle_Cage, 1);
        // For a ring the number passed is a colour, not a strength.
        stage.Piece({5, 5}, None).Layer({5, 5}, P::Ring, static_cast<int>(ColorType::GREEN));
        stage.Layer({2, 8}, P::JellyBearStart, -1).Layer({0, 8}, P::FoodArrive, -1);
        stage.Layer({8, 4}, P::Warp_In, -1, 1).Layer({8, 5}, P::Warp_Out, -1, 1);
        stage.Belt({6, 1}, {ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Right});
        stage.Belt({7, 1}, {ConveyerBeltType::End, ConveyerBeltDir::Left, ConveyerBeltDir::Right});
        // One cell that falls to the left is enough to make the stage's gravity differ from the
        // default, which the table's entry for UseDefaultGravity needs.
        stage.Falls({8, 0}, {DROP_DIR::L});
        stage.focus = {TestStage::IndexOf({4, 7})};
        stage.food_MaxExist = 3;
        // With an interval of 3 the bears' counter can be caught between two arrivals. The
        // scenario of bears coming lowers it to 1 to see them after the first swap.
        stage.Bear_MaxExist = 3, stage.Bear_SpawnCnt = 1, stage.Bear_Interval = 3;
        stage.IceCream_Interval = stage.IceCreamCreator_Interval = 3;
        for (Stage::SpawnLine* line : {&stage.SpiralSpawnLine, &stage.DonutSpawnLine, &stage.TimeBombSpawnLine,
                                       &stage.MysterySpawnLine, &stage.ChameleonSpawnLine, &stage.KeySpawnLine}) {
            *line = Stage::kEveryLine;
        }
        // Twenty is far above the one piece of each kind laid out, so the limit does not stop new
        // ones from spawning.
        for (int* most : {&stage.Spiral_MaxExist, &stage.Donut_MaxExist, &stage.TimeBomb_MaxExist,
                          &stage.Mystery_MaxExist, &stage.Chameleon_MaxExist, &stage.Key_MaxExist}) {
            *most = 20;
        }
        // One piece in a move lets a single cascade advance the spawn counters of all six kinds.
        for (int* perMove : {&stage.Spiral_SpawnCnt, &stage.Donut_SpawnCnt, &stage.TimeBomb_SpawnCnt,
                             &stage.Mystery_SpawnCnt, &stage.Chameleon_SpawnCnt, &stage.Key_SpawnCnt}) {
            *perMove = 1;
        }
        return stage;
    }

    /// Mysteries, chameleons and keys spawn, one of each in a move; the first swap is from 3 0 to 2 0.
    static TestStage SeldomKindsStage() {
        // No goal and few other kinds are laid out here, so the three kinds whose counters carry
        // over do not compete with the rest of the crowded stage for the cells that a cascade
        // refills.
        TestStage stage({"RR.R"});
        stage.Refill().Layer({6, 5}, PanelType::Bottle_Cage, 1);
        stage.MysterySpawnLine = stage.ChameleonSpawnLine = stage.KeySpawnLine = Stage::kEveryLine;
        stage.Mystery_MaxExist = stage.Chameleon_MaxExist = stage.Key_MaxExist = 20;
        stage.Mystery_SpawnCnt = stage.Chameleon_SpawnCnt = stage.Key_SpawnCnt = 1;
        return stage;
    }

    /// Its first swap, from 3 0 to 2 0, clears it with 12 moves left for bonus time.
    static TestStage EasyStage() {
        return TestStage({"RR.R"}).Refill().Moves(13).Goal(MissionType::OrderN, MissionKind::Red, 3);
    }

    /// Its first swap, from 3 0 to 2 0, sets the time bomb off.
    static TestStage BombStage() {
        TestStage stage({"RR.R"});
        // The assignment goes to a field of this same stage, at the end of the chain. A count of 1
        // runs out with the first move, and with 5 moves to spend the stage fails by the bomb and
        // not for want of moves.
        stage.Moves(5).Piece({4, 4}, ItemType::TimeBomb).TimeBomb_FirstCount = 1;
        return stage;
    }

    static TestStage CakeStage() {
        // The four quarters fill the square from 0 0 to 1 1, which makes one whole cake.
        TestStage stage({"__", "__"});
        stage.Layer({0, 0}, PanelType::Cake_A, 3).Layer({1, 0}, PanelType::Cake_B, 3);
        return stage.Layer({0, 1}, PanelType::Cake_C, 3).Layer({1, 1}, PanelType::Cake_D, 3);
    }

    void SelectFullMonster() {
        Start(TestStage().Piece({4, 4}, ItemType::JellyMon));
        // The count is set by hand in place of feeding the monster move by move. The cast holds
        // because the line above put a JellyMon in this cell.
        static_cast<JellyMon*>(Cell({4, 4}).m_item)->m_EatCnt = JellyMon::MaxEatCnt;
        // This tap selects the full monster, and a second one on another cell would give it its
        // target.
        driver.TapCell({4, 4});
    }

    /// Until one of the obstacles' steps that the first swap of the crowded stage leads to is under way.
    void StepsOfCrowdedStage(int (*animations)(), TestStage stage = CrowdedStage()) {
        Start(stage);
        driver.Swap({3, 0}, {2, 0});
        ASSERT_TRUE(driver.WaitUntil([animations] { return animations() > 0; }));
    }

    // Returns right after the swap, before bonus time has begun. The scenarios add their own wait
    // for the moment at which they want to leave.
    void ReachBonusTime() {
        Start(EasyStage());
        driver.Swap({3, 0}, {2, 0});
    }

    std::vector<Scenario> Scenarios() {
        // A failed assertion returns from this lambda alone, not from the scenario that called it.
        // The scenarios hold it by copy, as they run after this function has returned.
        const auto until = [this](std::function<bool()> done) { ASSERT_TRUE(driver.WaitUntil(done)); };
        return {
            {"a press held on a piece",
             [=, this] {
                 Start(TestStage());
                 // The button is still down when the stage is left, and is let go once the next
                 // stage has been checked.
                 Press({4, 4});
             }},
            {"a swap under way",
             [=, this] {
                 Start(TestStage({"RR.R"}));
                 Press({3, 0});
                 // Dragging onto the neighbour starts the swap, and the stage is left one frame
                 // later with the swap unfinished and the button held.
                 MoveTo({2, 0});
             }},
            {"goal pictures in flight",
             [=, this] {
                 Start(TestStage({"RR.R"}).Refill().Goal(MissionType::OrderN, MissionKind::Red, 50));
                 driver.Swap({3, 0}, {2, 0});
                 until(GoalPicturesInFlight);
             }},
            {"the gravity arrows of a crowded stage",
             [=, this] {
                 Start(CrowdedStage());
                 driver.Wait(Time::kFramesPerSecond);
             }},
            {"a cascade that has spawned on a crowded stage",
             [=, this] {
                 Start(CrowdedStage());
                 driver.Swap({3, 0}, {2, 0});
                 // Waits for both marks at once, so that the ice cream's flag and the bomb's spawn
                 // counter are away from their start in the same frame.
                 until([] { return IceCreamPanel::m_IceCreamBrust && Governor().TimeBomb_SpawnCnt > 0; });
             }},
            {"a cascade that has spawned the kinds that carry over",
             [=, this] {
                 Start(SeldomKindsStage());
                 driver.Swap({3, 0}, {2, 0});
                 const ItemManager& governor = Governor();
                 // The three marks have to be set together. They belong to the state that carries
                 // over, so the next stage must find them just as they were left.
                 until([&] { return governor.Mystery_Create && governor.Chameleon_Create && governor.Key_Create; });
             }},
            {"the moves that the obstacles count",
             [=, this] {
                 Start(CrowdedStage());
                 // Two finished moves against intervals of 3 leave the obstacles' counters part
                 // way, where a counter that was not reset would make the next stage's obstacles
                 // come early.
                 Swap({3, 0}, {2, 0});
                 SpareMove();
             }},
            {"a belt moving", [=, this] { StepsOfCrowdedStage(Running<ConveyerBeltStep>); }},
            {"chameleons changing", [=, this] { StepsOfCrowdedStage(Running<ChameleonStep>); }},
            {"a magic cell recolouring", [=, this] { StepsOfCrowdedStage(Running<MagicColorStep>); }},
            {"bears climbing", [=, this] { StepsOfCrowdedStage(Running<BearJumpStep>); }},
            {"bears coming",
             [=, this] {
                 TestStage stage = CrowdedStage();
                 stage.Bear_Interval = 1;
                 StepsOfCrowdedStage(Running<BearSpawnStep>, stage);
             }},
            {"four pieces flying together into a line piece",
             [=, this] {
                 // The red under the gap moves up into column 2, and row 0 then reads red in
                 // columns 0 to 3: a match of four, whose pieces fly together.
                 Start(TestStage({"RRGR", "..R."}));
                 driver.Swap({2, 1}, {2, 0});
                 until([] { return !StepOf<MatchingStep>().m_flyIns.empty(); });
             }},
            {"idling before a hint",
             [=, this] {
                 Start(TestStage({"RR.R"}));
                 // One second lets the hint's clock run without a hint being shown yet, which the
                 // next scenario waits for.
                 driver.Wait(Time::kFramesPerSecond);
             }},
            {"a hint shown",
             [=, this] {
                 Start(TestStage({"RR.R"}));
                 until([] { return Match().m_HintOffer; });
             }},
            {"a booster armed",
             [=, this] {
                 Start(TestStage());
                 driver.Tap("C_Item1");
             }},
            {"a booster struck",
             [=, this] {
                 Start(TestStage());
                 driver.Tap("C_Item1");
                 driver.TapCell({4, 4});
                 // Stops at the frame that counts the booster as used.
                 until([] { return UI_ThreeMatch::Instance->m_cashUseCnt[0] > 0; });
             }},
            {"a booster landing",
             [=, this] {
                 Start(TestStage());
                 driver.Tap("C_Item1");
                 driver.TapCell({4, 4});
                 // Ten frames after the tap the booster is still on its way, so its routine is cut
                 // off in the middle and not at its count.
                 driver.Wait(10);
             }},
            {"three hammers praised as a combo",
             [=, this] {
                 Start(TestStage());
                 // The three hammers start in the same frame on columns 0, 4 and 8 of row 4, far
                 // enough apart to fall on different pieces. The rest afterwards lets them finish,
                 // so what remains is the combo count and not a running blow.
                 for (const int x : {0, 4, 8}) Abilities().StartRoutine(Abilities().Hammer(&Cell({x, 4}), {}));
                 Rest();
             }},
            {"a rainbow and a butterfly combining",
             [=, this] {
                 Start(TestStage().Refill().Piece({3, 4}, ItemType::Rainbow).Piece({4, 4}, ItemType::Butterfly));
                 driver.Swap({3, 4}, {4, 4});
                 // Asks for the rainbow's count and the butterflies' flights together, so that
                 // both are cut off by leaving.
                 until([] { return RainbowItem::m_BurstCount > 0 && !Abilities().m_flights.empty(); });
             }},
            {"a cake blast",
             [=, this] {
                 Start(CakeStage());
                 // Called outright, while the hammers' routines are handed to StartRoutine.
                 Abilities().Ability_CakePanel(&Cell({0, 0}), {});
                 until([] { return CakePanel::CakePanelAbility; });
             }},
            {"a monster waiting for its target", [=, this] { SelectFullMonster(); }},
            {"a monster jumping",
             [=, this] {
                 SelectFullMonster();
                 driver.TapCell({0, 0});
                 // The corner is the target, and ten frames leave the monster in the air between
                 // the two cells.
                 driver.Wait(10);
             }},
            {"bonus pieces being made",
             [=, this] {
                 ReachBonusTime();
                 // The pieces are still being made and the skip is on offer, so both the list of
                 // bonus cells and the pause object are away from their start.
                 until([] { return MakingBonusPieces() && SkipOffered(); });
             }},
            {"bonus pieces bursting",
             [=, this] {
                 ReachBonusTime();
                 // The count begins at 1, so a value above that means bursting has begun.
                 until([] { return Match().BonusComboCnt > 1; });
             }},
            {"bonus time skipped",
             [=, this] {
                 ReachBonusTime();
                 until(SkipOffered);
                 // No frame passes after the tap, so the stage is left with the skip asked for and
                 // its effects still to come.
                 driver.TapAt(Screen::Size() / 2.f);
             }},
            {"a stage cleared",
             [=, this] {
                 ReachBonusTime();
                 until([] { return Match().m_MatchState == MatchState::GameClear; });
             }},
            {"a time bomb gone off",
             [=, this] {
                 Start(BombStage());
                 Swap({3, 0}, {2, 0});
             }},
            {"moves being added for a continue",
             [=, this] {
                 Start(BombStage());
                 Swap({3, 0}, {2, 0});
                 // The windows that the failure opened are closed first, as they would be when a
                 // player goes on with the stage.
                 WindowManager::Instance->CloseAll();
                 Missions().ContinueBonus(GameContinueType::Bomb_MovePlus);
                 // Three frames in, the moves are still being added, so the kind of addition has
                 // not yet gone back to none.
                 driver.Wait(3);
             }},
            {"a tutorial page with colours still to come",
             [=, this] {
                 Start(TestStage());
                 // As a page of a tutorial does.
                 Board::IsTutorialSeed = true;
                 // Both are static members shared by all boards, so without a reset the next stage
                 // would draw its first colours from this list.
                 Board::ListSeed = {ColorType::RED, ColorType::GREEN};
             }},
        };
    }

private:
    // Whether Press has been called without a Release since.
    bool m_pressed = false;
};

// The text of the expression doubles as the entry's name in failures. The lambda captures nothing,
// so the expression may use statics and functions but no locals, and a comma outside parentheses
// would split the macro's arguments. As it is expanded inside a member of StageResetTest, it can
// read what the managers open to that class.
#define MZ_STAGE_STATE(expression, start, back)                                        \
    StageResetTest::Entry {                                                            \
        #expression, [] { return static_cast<std::int64_t>(expression); }, start, back \
    }

// Entries are grouped by when they reset. Pointers are entered as a test against null, and times
// in rounded thousandths, so that 0.25 reads as 250 and a fraction too small to matter as 0. New
// state needs a line here and a scenario that moves it, or the check at the end of the test fails.
std::vector<StageResetTest::Entry> StageResetTest::Table() {
    using enum Back;
    constexpr auto kNone = static_cast<std::int64_t>(ItemType::None);
    return {
        // The turn.
        MZ_STAGE_STATE(Match().m_Step != nullptr, 0, Leave),
        MZ_STAGE_STATE(Match().m_StepType, static_cast<std::int64_t>(StepType::Wait), Leave),
        MZ_STAGE_STATE(Match().m_MatchState, static_cast<std::int64_t>(MatchState::PrepareGame), Leave),
        MZ_STAGE_STATE(Match().m_TouchState, static_cast<std::int64_t>(TouchState::Switching), Leave),
        MZ_STAGE_STATE(BaseStep::isItemStep, 0, Leave),
        MZ_STAGE_STATE(Match().SpecialEffect, 0, Leave),
        MZ_STAGE_STATE(Match().isSwitching, 0, Leave),
        MZ_STAGE_STATE(Match().IsShowComboText, 0, Leave),
        MZ_STAGE_STATE(Match().MatchPause, 0, Leave),
        MZ_STAGE_STATE(Match().m_bonusCells.size(), 0, Leave),
        MZ_STAGE_STATE(SkipOffered(), 0, Leave),
        MZ_STAGE_STATE(Abilities().m_freezes, 0, Leave),
        MZ_STAGE_STATE(Abilities().m_cakeBlasts, 0, Leave),
        MZ_STAGE_STATE(Abilities().m_flights.size(), 0, Leave),
        MZ_STAGE_STATE(CakePanel::CakePanelAbility, 0, Leave),
        // What is enabled, which the pool takes back; the bombs' subscriptions end with them.
        MZ_STAGE_STATE(SpiralItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(DonutItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(KeyItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(FoodItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(ChameleonItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(JellyBearItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(MysteryItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(TimeBombItem::m_Count, 0, Leave),
        MZ_STAGE_STATE(IceCreamPanel::m_Count, 0, Leave),
        MZ_STAGE_STATE(IceCreamCreatorPanel::m_Count, 0, Leave),
        MZ_STAGE_STATE(MatchManager::SwitchingApply.Empty(), 1, Leave),

        // The score and its counters, focus and hints.
        MZ_STAGE_STATE(Match().GameScore, 0, Start),
        MZ_STAGE_STATE(Match().ComboCnt, 1, Start),
        MZ_STAGE_STATE(Match().BonusComboCnt, 1, Start),
        MZ_STAGE_STATE(Match().CountineFail, 0, Start),
        MZ_STAGE_STATE(Match().isFirstClear, 0, Start),
        MZ_STAGE_STATE(Match().m_IsFocus, 0, Start),
        MZ_STAGE_STATE(Match().List_FocusItem.size(), 0, Start),
        MZ_STAGE_STATE(Match().m_HintOffer, 0, Start),
        MZ_STAGE_STATE(Match().List_HintItem.size(), 0, Start),
        MZ_STAGE_STATE(std::lround(Match().m_HintTime * 1000), 0, Start),
        MZ_STAGE_STATE(Match().m_HintBoard, -1, Start),
        // What the steps count across turns. The matching step's `MatchBrust` is set and taken within one pass of
        // the step, so that no stage is ever left with it set.
        MZ_STAGE_STATE(StepOf<WaitStep>().focuscheck, 1, Start),
        MZ_STAGE_STATE(std::lround(StepOf<WaitStep>().GravityShowTime * 1000), 0, Start),
        MZ_STAGE_STATE(StepOf<MatchingStep>().MatchCount, 0, Start),
        MZ_STAGE_STATE(StepOf<MatchingStep>().m_flyIns.size(), 0, Start),
        MZ_STAGE_STATE(StepOf<IceCreamStep>().IceCream_Interval, 0, Start),
        MZ_STAGE_STATE(StepOf<IceCreamStep>().IceCreamCreator_Interval, 0, Start),
        MZ_STAGE_STATE(StepOf<BearSpawnStep>().Bear_Interval, 0, Start),
        MZ_STAGE_STATE(Running<ConveyerBeltStep>(), 0, Start),
        MZ_STAGE_STATE(Running<ChameleonStep>(), 0, Start),
        MZ_STAGE_STATE(Running<MagicColorStep>(), 0, Start),
        MZ_STAGE_STATE(Running<BearJumpStep>(), 0, Start),
        MZ_STAGE_STATE(Running<BearSpawnStep>(), 0, Start),
        // The boosters armed and used.
        MZ_STAGE_STATE(UI_ThreeMatch::Instance->SelectCashItem, UI_ThreeMatch::kNoBooster, Start),
        MZ_STAGE_STATE(UI_ThreeMatch::Instance->m_cashUseCnt[0], 0, Start),
        // The spawn governor.
        MZ_STAGE_STATE(Governor().Spiral_Interval, 0, Start),
        MZ_STAGE_STATE(Governor().Spiral_SpawnCnt, 0, Start),
        MZ_STAGE_STATE(Governor().Donut_Interval, 0, Start),
        MZ_STAGE_STATE(Governor().Donut_SpawnCnt, 0, Start),
        MZ_STAGE_STATE(Governor().TimeBomb_Interval, 0, Start),
        MZ_STAGE_STATE(Governor().TimeBomb_SpawnCnt, 0, Start),
        // The goals' side.
        MZ_STAGE_STATE(Missions().IsTimeBombOver, 0, Start),
        MZ_STAGE_STATE(Missions().TimeBombOver.type, kNone, Start),
        MZ_STAGE_STATE(Missions().m_FailType, static_cast<std::int64_t>(FailType::None), Start),
        MZ_STAGE_STATE(Missions().m_MoveAddtype, static_cast<std::int64_t>(MissionManager::MoveAddType::None), Start),
        MZ_STAGE_STATE(Missions().Jam_RemainCnt, 0, Start),
        MZ_STAGE_STATE(Missions().List_MsInfo_Food.size(), 0, Start),
        MZ_STAGE_STATE(Missions().food_Spawn, 0, Start),
        MZ_STAGE_STATE(Missions().food_Interval, 0, Start),
        MZ_STAGE_STATE(Missions().food_SpawnCnt, 0, Start),
        MZ_STAGE_STATE(GoalPicturesInFlight(), 0, Start),
        MZ_STAGE_STATE(GravityDisplayer::UseDefaultGravity, 1, Start),
        // What the cells, layers and pieces share.
        MZ_STAGE_STATE(Board::ListMagicColorBoard.size(), 0, Start),
        MZ_STAGE_STATE(Board::ListWarpPanel.size(), 0, Start),
        MZ_STAGE_STATE(Board::ListFoodArvPanel.size(), 0, Start),
        MZ_STAGE_STATE(Board::ListBearStartPanel.size(), 0, Start),
        MZ_STAGE_STATE(Board::ListRingPanel.size(), 0, Start),
        MZ_STAGE_STATE(Board::ListBottlePanel.size(), 0, Start),
        MZ_STAGE_STATE(Board::ListConveyerBeltPanel.size(), 0, Start),
        MZ_STAGE_STATE(Board::WarpCount, 0, Start),
        MZ_STAGE_STATE(Board::ListSeed.size(), 0, Start),
        MZ_STAGE_STATE(Board::IsTutorialSeed, 0, Start),
        MZ_STAGE_STATE(IceCreamPanel::m_IceCreamBrust, 0, Start),
        MZ_STAGE_STATE(Item::SwitchingTouch, 0, Start),
        MZ_STAGE_STATE(Item::SwitchStart, 0, Start),
        MZ_STAGE_STATE(Item::Swap_A != nullptr, 0, Start),
        MZ_STAGE_STATE(Item::Swap_B != nullptr, 0, Start),
        MZ_STAGE_STATE(JellyMon::m_BrustJellyMon != nullptr, 0, Start),
        MZ_STAGE_STATE(JellyMon::JellyMon_Fly, 0, Start),
        MZ_STAGE_STATE(RainbowItem::m_BurstCount, 0, Start),

        // The governor's marks, and its counters of the kinds that spawn seldom.
        MZ_STAGE_STATE(Governor().Spiral_Create, 0, Never),
        MZ_STAGE_STATE(Governor().Donut_Create, 0, Never),
        MZ_STAGE_STATE(Governor().TimeBomb_Create, 0, Never),
        MZ_STAGE_STATE(Governor().Mystery_Interval, 0, Never),
        MZ_STAGE_STATE(Governor().Mystery_SpawnCnt, 0, Never),
        MZ_STAGE_STATE(Governor().Mystery_Create, 0, Never),
        MZ_STAGE_STATE(Governor().Chameleon_Interval, 0, Never),
        MZ_STAGE_STATE(Governor().Chameleon_SpawnCnt, 0, Never),
        MZ_STAGE_STATE(Governor().Chameleon_Create, 0, Never),
        MZ_STAGE_STATE(Governor().Key_Interval, 0, Never),
        MZ_STAGE_STATE(Governor().Key_SpawnCnt, 0, Never),
        MZ_STAGE_STATE(Governor().Key_Create, 0, Never),
    };
}

#undef MZ_STAGE_STATE

namespace {

TEST_F(StageResetTest, EveryPieceOfStageStateStartsAgainHoweverTheLastStageWasLeft) {
    const std::vector<Entry> table = Table();
    // A plain stage, without the goals, layers and special pieces of the scenarios, so that a
    // count found after its start comes from the stage before.
    const TestStage next;
    std::set<std::string> moved;
    for (const Scenario& scenario : Scenarios()) {
        // The scenario is played anew for each way out, as the first way has already replaced the
        // stage it left.
        for (const bool byTheMap : {false, true}) {
            SCOPED_TRACE(scenario.name + (byTheMap ? ", by way of the map" : ", straight into the next stage"));
            scenario.play();
            // An assertion that fails inside a scenario returns from that helper alone. Without
            // this check the comparisons would go on with a stage that never reached its frame.
            if (HasFatalFailure()) return;
            // Taken at the very frame of leaving, before anything can reset. This is what state
            // that lasts longer is compared with.
            const std::vector<std::int64_t> left = ValuesOf(table);
            for (std::size_t i = 0; i < table.size(); ++i) {
                // Gathered over all scenarios and both ways out, since no single stage moves the
                // whole table.
                if (left[i] != table[i].start) moved.insert(table[i].name);
            }

            if (byTheMap) {
                Match().EndGame();
                for (std::size_t i = 0; i < table.size(); ++i) {
                    const Entry& entry = table[i];
                    // On the map, state that lasts until the next start must be exactly as it was
                    // left. A score of 300, say, is expected to read 300 here and 0 after the next
                    // start, while a step count marked `Leave` must already be 0.
                    const std::int64_t expected = entry.back == Back::Leave ? entry.start : left[i];
                    EXPECT_EQ(entry.value(), expected) << entry.name << " on the map";
                }
                // Ending the game led to the map, so the game has to be put back into the match
                // state before a stage starts.
                GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
            }
            // No frame runs between this call and the checks, so the reset has to happen within
            // StartGame and not in a later update.
            Match().StartGame(next);
            for (std::size_t i = 0; i < table.size(); ++i) {
                const Entry& entry = table[i];
                // Carried state is compared with the snapshot and not with the start value: a key
                // interval left at 2 must still be 2.
                EXPECT_EQ(entry.value(), entry.back == Back::Never ? left[i] : entry.start) << entry.name;
            }
            // Comes after the checks because it lets a frame pass, which could move state of the
            // new stage. It also frees the button, so that the next scenario does not begin with a
            // press still held.
            Release();
        }
    }

    // So that each line of the table can fail, some stage has left each piece of state away from its start.
    for (const Entry& entry : table) EXPECT_TRUE(moved.contains(entry.name)) << entry.name << " never moved";
}

}  // namespace
}  // namespace marzipan
