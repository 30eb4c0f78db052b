#include "fuzz/fuzz_targets.h"

#include <exception>
#include <limits>

#include <gtest/gtest.h>

#include "core/data_manager.h"
#include "fuzz/odd_stage.h"
#include "platform/system/launch.h"
#include "playtest/driver.h"

namespace marzipan {
namespace {

// A target that refused its own seeds would fuzz nothing but its first check.
TEST(FuzzTargets, AcceptTheirSeeds) {
    LoadConfiguration({});
    for (const FuzzTarget& target : FuzzTargets()) {
        const std::vector<std::string> seeds = SeedsOf(target);
        EXPECT_FALSE(seeds.empty()) << target.name;
        for (int number = 0; const std::string& seed : seeds) {
            // A fault names its seed and lets the others run.
            try {
                EXPECT_TRUE(target.run(seed)) << target.name << ", seed " << number;
            } catch (const std::exception& fault) {
                ADD_FAILURE() << target.name << ", seed " << number << ": " << fault.what();
            }
            ++number;
        }
    }
}

// A stage without goals is cleared at its start, and its bonus time would spend every move of the stage's own limit.
TEST(FuzzTargets, PlayEndsWithinItsMovesOnAStageClearedAtTheStart) {
    Driver driver;
    Stage stage = *DataManager::LoadStage(1);
    stage.missionInfo.clear();
    stage.limit_Move = std::numeric_limits<int>::max();
    EXPECT_NO_THROW(PlayMoves(driver, stage, 6));
}

}  // namespace
}  // namespace marzipan
