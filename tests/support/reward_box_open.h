#pragma once

#include "playtest/driver.h"
#include "ui/reward_box.h"

namespace marzipan {

/// Waits for the reward box to fly in, taps it while it hovers and opens it, as a player would: then its window stands
/// at rest with the gifts on show. Throws PlaytestError when no box flies.
inline void OpenRewardBox(Driver& driver) {
    const RewardBox& box = *RewardBox::Instance;
    if (!driver.WaitUntil([&] { return box.m_RewardBoxObj->ActiveSelf(); })) {
        throw PlaytestError("no reward box flies");
    }
    // It flies in for VisibleTime seconds and hovers in the middle for as long again: a second into that, it stands.
    driver.Wait((box.VisibleTime + 1) * Time::kFramesPerSecond);
    driver.Tap("RewardBox");
    driver.Settle();
    driver.Tap("Open");
    driver.Settle();
}

}  // namespace marzipan
