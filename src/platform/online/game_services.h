#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/system/clock.h"

namespace marzipan {

/// Sign-in, leaderboards and achievements: what every platform's game centre has.
class SocialPlatform {
public:
    using Result = std::function<void(bool success)>;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success, const std::string& message)> answer) = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Result answer) = 0;
    /// At 100 the achievement is unlocked.
    virtual void ReportProgress(const std::string& achievementId, double progress, Result answer) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;

protected:
    ~SocialPlatform() = default;
};

enum class SavedGameStatus { Success, InternalError, AuthenticationError, TimeoutError };

struct SavedGameMetadata {
    std::string filename;
    std::string description;
    TimeSpan playedTime;
    /// The version that was opened. A commit on top of any but the latest is a conflict.
    std::int64_t revision = 0;
};

/// A game centre that also keeps saved games.
class GameServices : public SocialPlatform {
public:
    enum class PopupPlace { Top, Bottom };

    struct Configuration {
        bool savedGames = false;
        bool debugLog = false;
    };

    using MetadataAnswer = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using DataAnswer = std::function<void(SavedGameStatus, const std::string& bytes)>;

    virtual void Activate(const Configuration& configuration) = 0;
    /// What the player knows the platform by.
    virtual std::string BrandName() const = 0;
    virtual void SetPopupPlace(PopupPlace place) = 0;
    virtual void SignOut() = 0;

    /// Of versions in conflict it keeps the one with the longest played time. A new name opens an empty game.
    virtual void OpenSavedGame(const std::string& filename, MetadataAnswer answer) = 0;
    /// `game` is what opening gave, with the description and played time to store.
    virtual void CommitSavedGame(const SavedGameMetadata& game, const std::string& bytes, MetadataAnswer answer) = 0;
    virtual void ReadSavedGame(const SavedGameMetadata& game, DataAnswer answer) = 0;

protected:
    ~GameServices() = default;
};

}  // namespace marzipan
