#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"

namespace marzipan {

/// Sign-in, leaderboards, achievements and the cloud save.
class GPGS_Manager : public Component, public SceneInstance<GPGS_Manager> {
public:
    GPGS_Manager() : SceneInstance(this) {}

    bool IsAuthenticated() const;

    void ReportScore(const std::string& id, std::int64_t value);
    /// 100 unlocks the achievement.
    void ReportProgress(const std::string& id, double progress);
    /// Activates the platform, with its pop-ups at the top of the screen.
    void TestResetupPopups();
};

}  // namespace marzipan
