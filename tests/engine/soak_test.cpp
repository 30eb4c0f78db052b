// Plays random stages, which is where mechanics that work alone get in each other's way.
// MARZIPAN_SOAK=1-5000 plays those seeds instead of the usual sample.

#include <cstdlib>
#include <map>
#include <set>

#include <fmt/core.h>

#include "abilities/ability_manager.h"
#include "board/items/item_manager.h"
#include "core/data/stage_validation.h"
#include "platform/storage/files.h"
#include "playtest/bot.h"
#include "playtest/play.h"
#include "support/random_stage.h"
#include "support/stage_fixture.h"

namespace marzipan {
namespace {

/// Enough stages for every kind of goal to meet every kind of layer and piece at least once; drawing them takes
/// well under a second, unlike playing them.
constexpr int kStagesToMeetEveryMix = 2000;

/// The goals that a stage brings into play, with the stele goal that its steles add in front.
std::vector<MissionInfo> GoalsInPlay(const Stage& stage) {
    constexpr std::size_t kMostInPlay = 4;
    std::vector<MissionInfo> goals = stage.missionInfo;
    const bool hasSteles = std::ranges::any_of(stage.panels, [](const Pannels& cell) {
        return std::ranges::count(cell.listinfo, PanelType::Stele, &PanelData::paneltype) > 0;
    });
    if (hasSteles && !std::ranges::count(goals, MissionType::Stele, &MissionInfo::type)) {
        goals.insert(goals.begin(), {MissionType::Stele, MissionKind::Stele, 1});
    }
    if (goals.size() > kMostInPlay) goals.resize(kMostInPlay);
    return goals;
}

// Each goal sends butterflies, bots and counts its own way, so a fault may wait for a goal to meet a layer or a
// piece that it has nothing to do with, as food once met wafers without a wafer goal. Validation refuses no such mix.
TEST(SoakStages, EveryKindOfGoalMeetsEveryKindOfLayerAndPiece) {
    std::set<std::pair<MissionKind, std::string_view>> met;
    for (int seed = 1; seed <= kStagesToMeetEveryMix; ++seed) {
        const Stage stage = RandomStage(seed);
        std::set<std::string_view> kinds;
        for (const Pannels& cell : stage.panels) {
            for (const PanelData& layer : cell.listinfo) kinds.insert(NameOf(layer.paneltype));
        }
        for (const ItemType piece : stage.items) kinds.insert(NameOf(piece));
        for (const MissionInfo& goal : GoalsInPlay(stage)) {
            // One drawn as met from the start sends butterflies and the bot nowhere.
            if (goal.count <= 0) continue;
            for (const std::string_view kind : kinds) met.emplace(goal.kind, kind);
        }
    }
    std::vector<std::string_view> wanted;
    for (const PanelType type : MembersOf<PanelType>()) wanted.push_back(NameOf(type));
    for (const ItemType type : MembersOf<ItemType>()) {
        // No stage lays these out: bonus time makes the bonus pieces.
        if (type != ItemType::None && type != ItemType::CondItem_Last && type != ItemType::BonusCross &&
            type != ItemType::BonusBomb) {
            wanted.push_back(NameOf(type));
        }
    }
    std::string missing;
    for (const MissionKind goal : MembersOf<MissionKind>()) {
        for (const std::string_view kind : wanted) {
            if (goal != MissionKind::None && !met.contains({goal, kind})) {
                missing += fmt::format(" {} goal with {},", NameOf(goal), kind);
            }
        }
    }
    EXPECT_EQ(missing, "") << "seeds 1 to " << kStagesToMeetEveryMix << " never make these mixes";
}

// A board that is invalid beneath any cover once had the draw retry for ever.
TEST(SoakStages, ABoardThatNoCoverMakesValidIsRefusedWithItsSeed) {
    const TestStage lonelyCakeQuarter = TestStage().Layer({8, 8}, PanelType::Cake_A, 3);
    EXPECT_THAT([&] { CoverBoard(41, lonelyCakeQuarter); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("on seed 41: ")));
}

class SoakTest : public StageFixture {
protected:
    static std::vector<int> Seeds() {
        const char* chosen = std::getenv("MARZIPAN_SOAK");
        return ParseStageList(chosen ? chosen : "1-40");
    }

