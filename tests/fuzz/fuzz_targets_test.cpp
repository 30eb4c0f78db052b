#include "fuzz/fuzz_targets.h"

#include <exception>

#include <gtest/gtest.h>

#include "platform/system/launch.h"

namespace marzipan {
namespace {

// A target that refused its own seeds would fuzz nothing but its first check.
TEST(FuzzTargets, AcceptTheirSeeds) {
    LoadConfiguration({});
    for (const FuzzTarget& target : FuzzTargets()) {
        const std::vector<std::string> seeds = target.seeds();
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

}  // namespace
}  // namespace marzipan
