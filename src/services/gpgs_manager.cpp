/*
 * Signs the player in, reports scores and achievements, and carries the whole progress to and from
 * one cloud save. A save or load is a chain of platform calls, each wrapped by Await, so a step
 * goes on with either the answer or a time-out. OpenSavedGame shows the spinner, and each way out
 * of the chain hides it. What is asked for while signed out waits in member flags, which the
 * sign-in callback takes and clears. A loaded save replaces the local progress only after it has
 * been read as complete.
 */
#include "services/gpgs_manager.h"

#include "core/debug.h"
#include "core/game_manager.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "platform/system/device.h"
#include "services/ad_manager.h"
#include "ui/stage_item_manager.h"
#include "ui/ui_world_map.h"
#include "ui/windows/game_center_window.h"
#include "ui/windows/message_windows.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

// The codes that tell support which step has failed.
constexpr std::string_view kOpenToSaveFailed = "1011", kWriteFailed = "1012";
constexpr std::string_view kOpenToReadFailed = "1021", kReadFailed = "1022";

void ShowFailure(Text text, std::string_view code) {
    NoticeWindow::Show(Localize(text) + std::string(code));
}

void HideSpinner() {
    Loading::Instance->SetShow(false);
}

/// Of two saves in conflict the longer played one wins, so this has to grow from each save to the next.
TimeSpan PlayedTime() {
    // This is clock time since 1970, not time at play: a save made an hour after another counts as
    // one hour longer.
    return TimeManager::Instance->Now() - DateTime::FromDate(1970, 1, 1, DateTime::Kind::Utc);
}

void Adopt(const GameDataSave& save) {
    // The save is stored and loaded first, since the IsAdFree test below has to see the adopted
    // progress.
    save.SavePlayerPrefs();
    GameManager::Instance->GameDataLoad();
    if (Progress().IsAdFree()) AdManager::Instance->BannerDestory();
    StageItemManager::Instance->Init(true);
    UI_WorldMap::Instance->UpdateUI();
    if (WorldMapUI::Instance) WorldMapUI::Instance->UpdateAdRemoveBtn();
}

}  // namespace

void GameCenterFront::ReportScore(const std::string& id, std::int64_t value) {
    m_social.ReportScore(id, value, [id](bool success) {
        Util::Debug::Log((success ? "ReportScore Success : " : "ReportScore Fail : ") + id);
    });
}

