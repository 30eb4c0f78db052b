// Pins the play itself. The bot plays a few stages on fixed seeds, and every frame's board, score and moves are folded
// into one number per play, which is written below. A change that is meant only to tidy the code must leave every
// number as it is; one that changes what the game does shows here with the first frame that differs, and its commit
// says why the numbers move.
//
// What it covers: the rules of every layer and piece that the stages hold, the turn steps, the refill and the shuffle,
// as the bot meets them on ten stages; and the roads that its own play never takes, each on one stage: the three
// boosters, a continue after running out of moves, a lesson played with its tutorial, two stages in a row in one game
// (what the first leaves to the second), the reward box opened and collected, and a stage played from the editor. The
// player's part is played through the real touches, on the board, the buttons and the windows. Two things are not: the
// boosters' covers are lifted in the save rather than by their lessons, and the second of two stages in a row starts
// the way every stage here does, by the driver's stage start rather than through the map.
//
// What it does not cover: what is drawn or heard; anything but the score, the moves, the step, the match state and
// the cells' pieces and layers (so neither the goals' counts nor a time bomb's count, the windows, the map or the
// saves, except as they change those); advertisements, since no road here watches one; services that answer late or
// fail; purchases; a game quit and started again in between; and any stage, seed or road not named below.
//
// Beside each number, pinned_play/NAME.txt keeps the frames it was folded from (the low 32 bits of each), so that a
// failure names the first frame that differs. After a deliberate change, `scripts/pin-play` records the plays anew:
// it runs them with MARZIPAN_PIN_PLAY=write, which rewrites those files, and writes the numbers that the failures print
// into the table below.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include <fmt/format.h>

#include "board/board.h"
#include "board/items/item.h"
#include "board/panels/panel.h"
#include "core/game_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/scene/input.h"
#include "platform/scene/math.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "support/open_editor.h"
#include "support/random_stage.h"
#include "support/reward_box_open.h"
#include "support/scratch.h"
#include "support/tutorial_play.h"
#include "ui/tutorial_manager.h"

namespace marzipan {
namespace {

/// Folds values in one at a time (64-bit FNV-1a).
class Fold {
public:
    void Add(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            m_hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xff;
            m_hash *= 0x100000001b3;
        }
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325;
};

/// Where a piece stands, in thousandths of a world unit: the fall and swap motion count, the last bits of a float do
/// not.
std::int64_t Thousandths(float value) {
    return std::llround(value * 1000);
}

/// Records every frame after the one it was added in, until the test reads it. It only looks.
class FrameDigest : public Component {
public:
    void LateUpdate() override {
        const MatchManager& match = *MatchManager::Instance;
        Fold frame;
        frame.Add(match.GameScore);
        frame.Add(match.m_CSD->limit_Move);
        frame.Add(static_cast<int>(match.m_StepType));
        frame.Add(static_cast<int>(match.m_MatchState));
        for (const Board* cell : match.m_ListBoard) {
            if (const Item* item = cell->m_item) {
                frame.Add(static_cast<int>(item->m_ItemType));
                frame.Add(static_cast<int>(item->m_Color));
                const Vector3 at = item->Object().Position();
                frame.Add(Thousandths(at.x));
                frame.Add(Thousandths(at.y));
            } else {
                frame.Add(-1);
            }
            for (const Panel* panel : cell->m_listPanel) {
                frame.Add(static_cast<int>(panel->m_PanelType));
                frame.Add(panel->Defence);
            }
        }
        m_frames.push_back(frame.Value());
    }

    /// One frame more, of what the player holds: the gold and the boosters, which the board does not show.
    void AddPurse() {
        const GameAsset& purse = Progress().gameAsset;
        Fold frame;
        frame.Add(purse.MyGold);
        for (const int count : purse.MyItemCnt) frame.Add(count);
        m_frames.push_back(frame.Value());
    }

