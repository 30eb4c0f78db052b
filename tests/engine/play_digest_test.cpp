// Pins the play itself. The bot plays a few stages on fixed seeds, and every frame's board, score and moves are folded
// into one number per play, which is written below. A change that is meant only to tidy the code must leave every
// number as it is; one that changes what the game does shows here with the first frame that differs, and its commit
// says why the numbers move.
//
// Beside each number, pinned_play/NAME.txt keeps the frames it was folded from (the low 32 bits of each), so that a
// failure names the first frame that differs. After a deliberate change, MARZIPAN_PIN_PLAY=write rewrites those files,
// and the failure prints the numbers to write here.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "board/board.h"
#include "board/items/item.h"
#include "board/panels/panel.h"
#include "engine/match_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "playtest/bot.h"
#include "support/random_stage.h"
#include "support/stage_fixture.h"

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

    const std::vector<std::uint64_t>& Frames() const { return m_frames; }

private:
    std::vector<std::uint64_t> m_frames;
};

/// A play and what it must give.
struct PinnedPlay {
    const char* name;
    /// A campaign stage, or 0 for the random stage of `seed`.
    int stage;
    std::uint64_t seed;
    Policy policy;
    /// The frames folded into one number, and how many there are.
    std::uint64_t digest;
    std::int64_t frames;
};

std::uint64_t Combine(const std::vector<std::uint64_t>& frames) {
    Fold all;
    for (const std::uint64_t frame : frames) all.Add(static_cast<std::int64_t>(frame));
    return all.Value();
}

// The campaign stages run from the first lessons to the late mixtures. Between them, the five random stages hold every
// kind of layer and piece that a stage can start with.
constexpr PinnedPlay kPlays[] = {
    {"stage_3", 3, 11, Policy::Greedy, 0x1122d633ce43409f, 1668},
    {"stage_47", 47, 12, Policy::Greedy, 0xdec2d9f0a4b7981e, 3524},
    {"stage_126", 126, 13, Policy::Greedy, 0xfa917974460dd492, 2131},
    {"stage_233", 233, 14, Policy::Random, 0xfb320387cfaa295e, 2762},
    {"stage_298", 298, 15, Policy::Greedy, 0x6e54d840f8005a61, 5228},
    {"random_2", 0, 2, Policy::Greedy, 0xd0c3633f7c8a557d, 2682},
    {"random_23", 0, 23, Policy::Random, 0xc692a2a9d5573d65, 1859},
    {"random_27", 0, 27, Policy::Greedy, 0xf66dd01faea53aa0, 1617},
    {"random_198", 0, 198, Policy::Random, 0xf724813307b0f3ac, 1443},
    {"random_365", 0, 365, Policy::Greedy, 0x86f42ef1ad403e4f, 3369},
};

class PlayDigestTest : public StageFixture, public testing::WithParamInterface<PinnedPlay> {};

TEST_P(PlayDigestTest, EveryFrameOfTheBotsPlayIsAsPinned) {
    const PinnedPlay& play = GetParam();
    driver.SetSeed(play.seed);
    if (play.stage > 0) {
        driver.StartStage(play.stage);
    } else {
        driver.StartStage(RandomStage(play.seed, GoalDraw::Pinned), static_cast<int>(play.seed));
    }
    auto& digest = Scene::Current().Root().AddChild("frame_digest").Add<FrameDigest>();
    const PlayResult result = Bot(driver, play.policy).Solve();
    ASSERT_TRUE(result.outcome == Outcome::clear || result.outcome == Outcome::fail) << result.reason;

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
