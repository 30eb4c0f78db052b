// The rules that the 300 stages and their lessons keep to; docs/authoring.md gives the reasons.

#include "campaign/campaign.h"

#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/data_manager.h"
#include "playtest/check.h"
#include "scenes/tutorial_pages.h"
#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

using namespace testing;
using Names = std::set<std::string>;

// MARZIPAN_SOURCE_DIR has to be a string literal, as the compiler joins it to "/data/" before the
// stage path is added.
std::string PathOf(int number) {
    return MARZIPAN_SOURCE_DIR "/data/" + DataManager::StagePath(number, 0);
}

/// The kinds of layer and piece in a cell.
Names KindsIn(const Stage& stage, int cell) {
    Names kinds{std::string(NameOf(stage.items[cell]))};
    for (const PanelData& layer : stage.panels[cell].listinfo) kinds.emplace(NameOf(layer.paneltype));
    return kinds;
}

// Being a set, it ignores the order of the goals and counts two of one kind once, which is how the
// test below compares stages.
std::set<MissionKind> GoalsOf(const Stage& stage) {
    std::set<MissionKind> kinds;
    for (const MissionInfo& goal : stage.missionInfo) kinds.insert(goal.kind);
    return kinds;
}

TEST(Campaign, EveryStageIsItsOwnAndKeepsToTheLimits) {
    std::map<std::string, int> stageOfLayout;
    std::vector<std::set<MissionKind>> goals;
    for (int number = 1; number <= kLastStage; ++number) {
        SCOPED_TRACE(fmt::format("stage {}", number));
        const Stage stage = ReadStageFile(PathOf(number));
        EXPECT_THAT(stage.limit_Move, AllOf(Ge(12), Le(45)));
        EXPECT_THAT(stage.missionInfo, SizeIs(AllOf(Ge(1), Le(4))));
        EXPECT_THAT(stage.scoreStar2, AllOf(Gt(stage.scoreStar1), Lt(stage.scoreStar3)));
        for (const MissionKind goal : GoalsOf(stage)) {
            // Goals up to Orange have an entry in appearColor at their value less one, so the goal
            // with value 1 reads entry 0. Later kinds have no colour to look up.
            if (goal > MissionKind::Orange) continue;
            EXPECT_TRUE(stage.appearColor[static_cast<int>(goal) - 1]) << NameOf(goal) << " never falls in";
        }

        // A repeated emplace leaves the first entry in place and returns it. If stage 40 had the
        // panels of stage 12, this would give 12 and fail. Pieces are not compared, so other
        // pieces on the same panels still count as a repeat.
        EXPECT_EQ(stageOfLayout.emplace(ToJson(stage.panels), number).first->second, number) << "has the same layout";
        goals.push_back(GoalsOf(stage));
        // One entry is pushed for each stage, so from stage 3 on there are three to look back at;
        // the check of the number has to come first. Two stages in a row may share their goals, a
        // third may not.
        EXPECT_FALSE(number >= 3 && std::count(goals.end() - 3, goals.end(), goals.back()) == 3) << "same goals again";
    }
}

Names KindsShownByTheLesson(int number, const Stage& stage) {
    Names kinds;
    for (const TutorialInfo& page : TutorialPages()) {
        if (page.m_Stage != number) continue;
        for (const BoardInfo& cutOut : page.List_MaskBoard) {
            // The corner is the bottom left cell of the cut-out, which reaches up and to the right
            // from there. The conversion to whole numbers truncates, and the 0.01 keeps a quotient
            // such as 1.999 from losing a cell: two cells of extra width give 2.01, then 2, so
            // three columns.
            const glm::ivec2 corner(cutOut.coordinate), extra(cutOut.addSize / TutorialManager::kCellSide + 0.01f);
            for (int y = corner.y - extra.y; y <= corner.y; ++y) {
                for (int x = corner.x; x <= corner.x + extra.x; ++x) kinds.merge(KindsIn(stage, y * Stage::kSide + x));
            }
        }
    }
    return kinds;
}

TEST(Campaign, ALessonPointsAtEveryObstacleWhereItFirstAppears) {
    // Special pieces are made by the player in their lessons, and one lesson serves all dishes and all dispensers.
    const auto needsNoLesson =
        MatchesRegex("Default_.*|None|Line_.|Bomb|Butterfly|Rainbow|Misson_Food[2-6]|Creator_[^E].*");
    // Carried from stage to stage, so the stages must be read in ascending order for a kind to be
    // judged where it first appears.
    Names known;
    for (int number = 1; number <= kLastStage; ++number) {
        const Stage stage = ReadStageFile(PathOf(number));
        for (int cell = 0; cell < Stage::kCells; ++cell) {
            for (const std::string& kind : KindsIn(stage, cell)) {
                if (!known.insert(kind).second || Value(kind, needsNoLesson) || kind == "JellyBearStart") continue;
                EXPECT_THAT(KindsShownByTheLesson(number, stage), Contains(kind)) << "stage " << number;
            }
        }
    }
}

}  // namespace
}  // namespace marzipan