void GameCenterFront::ReportProgress(const std::string& id, double progress) {
    m_social.ReportProgress(id, progress, [](bool success) {
        Util::Debug::Log(success ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

void GameCenterFront::SettleWaitingView(bool signedIn) {
    // Both flags are cleared before the result is looked at, so a failed sign-in drops the wish
    // and a later one does not bring it back. If both are set, achievements win.
    const bool achievements = std::exchange(IsAchivementOpen, false);
    const bool leaderboards = std::exchange(IsLeadBoardOpen, false);
    if (!signedIn || !(achievements || leaderboards)) return;

    if (auto* window = WindowManager::Instance->Open<GameCenterWindow>(WindowIds::game_center_window)) {
        window->PopUpSetting();
    }
    achievements ? ShowAchievementsUI() : ShowLeaderboardUI();
}

// Signing in.

void GPGS_Manager::InitializeGPGS() {
    bLogin = false;
    m_platform.Activate({.savedGames = true, .debugLog = false});
}

void GPGS_Manager::TestResetupPopups() {
    m_platform.Activate({.savedGames = true, .debugLog = false});
    m_platform.SetPopupPlace(GameServices::PopupPlace::Top);
}

void GPGS_Manager::LoginGPGS() {
    if (IsAuthenticated()) return;
    m_platform.Authenticate([this](bool result, const std::string& message) { LoginCallBackGPGS(result, message); });
}

void GPGS_Manager::LoginCallBackGPGS(bool result, const std::string& message) {
    bLogin = result;
    if (result) Util::Debug::Log("로그인!" + message);
    SettleWaitingView(result);
    // Taken out even after a failure, so that an old request is not replayed by a later sign-in.
    // Only the type and IsNoitc were kept; the name and the spinner are fixed here.
    const SaveGameType waiting = std::exchange(m_SaveGameChk, SaveGameType::None);
    if (result && waiting != SaveGameType::None) {
        OpenSavedGame(kSavedGameName, waiting, IsNoitc, true, LoadingType::Circle);
    }
}

void GPGS_Manager::LogoutGPGS() {
    if (!IsAuthenticated()) return;
    m_platform.SignOut();
    Util::Debug::Log("로그 아웃!!!");
    bLogin = false;
}

// The cloud save.

template <class Result>
std::function<void(SavedGameStatus, const Result&)> GPGS_Manager::Await(Step<Result> next) {
    // Each step has its own 15 seconds, so an unasked save, which opens, reads and commits, may
    // take up to 45. An answer after 3 seconds cancels the timer; one after 20 finds it no longer
    // running and is dropped. On a time-out the result is a default one, so a step must check the
    // status first.
    const RoutineId timeout = Invoke(kTimeoutSeconds, [=, this] { (this->*next)(SavedGameStatus::TimeoutError, {}); });
    return [=, this](SavedGameStatus status, const Result& result) {
        if (!IsRunning(timeout)) return;
        CancelInvoke(timeout);
        (this->*next)(status, result);
    };
}

void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool isNoitc, bool login,
                                 LoadingType loading) {
    Log::Info("QZ-OpenSavedGame");
    // Set before the sign-in test, because LoginCallBackGPGS passes it on when the request has to
    // wait.
    IsNoitc = isNoitc;
    if (IsAuthenticated()) {
        Loading::Instance->SetShow(true, loading);
        m_platform.OpenSavedGame(filename, Await(type == SaveGameType::Save ? &GPGS_Manager::OnSavedGameOpenedToSave
                                                                            : &GPGS_Manager::OnSavedGameOpenedToRead));
    } else if (login) {
        m_SaveGameChk = type;
        LoginGPGS();
    }
}

void GPGS_Manager::OnSavedGameOpenedToSave(SavedGameStatus status, const SavedGameMetadata& game) {
    if (status != SavedGameStatus::Success) {
        HideSpinner();
        return ShowFailure(Text::CloudSaveFailed, kOpenToSaveFailed);
    }
    // Kept in a member because the read answers with the data alone, while the commit needs this
    // metadata again.
    m_openedToSave = game;
    if (IsNoitc) return SaveProgress();
    m_platform.ReadSavedGame(game, Await(&GPGS_Manager::OnReadBeforeUnaskedSave));
}

// On a new device the cloud may hold the only copy of the player's progress. What cannot be read may be such a copy.
void GPGS_Manager::OnReadBeforeUnaskedSave(SavedGameStatus status, const std::string& data) {
    if (status != SavedGameStatus::Success) return HideSpinner();
    const auto stored = GameDataSave::ReadComplete(data);
    const int reached = Progress().gameInfo.currentStage;
    // Only a cloud game strictly further on is kept: with stage 41 there and 40 here nothing is
    // written, with 40 on both sides the save goes ahead. Data without a complete save does not
    // hold it back either.
    if (stored && stored->gameData->gameInfo.currentStage > reached) return HideSpinner();
    SaveProgress();
}

void GPGS_Manager::SaveProgress() {
    SaveGameData(m_openedToSave, ToJson(GameDataSave(Progress())), PlayedTime());
}

void GPGS_Manager::SaveGameData(SavedGameMetadata game, const std::string& savedData, TimeSpan totalPlaytime) {
    game.playedTime = totalPlaytime;
    game.description = "Saved game at " + Device::FormatDateTime(Clock::LocalNow());
    m_platform.CommitSavedGame(game, savedData, Await(&GPGS_Manager::OnSavedGameWritten));
}

void GPGS_Manager::OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata&) {
    HideSpinner();
    const WindowManager& windows = *WindowManager::Instance;
    if (!IsNoitc || windows.IsActive(WindowIds::shop_window) || windows.IsActive(WindowIds::ad_free_window)) return;
    status == SavedGameStatus::Success ? NoticeWindow::Show(Text::CloudSaved)
                                       : ShowFailure(Text::CloudSaveFailed, kWriteFailed);
}

void GPGS_Manager::OnSavedGameOpenedToRead(SavedGameStatus status, const SavedGameMetadata& game) {
    if (status == SavedGameStatus::Success) return LoadGameData(game);
    HideSpinner();
    ShowFailure(Text::CloudLoadFailed, kOpenToReadFailed);
}

void GPGS_Manager::LoadGameData(const SavedGameMetadata& game) {
    m_platform.ReadSavedGame(game, Await(&GPGS_Manager::OnSavedGameDataRead));
}

void GPGS_Manager::OnSavedGameDataRead(SavedGameStatus status, const std::string& data) {
    HideSpinner();
    // A failed read and an incomplete save both become nullopt, so neither reaches Adopt and the
    // local progress stays as it was.
    const auto save = status == SavedGameStatus::Success ? GameDataSave::ReadComplete(data) : std::nullopt;
    if (!save) return ShowFailure(Text::CloudLoadFailed, kReadFailed);
    Adopt(*save);
    NoticeWindow::Show(Text::CloudLoaded);
}

// The game centre without saved games.

void GCIC_Manager::LoginGC() {
    if (!isLogin()) m_social.Authenticate([this](bool result, const std::string&) { LoginCallBackGPGS(result); });
}

void GCIC_Manager::LoginCallBackGPGS(bool result) {
    // The player counts as signed in if the platform says so, even when this answer is a failure.
    const bool signedIn = result || isLogin();
    Util::Debug::Log(signedIn ? "로그인!" : "로그인 실패!!!!");
    SettleWaitingView(signedIn);
}

}  // namespace marzipan
