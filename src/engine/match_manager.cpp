/*
 * Carries a stage from loading to leaving and drives its turns. `StartGame` ends whatever ran
 * before, copies the record, then builds the cells, layers and pieces in that order; `EndGame`
 * clears the field and hands over to the map or the editor. In between, `SetMatchState` chooses
 * the phase and `SetStep` the current step, which `Update` then runs each frame. The cells and
 * steps are made once in `Start` and serve all later stages.
 */
#include "engine/match_manager.h"

#include <algorithm>

#include "abilities/ability_manager.h"
#include "board/contracts.h"
#include "board/items/item_manager.h"
#include "core/data_manager.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/stage_theme.h"
#include "core/window_manager.h"
#include "engine/mission_manager.h"
#include "engine/steps/flow_steps.h"
#include "engine/steps/matching_step.h"
#include "engine/steps/obstacle_steps.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/application.h"
#include "platform/scene/game_time.h"
#include "services/firebase_manager.h"
#include "ui/reward_box.h"
#include "ui/stage_item_manager.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_three_match.h"
#include "ui/windows/message_windows.h"
#include "ui/windows/mission_window.h"

namespace marzipan {
namespace {

constexpr int kLastTutorialPage = 10;

template <class... Steps>
std::array<std::unique_ptr<BaseStep>, kStepCount> MakeSteps() {
    // `GetStep` turns a `StepType` straight into an index of this array, so a step out of order
    // would be run under another's name. The check stops that at compile time.
    static_assert(StepsFollowTable<Steps...>(), "one step of each kind, in the order of the kinds and of kPassSteps");
    return {std::make_unique<Steps>()...};
}

}  // namespace

MatchManager::~MatchManager() {
    // A second instance never took the place in `Awake`, so its end must not clear the pointer to
    // the first.
    if (Instance == this) Instance = nullptr;
}

void MatchManager::Awake() {
    if (!Instance) Instance = this;
}

void MatchManager::OnEnable() {
    GameManager::ResolutionChange.Subscribe(*this, [this] { FitBackground(); });
    FitBackground();
}

void MatchManager::OnDisable() {
    GameManager::ResolutionChange.Unsubscribe(*this);
}

void MatchManager::Start() {
    m_DicStep =
        MakeSteps<WaitStep, ShufflingStep, MatchingStep, TimeBombStep, IceCreamStep, ConveyerBeltStep, ChameleonStep,
                  MagicColorStep, BearJumpStep, BearSpawnStep, MissionStep, ClearStep, FailStep>();
    BoardCreate();
}

void MatchManager::Update() {
    // There is no step to run until `SetStep` has been called for the first time.
    if (m_Step) m_Step->Step_Process();

    // While the skip layer shows, a press anywhere counts as a skip. This only sets the flag; the
    // bonus time routines read it between their waits and wind up by themselves.
    if (Input::PointerDown() && UI_ThreeMatch::Instance->m_MatchPause->ActiveSelf()) {
        MatchPause = true;
        HideSkipLayer();
    }
}

void MatchManager::OnApplicationPause(bool paused) {
    if (paused) IsPlaytimeChk = false;
}

// The picture covers the view and keeps its proportions.
void MatchManager::FitBackground() {
    const Vector2 view = Scene::Current().GetCamera(Layer::World).VisibleRect().Size();
    if (m_Background && m_Background->sprite) {
        const Vector2 picture = m_Background->sprite->size;
        // The larger ratio wins. A 10 by 20 picture in a 15 by 20 view has ratios 1.5 and 1, and
        // becomes 15 by 30: the width fits and the extra height hangs over.
        m_Background->size = picture * std::max(view.x / picture.x, view.y / picture.y);
    }
    if (m_BackgroundParticle) m_BackgroundParticle->settings.shapeSize = view;
}

void MatchManager::SetBackground(int stageIndex) {
    m_Background->sprite = BackgroundOfStage(m_backSprite, stageIndex);
    FitBackground();
    UI_ThreeMatch::Instance->SetBackground(stageIndex);
}

void MatchManager::StartGame(int stage) {
    m_StageIndex = stage;
    WindowManager::Instance->CloseAll();
    StartGame();
}

void MatchManager::StartGame() {
    if (const auto stage = DataManager::LoadStage(m_StageIndex, m_DataSet)) {
        StartGame(*stage);
    } else {
        // Leaving comes first because `EndGame` also closes windows; the notice is opened after
        // that.
        EndGame();
        NoticeWindow::Show(Text::StageUnavailable);
    }
}

void MatchManager::StartGame(const Stage& stage) {
    StageItemManager::Instance->NowPlayStage = m_StageIndex;
    StageItemManager::Instance->IsNewStageClear = false;
    // Must come before the record is overwritten, or routines of the last stage could still run
    // against the new one.
    AbandonStage(StageReset::Start);
    PlayStageMusic();

    // `m_CSD` points at this member, so from here on it shows the new stage. `CreateGravity` then
    // changes the copy and not the caller's record.
    m_stageRecord = stage;
    if (!m_CSD->isUseGravity) m_CSD->CreateGravity();
    // `AbandonStage` has switched the field off, and `SetMatchState` refuses `Playing` while it is
    // off.
    m_gameField->SetActive(true);
    ItemManager::Instance->Init();
    UI_ThreeMatch::Instance->UI_Init();
    MissionManager::Instance->MissionSetting(*m_CSD);
    MissionPopupSetting();

    StageSetting(*m_CSD);
    CrazyLevelSetting();
    BoardSetting(*m_CSD);
    PanelSetting(*m_CSD);
    ItemSetting();
    BoardPosionSetting();

    RewardBox::Instance->ReStart();
    IsPlaytimeChk = true;
    GameStartTime = Time::Now();
    FirebaseManager::Instance->Log_Retention_Play();
}

// A stage can be left at any frame. This ends all that is still under way, and drops what that would have released.
void MatchManager::AbandonStage(StageReset moment) {
    contract::StageLeft();
    // Routines stop before the pool takes its objects back, so that none resumes on a piece that
    // has already been returned.
    StopAllRoutines();
    MissionManager::Instance->StopAllRoutines();
    AbilityManager::Instance->Reset();
    m_gameField->SetActive(false);
    ObjectPool::Instance->Restore_All();
    ResetStageState(moment);
}

void MatchManager::StepInit() {
    for (const auto& step : m_DicStep) step->Step_Init();
}

void MatchManager::MissionPopupSetting() {
    if (auto* window = WindowManager::Instance->Open<MissionWindow>(WindowIds::mission_window)) {
        window->MissioninfoSetting(MissionManager::Instance->List_MsInfo_PC);
    }
}

void MatchManager::EndGame() {
    if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->Tutorial_End();
    // The stage may have failed, or the back key opened the pause, while it was being left.
    WindowManager::Instance->CloseWithTheStage();
    AbandonStage(StageReset::Leave);
    if (GameManager::Instance->isPlayFromEditor) return GoToEditor();
    GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

void MatchManager::SetMatchState(MatchState state) {
    // No turn starts once the stage has been left, or was lost for want of any move while the mission window played.
    const bool over = !m_gameField->ActiveSelf() || MissionManager::Instance->m_FailType == FailType::ShufflingOver;
    // Only `Playing` is refused. The other states still go through, so a lost stage can reach its
    // failure.
    if (state == MatchState::Playing && over) return;

    m_MatchState = state;
    switch (state) {
        case MatchState::PrepareGame: break;
        case MatchState::Playing: SetStep(StepType::Matching); break;
        case MatchState::Shuffling: Shuffling(); break;
        case MatchState::BonusTime: BonusTime(); break;
        case MatchState::GameClear: ClearStage(); break;
        case MatchState::GameFail: FailStage(); break;
    }
}

void MatchManager::SetStep(StepType step) {
    m_StepType = step;
    // Both members are set before the event and the entry work. `Step_Play` may call `SetStep`
    // again, and then the inner call's step must stand, so nothing here may write to them
    // afterwards.
    m_Step = &GetStep(step);
    StepStarted.Raise(step);
    m_Step->Step_Play();
}

bool MatchManager::TutorialCheck() {
    // For another data set the first test fails and `Tutorial_Start` is not called at all.
    return m_DataSet == 0 && TutorialManager::Instance->Tutorial_Start(m_StageIndex, 0, kLastTutorialPage);
}

void MatchManager::GoToEditor() {
    Application::Current().LoadScene("EditorMode");
}

}  // namespace marzipan