    void StartRandomStage(int seed) {
        driver.SetSeed(seed);
        // Under a number of its own, so that earlier failures do not make it easier.
        EXPECT_NO_THROW(driver.StartStage(RandomStage(seed), seed)) << "seed " << seed;
    }

    void ExpectToPlayOut(Policy policy) {
        const PlayResult result = Bot(driver, policy).Solve();
        EXPECT_TRUE(result.outcome == Outcome::clear || result.outcome == Outcome::fail)
            << "seed " << driver.Seed() << " is " << NameOf(result.outcome) << ": " << result.reason;
    }
};

TEST_F(SoakTest, RandomStagesPlayToTheirEnd) {
    for (const int seed : Seeds()) {
        for (const Policy policy : {Policy::Greedy, Policy::Random}) {
            StartRandomStage(seed);
            ExpectToPlayOut(policy);
        }
    }
}

TEST_F(SoakTest, ASeedGivesTheSamePlayWhateverWasPlayedBefore) {
    driver.StartUp();
    const auto play = [&](int seed) {
        // These alone are meant to carry over from stage to stage.
        ItemManager& governor = *ItemManager::Instance;
        governor.Mystery_Interval = governor.Chameleon_Interval = governor.Key_Interval = 0;
        governor.Mystery_SpawnCnt = governor.Chameleon_SpawnCnt = governor.Key_SpawnCnt = 0;
        governor.Mystery_Create = governor.Chameleon_Create = governor.Key_Create = false;
        StartRandomStage(seed);
        const PlayResult result = Bot(driver, Policy::Random).Solve();
        std::string board;
        for (int y = 0; y < Stage::kSide; ++y) board += Row(y);
        return std::tuple(result.outcome, result.movesUsed, result.score, board);
    };
    const std::vector<int> seeds = Seeds();
    std::map<int, decltype(play(0))> first;
    for (const int seed : seeds) first[seed] = play(seed);
    for (auto seed = seeds.rbegin(); seed != seeds.rend(); ++seed) EXPECT_EQ(play(*seed), first[*seed]) << *seed;
}

TEST_F(SoakTest, ABoosterMayLandAtAnyMomentOfAMove) {
    for (const int seed : Seeds()) {
        StartRandomStage(seed);
        RandomStream random(seed);
        Bot bot(driver, Policy::Random);
        for (int move = 0; move < 4 && Driver::IsBoardAtRest() && bot.Move(); ++move) {
            driver.Wait(random.Range(0, 2) == 0 ? random.Range(0, 12) : random.Range(12, 120));
            AbilityManager& abilities = *AbilityManager::Instance;
            Board* cell = random.Pick(Match().m_ListBoard);
            Match().StartRoutine(move % 3 == 0   ? abilities.Hammer(cell, {})
                                 : move % 3 == 1 ? abilities.CrossBomb(cell, {})
                                                 : abilities.ColorThunder(cell, {}));
            SCOPED_TRACE(seed);
            Rest();
        }
        ExpectToPlayOut(Policy::Random);
    }
}

// Found by fuzzing, when validation let it pass: most plays went on for good, since pieces in lolly cages without
// defence matched again and again with what landed beside them. A stage may still reach the game some other way.
TEST_F(SoakTest, AStageWhoseCagesHaveNoDefencePlaysToItsEnd) {
    constexpr int kPlays = 10;
    const auto text = ReadFile(MARZIPAN_SOURCE_DIR "/tests/engine/stages/cages-without-defence.txt");
    ASSERT_TRUE(text);
    Stage stage = FromJson<Stage>(*text);
    ASSERT_THAT(ValidateStage(stage), testing::Not(testing::IsEmpty()));
    stage.limit_Move = 20;
    for (int seed = 1; seed <= kPlays; ++seed) {
        driver.SetSeed(seed);
        driver.StartUncheckedStage(stage);
        ExpectToPlayOut(Policy::Random);
    }
}

}  // namespace
}  // namespace marzipan