    const std::vector<std::uint64_t>& Frames() const { return m_frames; }

private:
    std::vector<std::uint64_t> m_frames;
};

/// How a play reaches its stage and what it does beside the bot's moves. Each one goes down a road that the bot's own
/// play never takes.
enum class Road {
    /// The stage is started, and the bot plays it out.
    Plain,
    /// The player first taps the booster button `booster` and then the middle cell.
    Booster,
    /// The bot runs out of moves, the player takes the continue, and the bot plays on.
    Continue,
    /// The stage starts with its tutorial; the player does what each page asks, then the bot plays on.
    Lesson,
    /// After `stage` the same game goes on to `next`, without a fresh start, so what one stage leaves to the next is
    /// pinned too. The second starts on the seed's first numbers again, so what carries over is the game's own state.
    InARow,
    /// The player waits for the reward box, opens it and collects the gifts, and the bot plays on.
    RewardBox,
    /// The stage's file is opened in the editor and played from its Play button.
    Editor,
};

/// A play and what it must give.
struct PinnedPlay {
    const char* name;
    Road road;
    /// A campaign stage, or 0 for the random stage of `seed`.
    int stage;
    std::uint64_t seed;
    Policy policy;
    /// The frames folded into one number, and how many there are.
    std::uint64_t digest;
    std::int64_t frames;
    /// For `Booster`: "C_Item1" the hammer, "C_Item2" the bomb, "C_Item3" the lightning.
    const char* booster = nullptr;
    /// For `InARow`: the stage played second.
    int next = 0;
};

std::uint64_t Combine(const std::vector<std::uint64_t>& frames) {
    Fold all;
    for (const std::uint64_t frame : frames) all.Add(static_cast<std::int64_t>(frame));
    return all.Value();
}

// The campaign stages run from the first lessons to the late mixtures. Between them, the five random stages hold every
// kind of layer and piece that a stage can start with. The plays after them take the other roads. Stage 10 is one of
// those whose continue is free, so it needs no advertisement; 4 is a lesson that makes a bomb and sets it off; 123 and
// 124 spawn keys, whose counters carry over from stage to stage, and 124 waits two moves between keys, so the count
// that 123 leaves shows; the reward box flies from stage 23 on, and on seed 11 of stage 30 it does.
constexpr PinnedPlay kPlays[] = {
    {"stage_3", Road::Plain, 3, 11, Policy::Greedy, 0x1122d633ce43409f, 1668},
    {"stage_47", Road::Plain, 47, 12, Policy::Greedy, 0xdec2d9f0a4b7981e, 3524},
    {"stage_126", Road::Plain, 126, 13, Policy::Greedy, 0xfa917974460dd492, 2131},
    {"stage_233", Road::Plain, 233, 14, Policy::Random, 0xfb320387cfaa295e, 2762},
    {"stage_298", Road::Plain, 298, 15, Policy::Greedy, 0x6e54d840f8005a61, 5228},
    {"random_2", Road::Plain, 0, 2, Policy::Greedy, 0xd0c3633f7c8a557d, 2682},
    {"random_23", Road::Plain, 0, 23, Policy::Random, 0xc692a2a9d5573d65, 1859},
    {"random_27", Road::Plain, 0, 27, Policy::Greedy, 0xf66dd01faea53aa0, 1617},
    {"random_198", Road::Plain, 0, 198, Policy::Random, 0xf724813307b0f3ac, 1443},
    {"random_365", Road::Plain, 0, 365, Policy::Greedy, 0x86f42ef1ad403e4f, 3369},
    {"hammer_47", Road::Booster, 47, 16, Policy::Greedy, 0x7fa874e174a8390a, 2801, "C_Item1"},
    {"bomb_126", Road::Booster, 126, 17, Policy::Greedy, 0x26d9888f58251d1a, 2679, "C_Item2"},
    {"lightning_298", Road::Booster, 298, 18, Policy::Greedy, 0x699534a12436494c, 4223, "C_Item3"},
    {"continue_10", Road::Continue, 10, 21, Policy::Random, 0x7284247c7c8bc6bd, 3148},
    {"lesson_4", Road::Lesson, 4, 19, Policy::Greedy, 0x6c4b4bdb975efd95, 2191},
    {"in_a_row_123", Road::InARow, 123, 20, Policy::Greedy, 0x93ea004979f40b82, 4792, nullptr, 124},
    {"reward_box_30", Road::RewardBox, 30, 11, Policy::Greedy, 0x651ee5d75f44fe2d, 6886},
    {"editor_233", Road::Editor, 233, 22, Policy::Greedy, 0x4da566dd47d07456, 3255},
};

/// The cell that the boosters are used on: it holds a coloured piece in every stage that they are tried on.
constexpr CellPosition kBoosterCell{4, 4};

class PlayDigestTest : public testing::TestWithParam<PinnedPlay> {
protected:
    const PinnedPlay& play = GetParam();
    /// Where the editor keeps the stage that it plays.
    ScratchFolder project;
    Driver driver{{.seed = play.seed,
                   .size = play.road == Road::Editor ? PixelSize{kEditorWidth, kEditorHeight}
                                                     : PixelSize{Screen::kLayoutWidth, Screen::kLayoutHeight}}};

    /// Starts the play's stage the road's way, and returns once its first move can be made.
    void Begin();
    /// Plays the stage from there to the window that ends it.
    PlayResult PlayOn();

