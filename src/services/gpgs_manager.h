#pragma once

#include <cstdint>
#include <string>

#include "core/loading.h"
#include "core/singleton.h"
#include "platform/online/game_services.h"

namespace marzipan {

/// What the fronts of all game centres share: the reports, and views that wait for a sign-in.
class GameCenterFront : public Component {
public:
    /// The view was asked for while signed out, and opens after the sign-in.
    bool IsLeadBoardOpen = false, IsAchivementOpen = false;
    /// Tell the player how a save has gone.
    bool IsNoitc = true;

    bool IsAuthenticated() const { return m_social.IsAuthenticated(); }

    void ShowAchievementsUI() { m_social.ShowAchievements(); }
    void ShowLeaderboardUI() { m_social.ShowLeaderboards(); }
    void ReportScore(const std::string& id, std::int64_t value);
    /// 100 unlocks the achievement.
    void ReportProgress(const std::string& id, double progress);

protected:
    explicit GameCenterFront(SocialPlatform& social) : m_social(social) {}

    /// Forgets the waiting view, after opening it if the player has `signedIn`.
    void SettleWaitingView(bool signedIn);

    SocialPlatform& m_social;
};

/// Sign-in, leaderboards, achievements and the cloud save.
class GPGS_Manager : public GameCenterFront, public SceneInstance<GPGS_Manager> {
public:
    enum class SaveGameType { None, Save, Load };

    /// The one saved game, which holds the whole progress.
    static constexpr const char* kSavedGameName = "kw_sd";
    /// A step of a save or load that has no answer by then has failed, since the spinner keeps the player waiting.
    static constexpr float kTimeoutSeconds = 15;

    explicit GPGS_Manager(GameServices& platform)
        : GameCenterFront(platform), SceneInstance(this), m_platform(platform) {}

    /// The answer to the last sign-in.
    bool bLogin = false;
    /// The save or load that waits for the sign-in.
    SaveGameType m_SaveGameChk = SaveGameType::None;

    void InitializeGPGS();
    /// Activates the platform, with its pop-ups at the top of the screen.
    void TestResetupPopups();
    std::string BrandName() const { return m_platform.BrandName(); }

    void LoginGPGS();
    void LoginCallBackGPGS(bool result, const std::string& message);
    void LogoutGPGS();

    /// Saves or loads the progress. With `login` a player who is signed out is signed in first.
    /// A save without `isNoitc` is one that the player has not asked for, so it never replaces a game that is further
    /// on.
    void OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc, bool login, LoadingType loading);

    void Awake() override { InitializeGPGS(); }

private:
    template <class Result>
    using Step = void (GPGS_Manager::*)(SavedGameStatus, const Result&);

    /// A callback for the platform that goes on with `next` exactly once: on the answer, or on the time-out.
    template <class Result>
    std::function<void(SavedGameStatus, const Result&)> Await(Step<Result> next);

    void OnSavedGameOpenedToSave(SavedGameStatus status, const SavedGameMetadata& game);
    void OnReadBeforeUnaskedSave(SavedGameStatus status, const std::string& data);
    void SaveProgress();
    void SaveGameData(SavedGameMetadata game, const std::string& savedData, TimeSpan totalPlaytime);
    void OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata& game);
    void OnSavedGameOpenedToRead(SavedGameStatus status, const SavedGameMetadata& game);
    void LoadGameData(const SavedGameMetadata& game);
    void OnSavedGameDataRead(SavedGameStatus status, const std::string& data);

    GameServices& m_platform;
    SavedGameMetadata m_openedToSave;
};

/// The front for a platform whose game centre keeps no saved games.
class GCIC_Manager : public GameCenterFront, public SceneInstance<GCIC_Manager> {
public:
    enum class SaveGameType { None, Save, Load };

    explicit GCIC_Manager(SocialPlatform& social) : GameCenterFront(social), SceneInstance(this) {}

    bool isLogin() const { return IsAuthenticated(); }
    void LoginGC();
    void LoginCallBackGPGS(bool result);
    /// Such a platform signs out in the device's own settings.
    void LogoutGPGS() {}
    void OpenSavedGame(SaveGameType, bool isNoitc, LoadingType) { IsNoitc = isNoitc; }
};

}  // namespace marzipan
