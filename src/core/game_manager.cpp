/*
 * Runs the game from start-up to quitting: it loads the progress, language and tables, switches
 * between screens, and fits both cameras to the display. Start shows the main screen and launches
 * StartProcess, a routine that spreads the loading over several frames. Later, GameStart and
 * GameEnd wait for the match to reach a suitable point before they hand over to MatchManager. The
 * progress in m_GameData exists only once the first loading step has run.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "core/debug.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "core/ui_main.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/system/device.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"
#include "ui/windows/agreement_window.h"

namespace marzipan {
namespace {

/// Half the height that the cameras show on a 16:9 screen, and that screen's width over its height.
constexpr float kBoardCameraSize = 5.9f;
constexpr float kInterfaceCameraSize = 1;
constexpr float kReferenceShape = 0.5625f;

float RoundToHundredths(float value) {
    // Halves round away from zero; 16:9 gives 1.7778 and so 1.78.
    return static_cast<float>(std::round(static_cast<double>(value) * 100) / 100);
}

/// A taller screen shows more above and below, and never less at the sides.
float FittedSize(float referenceSize, float tallness) {
    // Without this shortcut the rounded ratio would make the board 5.91 instead of 5.9 on a 16:9
    // screen.
    if (tallness == 1.78f) return referenceSize;
    // At a tallness of 2 the board size is 2 * 3.31875, rounded to 6.64. At 1.33 the product is
    // 4.41, so the reference 5.9 stays.
    return std::max(referenceSize, RoundToHundredths(tallness * (referenceSize * kReferenceShape)));
}

void LogStep(int number) {
    Util::Debug::Log(fmt::format("QZ-Process {}", number));
}

}  // namespace

GameManager::GameManager()
    : SceneInstance(this),
      m_uICamera(&Scene::Current().GetCamera(Layer::Interface)),
      m_matchCamera(&Scene::Current().GetCamera(Layer::World)) {}

void GameManager::Awake() {
    FitCameras();
}

void GameManager::Start() {
    SetGameState(GAMESTATE::Main);
    StartRoutine(StartProcess());
}

void GameManager::LateUpdate() {
    if (m_currentScreenSize == Screen::Size() && m_currentSafeArea == Screen::SafeArea()) return;
    // The cameras come first, so that listeners to ResolutionChange find the new sizes. FitCameras
    // also stores the screen's values, which stops this from repeating in the next frame.
    FitCameras();
    ResolutionChange.Raise();
}

void GameManager::OnApplicationQuit() {
    // There is no progress yet if the game quits before GameDataLoad. Stage records are not part
    // of this save.
    if (m_GameData) m_GameData->SaveData();
}

void GameManager::FitCameras() {
    m_currentScreenSize = Screen::Size();
    m_currentSafeArea = Screen::SafeArea();
    const float tallness = RoundToHundredths(m_currentScreenSize.y / m_currentScreenSize.x);
    m_matchCamera->orthographicSize = FittedSize(kBoardCameraSize, tallness);
    m_uICamera->orthographicSize = FittedSize(kInterfaceCameraSize, tallness);
}

void GameManager::SetGameState(GAMESTATE state) {
    if (m_CrruntUI && m_CrruntUI->m_GameState == state) return;
    // The old screen ends while it is still active, and the new one starts only after the loop has
    // switched it on and the others off. If no screen has the wanted state, all are off and
    // GetGameState answers Main.
    if (m_CrruntUI) m_CrruntUI->EndUI();
    m_CrruntUI = nullptr;
    for (UI_Base* screen : m_uiRootInfo) {
        if (!screen) continue;
        if (screen->m_GameState == state) m_CrruntUI = screen;
        screen->Object().SetActive(screen == m_CrruntUI);
    }
    if (m_CrruntUI) m_CrruntUI->StartUI();
}

GAMESTATE GameManager::GetGameState() const {
    return m_CrruntUI ? m_CrruntUI->m_GameState : GAMESTATE::Main;
}

bool GameManager::EqualCurrentGameState(GAMESTATE state) {
    if (!Instance) Util::Debug::LogError("GameManager Instance isn't created. Can't found GameState");
    return Instance && Instance->GetGameState() == state;
}

void GameManager::GameStart(int stage) {
    StartRoutine(Co_GameStart(stage));
}

void GameManager::GameEnd() {
    StartRoutine(Co_GameEnd());
}

Routine GameManager::Co_GameStart(int stage) {
    co_await AwaitStageEnd();
    MatchManager::Instance->SetBackground(stage);
    MatchManager::Instance->StartGame(stage);
}

Routine GameManager::Co_GameEnd() {
    co_await AwaitStageEnd();
    MatchManager::Instance->EndGame();
}

// Waits at least one frame. Unless the match is paused, that is all; otherwise it goes on until
// the step type is Clear.
Routine GameManager::AwaitStageEnd() {
    co_await NextFrame();
    if (!MatchManager::Instance->MatchPause) co_return;
    co_await WaitWhile([] { return MatchManager::Instance->m_StepType != StepType::Clear; });
}

void GameManager::GameDataLoad() {
    m_GameData = GameData::LoadData();
    // From here on m_GameData is not null: a missing or unreadable record starts a new game.
    if (!m_GameData) m_GameData = std::make_unique<GameData>();
}

std::string GameManager::LanguageCode() {
    constexpr std::string_view kChosenUnasked[] = {"fr", "de", "it", "ja", "ko", "pt", "ru", "es", "zh_cn", "zh_tw"};
    const std::string language = Device::SystemLanguage();
    // Other languages start in English even if the text table has them: "tr" gives "en".
    return std::ranges::count(kChosenUnasked, language) > 0 ? language : "en";
}

// One step a frame, so that the title screen is drawn in between.
Routine GameManager::StartProcess() {
    UI_Main& title = *UI_Main::Instance;

    Util::Debug::Log("QZ-Process1");
    // Must precede LoadLanguageAndTables, which reads the options in m_GameData.
    GameDataLoad();
    if (!isPlayFromEditor) title.ProgressLoading();
    title.ProgressState();
    co_await NextFrame();

    LogStep(2);
    LoadLanguageAndTables();
    title.ProgressState();
    co_await NextFrame();

    LogStep(3);
    TimeManager::Instance->Init();
    if (m_Agreement) {
        co_await AwaitConsent();
        co_await NextFrame();
    }
    title.ProgressState();
    co_await NextFrame();

    LogStep(4);
    // A play from the editor goes straight to the match. It skips the ads and the retention logs,
    // and leaves GamePlayFirst as it is.
    if (isPlayFromEditor) {
        SetGameState(GAMESTATE::ThreeMatch);
        m_hasStarted = true;
        co_return;
    }
    // Start has already chosen Main, so this does nothing while that screen is still current.
    SetGameState(GAMESTATE::Main);
    title.ProgressState();
    co_await NextFrame();

    int step = 5;
    // The four preloads log steps 5 to 8, one a frame, which leaves 9 for the last step.
    for (const auto preload : {&AdManager::LoadNativeAd, &AdManager::LoadInterstitial, &AdManager::LoadRewardedVideo,
                               &AdManager::LoadBanner}) {
        LogStep(step++);
        (AdManager::Instance->*preload)();
        co_await NextFrame();
    }

    LogStep(step);
    title.ProgressLoadingEnd();
    // The exchange returns the old value, so only the first start saves here. Clearing the flag
    // this late means that a first start cut short counts as the first again and takes the
    // device's language.
    if (std::exchange(m_GameData->gameOption.GamePlayFirst, false)) m_GameData->SaveData();
    FirebaseManager::Instance->Log_Retention();
    FirebaseManager::Instance->Log_Daily_First_Open();
    m_hasStarted = true;
}

void GameManager::LoadLanguageAndTables() {
    TableDataManager& tables = *TableDataManager::Instance;
    if (m_GameData->gameOption.GamePlayFirst) {
        tables.LocalTextSetting(LanguageCode());
    } else {
        // The stored number is a position in Language, so reordering that enum would change
        // players' choices. Without a stored value, 0 selects KO.
        tables.SetCurrentLanguage(static_cast<Language>(SecurityPlayerPrefs::GetInt("CurrenLanguage", 0)));
    }
    tables.Load_LocalizingTable();
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeBoxReward();
}

Routine GameManager::AwaitConsent() {
    if (HasConsent()) co_return;
    auto* window = WindowManager::Instance->Open<AgreementWindow>(WindowIds::agreement_window);
    if (!window) {
        // Nothing is stored, so the next start asks again.
        Log::Error("The consent window cannot be opened");
        // Waiting without a window would never end, because only its callback sets m_consentGiven.
        co_return;
    }
    window->SetUI([this] { m_consentGiven = true; });
    co_await WaitWhile([this] { return !m_consentGiven; });
}

}  // namespace marzipan