    /// Turns every page of the lesson, doing on each what it asks.
    void FollowTheTutorial();
    void OpenTheRewardBox();
    PlayResult Solve() { return Bot(driver, play.policy).Solve(); }
};

void PlayDigestTest::Begin() {
    driver.SetSeed(play.seed);
    switch (play.road) {
        case Road::Lesson: return driver.StartTutorial(play.stage);
        case Road::Editor: {
            const std::string set = project / "Assets/Data/Stage/A";
            std::filesystem::create_directories(set);
            std::filesystem::copy_file(fmt::format(MARZIPAN_SOURCE_DIR "/data/Assets/Data/Stage/A/{}.txt", play.stage),
                                       fmt::format("{}/{}.txt", set, play.stage));
            OpenEditor(driver, project.Path(), play.stage);
            driver.Tap("Play");
            if (!driver.WaitUntil(&Driver::IsBoardAtRest)) throw PlaytestError("the editor's stage does not start");
            return;
        }
        case Road::Booster:
            driver.StartUp();
            // The boosters come out from under their covers with the lessons that teach them.
            Progress().gameAsset.CashItemCover = {};
            break;
        default: break;
    }
    if (play.stage > 0) {
        driver.StartStage(play.stage);
    } else {
        driver.StartStage(RandomStage(play.seed, GoalDraw::Pinned), static_cast<int>(play.seed));
    }
}

PlayResult PlayDigestTest::PlayOn() {
    switch (play.road) {
        case Road::Booster: {
            const auto& owned = Progress().gameAsset.MyItemCnt;
            const int boosters = std::accumulate(owned.begin(), owned.end(), 0);
            driver.Tap(play.booster);
            driver.TapCell(kBoosterCell);
            if (std::accumulate(owned.begin(), owned.end(), 0) != boosters - 1) {
                throw PlaytestError(fmt::format("{} was not used on the cell", play.booster));
            }
            break;
        }
        case Road::Continue: {
            if (Solve().outcome != Outcome::fail) throw PlaytestError("the bot does not run out of moves");
            const auto offered = [] { return WindowManager::Instance->IsActive(WindowIds::game_continue_window); };
            if (!driver.WaitUntil(offered)) throw PlaytestError("no continue is offered");
            driver.Settle();
            driver.Tap("Continue");
            if (!driver.WaitUntil(&Driver::IsBoardAtRest)) throw PlaytestError("the continue does not go on");
            break;
        }
        case Road::Lesson: FollowTheTutorial(); break;
        case Road::InARow: {
            PlayResult first = Solve();
            if (first.outcome != Outcome::clear && first.outcome != Outcome::fail) return first;
            driver.StartStage(play.next);
            break;
        }
        case Road::RewardBox: OpenTheRewardBox(); break;
        default: break;
    }
    return Solve();
}

void PlayDigestTest::FollowTheTutorial() {
    const TutorialManager& tutorial = *TutorialManager::Instance;
    while (tutorial.isTutorial) {
        if (!driver.WaitUntil([&] { return tutorial.AwaitsPlayer() || !tutorial.isTutorial; })) {
            throw PlaytestError("a tutorial page does not come in");
        }
        if (!tutorial.isTutorial) break;
        const TutorialInfo* page = tutorial.CurrentInfo;
        FollowTutorialPage(driver);
        if (!driver.WaitUntil([&] { return tutorial.CurrentInfo != page || !tutorial.isTutorial; })) {
            throw PlaytestError("a tutorial page does not turn");
        }
    }
}

void PlayDigestTest::OpenTheRewardBox() {
    const int gold = Progress().gameAsset.MyGold;
    OpenRewardBox(driver);
    driver.Tap("Collect");
    driver.Settle();
    if (Progress().gameAsset.MyGold <= gold) throw PlaytestError("the reward box gave no gold");
}

TEST_P(PlayDigestTest, EveryFrameOfThePlayIsAsPinned) {
    Begin();
    auto& digest = Scene::Current().Root().AddChild("frame_digest").Add<FrameDigest>();
    const PlayResult result = PlayOn();
    ASSERT_TRUE(result.outcome == Outcome::clear || result.outcome == Outcome::fail) << result.reason;
    // The other roads spend and win gold and boosters; the plain plays keep the numbers they were first pinned with.
    if (play.road != Road::Plain) digest.AddPurse();

    const std::vector<std::uint64_t>& frames = digest.Frames();
    const std::string file = std::string(MARZIPAN_SOURCE_DIR "/tests/engine/pinned_play/") + play.name + ".txt";
    if (const char* pin = std::getenv("MARZIPAN_PIN_PLAY"); pin && std::string_view(pin) == "write") {
        std::ofstream out(file);
        for (const std::uint64_t frame : frames) out << fmt::format("{:08x}\n", frame & 0xffffffff);
    }
    EXPECT_EQ(Combine(frames), play.digest)
        << fmt::format("{} plays otherwise: {{0x{:016x}, {}}}", play.name, Combine(frames), frames.size());
    EXPECT_EQ(std::ssize(frames), play.frames);

    std::ifstream pinned(file);
    ASSERT_TRUE(pinned) << file;
    std::string line;
    for (std::size_t frame = 0; std::getline(pinned, line); ++frame) {
        ASSERT_LT(frame, frames.size()) << play.name << " ends before frame " << frame;
        ASSERT_EQ(line, fmt::format("{:08x}", frames[frame] & 0xffffffff))
            << play.name << " differs first in frame " << frame << " of " << frames.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Pinned, PlayDigestTest, testing::ValuesIn(kPlays),
                         [](const auto& play) { return std::string(play.param.name); });

}  // namespace
}  // namespace marzipan
