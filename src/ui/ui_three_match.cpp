/*
 * Shows a stage's moves counter, captions and clear animation, and resets the display between
 * stages. Captions are pooled objects that pass through `Take`, which puts them under one panel in
 * a neutral pose before their own component plays them. `UI_Init` has to run before a new stage
 * uses the display, since delayed sounds, routines and pooled objects may still be left from the
 * last one.
 */
#include "ui/ui_three_match.h"

#include <algorithm>

#include <fmt/core.h>

#include "abilities/effects/captions.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/sound_manager.h"
#include "core/stage_theme.h"
#include "engine/match_manager.h"
#include "platform/tween/animator.h"
#include "platform/widgets/tween_components.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "ui/combo_text.h"

namespace marzipan {
namespace {

constexpr int kPooledGoalPictures = 50;
constexpr int kPooledScoreTexts = 90;
constexpr int kFewMoves = 5;
constexpr float kWarningSoundDelay = 0.5f;
constexpr float kDefaultStageClearSeconds = 3;

constexpr int kFirstPraisedCombo = 4;
constexpr std::array<std::string_view, 6> kPraiseClips = {"compose_well_done", "compose_perfect", "compose_victory",
                                                          "compose_fantastic", "compose_amazing", "compose_follow me"};

void MoveWarning_Sound() {
    SoundManager::Instance->PlayEffect("5move_reminder");
}

}  // namespace

void UI_ThreeMatch::Awake() {
    DrawAdRewardItem();
}

void UI_ThreeMatch::Start() {
    ObjectPool::Instance->CreatePool(PF_GetMissionItem, kPooledGoalPictures);
    ObjectPool::Instance->CreatePool(PF_ScoreText, kPooledScoreTexts);
}

void UI_ThreeMatch::OnDisable() {
    ClearMissionItemAnim();
    // The manager may be gone by the time the display is disabled, hence the check.
    if (AdManager::Instance) AdManager::Instance->Banner_Top_Hide();
}

void UI_ThreeMatch::StartUI() {
    m_threeMatchObject->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    if (m_threeMatchObject) m_threeMatchObject->SetActive(false);
}

// Stopping comes first: `CancelInvoke` drops a warning sound still waiting from the last stage,
// and `StopAllRoutines` would also end the banner routine if that were started earlier. The
// routine starts only for players who see advertisements, and only when the banner could not be
// shown at once.
void UI_ThreeMatch::UI_Init() {
    StopAllRoutines();
    CancelInvoke();
    ClearMissionItemAnim();
    m_moveCountAni->SetActive(false);
    if (m_StageClear) m_StageClear->SetActive(false);

    CashItemInit();
    JellyMon_Select(false);
    Disarm();
    SetAdBtn(false);
    MovesAnimationSetting(false);
    if (!Progress().IsAdFree() && !ShowBanner()) StartRoutine(Co_Banner());
}

void UI_ThreeMatch::SetBackground(int stageIndex) {
    m_Background->SetSpriteName(BackgroundOfStage(m_BackSpriteName, stageIndex));
}

Vector3 UI_ThreeMatch::OverBoard(Vector3 world) {
    Scene& scene = Scene::Current();
    return scene.GetCamera(Layer::World).SeenBy(scene.GetCamera(Layer::Interface), world);
}

SceneObject& UI_ThreeMatch::Take(const Template* source) {
    SceneObject& object = *ObjectPool::Instance->GetObject(source, *m_objPanel);
    // A reused instance may still have the position, scale and angle that its last animation left.
    object.SetLocalPosition(Vector3(0));
    object.SetLocalScale(1);
    object.SetLocalAngle(0);
    return object;
}

// The label swells and shrinks back before its number changes, so the old count stays readable for
// 0.15 seconds. With 5 moves or fewer it swells to 1.5 instead of 1.2, and the warning look starts
// together with the new number.
void UI_ThreeMatch::MoveLimitSetting(int moves) {
    const bool few = moves <= kFewMoves;
    SceneObject& label = m_moveLabel->Object();
    Sequence(label)
        .Append(Tweens::Scale(label, few ? 1.5f : 1.2f, 0.1f))
        .Append(Tweens::Scale(label, 1, 0.05f))
        .OnComplete([this, moves, few] {
            m_moveLabel->SetText(std::to_string(moves));
            MovesAnimationSetting(few);
        });
}

void UI_ThreeMatch::MovesAnimationSetting(bool useFast) {
    // Bonus time never shows the warning, however few moves are left.
    const bool warn = useFast && MatchManager::Instance->m_MatchState != MatchState::BonusTime;
    m_movesScale->SetEnabled(warn);
    m_movesRotate->SetEnabled(warn);
    m_moveLabel->color = warn ? m_movesWarningColor : m_movesColor;
    m_moveLabel->Style().outlineColor = warn ? m_movesWarningEffectColor : m_movesEffectColor;
    if (warn) return;
    // Disabling the tweens stops them wherever they are, so scale and angle are put back by hand.
    // While the warning is on, this must not run, or it would disturb their motion.
    m_movesScale->Object().SetLocalScale(1);
    m_movesRotate->Object().SetLocalAngle(0);
}

void UI_ThreeMatch::MoveWarning() {
    Take(PF_MoveWarning);
    // The sound follows the caption by half a second; a reset within that time cancels it.
    Invoke(kWarningSoundDelay, MoveWarning_Sound);
}

// The pop takes 0.8 seconds: 0.3 growing, 0.2 holding and 0.3 shrinking. `completion` runs after
// the pop is hidden, and may be empty.
void UI_ThreeMatch::MoveCountAni(int add, Action completion) {
    SceneObject& pop = *m_moveCountAni;
    pop.SetActive(true);
    pop.SetLocalScale(0);
    m_moveCountLable->SetText(fmt::format("+{}", add));
    Sequence(pop)
        .Append(Tweens::Scale(pop, 3, 0.3f).SetEase(Ease::OutCubic))
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(pop, 0, 0.3f).SetEase(Ease::InCubic))
        .OnComplete([&pop, completion = std::move(completion)] {
            const Action then = completion;  // hiding the pop ends the sequence that holds this closure
            pop.SetActive(false);
            if (then) then();
        });
}

bool UI_ThreeMatch::SetComboText(int combo) {
    if (combo < kFirstPraisedCombo || !m_UseComboText) return false;
    // Combo 4 gives praise 0 and combo 9 gives praise 5; longer combos stay at 5. The same index
    // picks both caption and clip, so their orders must match.
    const int praise = std::min(combo - kFirstPraisedCombo, static_cast<int>(kPraiseClips.size()) - 1);
    Take(PF_ComboText).Get<ComboText>()->Play(praise);
    SoundManager::Instance->PlayEffect(kPraiseClips[praise]);
    return true;
}

void UI_ThreeMatch::SetShuffling() {
    Take(PF_ShufflingText).Get<AniText>()->Play();
}

void UI_ThreeMatch::SetBonusTime() {
    Take(PF_BonusTime).Get<AniText>()->Play();
}

Routine UI_ThreeMatch::StageClearEvent() {
    if (!m_StageClear) co_return;
    m_StageClear->SetActive(true);
    Animator* animator = m_StageClear->GetInChildren<Animator>();
    // The object is activated before its animator is asked for the length of the current state.
    // Without an animator the wait is 3 seconds.
    co_await Seconds(animator ? animator->CurrentStateLength() : kDefaultStageClearSeconds);
    m_StageClear->SetActive(false);
}

}  // namespace marzipan
