#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/singleton.h"
#include "core/ui_base.h"
#include "platform/scene/event.h"

namespace marzipan {

/// The spine of the game: owns the player's progress, runs the start-up, switches the screens, starts and ends
/// stages, and fits the cameras to the screen.
class GameManager : public Component, public SceneInstance<GameManager> {
public:
    enum class LeaderBoard { BestScore, BsetStage, StartCollector };
    /// The numbers are the groups of the achievement table.
    enum class Achivenment { StageClear, StartCollector, Combo, Score };

    /// Raised after the screen has changed its size or its safe area, and the cameras have been fitted to it.
    static inline Event<> ResolutionChange;

    GameManager();

    Camera* const m_uICamera;
    Camera* const m_matchCamera;
    /// One screen for each state.
    std::vector<UI_Base*> m_uiRootInfo;
    /// Null until the start-up has loaded it. `GameDataLoad` replaces it, so keep no pointer into it.
    std::unique_ptr<GameData> m_GameData;
    UI_Base* m_CrruntUI = nullptr;
    /// The scene was started to try out a stage: the start-up is cut short and ends in the stage screen.
    bool isPlayFromEditor = false;
    /// The player must accept the privacy policy and the terms before the first game.
    bool m_Agreement = false;
    /// False while an animation must not be interrupted; the map's buttons and the back key respect it.
    bool IsTouch = true;

    void SetGameState(GAMESTATE state);
    GAMESTATE GetGameState() const;
    static bool EqualCurrentGameState(GAMESTATE state);
    /// The start-up has run to its end.
    bool HasStarted() const { return m_hasStarted; }

    /// These wait a frame, and for a paused stage to come to its end. Switch to `ThreeMatch` before starting a stage.
    void GameStart(int stage);
    void GameEnd();
    Routine Co_GameStart(int stage);
    Routine Co_GameEnd();

    /// Reads the stored progress, or begins anew without any.
    void GameDataLoad();

    /// The code of the device's language, or "en" for one that is not chosen unasked.
    static std::string LanguageCode();

    // Game services. All three do nothing while the player is signed out.

    void GPGS_LeaderBoardUpdate(LeaderBoard type, int value);
    /// Unlocks the group's next step if `value` reaches it.
    void GPGS_AchivenmentCompare(Achivenment type, int value);
    void GPGS_AchivementUpdate(int type);

    // The test mode, which testers switch on with marker folders in their Download folder.

    static bool SandBoxMode();
    static bool AdTest();
    /// Unlocks stages and hands out stars and reserve coins. Returns whether the test mode asked for that.
    bool ModeCheck();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

private:
    Routine StartProcess();
    Routine AwaitConsent();
    Routine AwaitStageEnd();
    void LoadLanguageAndTables();
    void FitCameras();

    Vector2 m_currentScreenSize{0};
    Rect m_currentSafeArea;
    bool m_hasStarted = false;
    bool m_consentGiven = false;
};

/// The player's progress, once the start-up has loaded it.
inline GameData& Progress() {
    return *GameManager::Instance->m_GameData;
}

/// For whatever also runs before the start-up, or while the scene is going down.
inline GameData* ProgressIfLoaded() {
    return GameManager::Instance ? GameManager::Instance->m_GameData.get() : nullptr;
}

/// The stage screen is the current one.
inline bool InStage() {
    return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch);
}

}  // namespace marzipan
