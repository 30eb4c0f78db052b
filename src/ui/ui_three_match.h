#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/stage.h"
#include "core/game_data.h"
#include "core/singleton.h"
#include "core/ui_base.h"
#include "platform/tween/tween.h"

namespace marzipan {

class Board;
class GoalItem;
class Template;
class UIButton;
class UILabel;
class UISprite;
class TweenComponent;

/// An object of the display that a tutorial page points at.
struct TutorialTarget {
    int Stage = 0;
    int Page = 0;
    int Index = 0;
    SceneObject* Obj = nullptr;
};

/// The screen of a stage: score, goals, moves, boosters and captions. It decides nothing about the match; the stage
/// controller and the goal manager tell it what to show.
class UI_ThreeMatch : public UI_Base, public SceneInstance<UI_ThreeMatch> {
public:
    /// The numbers also index the player's booster counts and locks.
    enum class CashItem { None = -1, Hammer, Bomb, Lightning };

    /// The colours of a label's letters and of their outline.
    struct ScoreTextSettting {
        Color color;
        Color effectColor;
    };

    static constexpr int kNoBooster = static_cast<int>(CashItem::None);
    /// Ordinary widgets lie at this depth or below; the armed booster's button is lifted above it.
    static constexpr int kBlockDepth = 1000;

    UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch), SceneInstance(this) {}

    // Set by the scene.

    SceneObject* m_threeMatchObject = nullptr;
    /// The inner edges of the top and bottom bars; the board lies between them.
    SceneObject* m_topPoint = nullptr;
    SceneObject* m_bottomPoint = nullptr;
    /// The parent of every pooled object that the display shows.
    SceneObject* m_objPanel = nullptr;
    UILabel* m_stage = nullptr;
    UISprite* m_Background = nullptr;
    std::vector<std::string> m_BackSpriteName;  // one picture for every ten stages, cycling
    std::vector<TutorialTarget> List_Tutorial_Target;

    std::vector<GoalItem*> m_listGoalItem;
    const Template* PF_GetMissionItem = nullptr;

    UISprite* m_scoreGauge = nullptr;
    UILabel* m_scoreLabel = nullptr;
    std::array<SceneObject*, 3> m_scoreMarkers{};
    std::array<SceneObject*, 3> m_stars{};
    /// Where the markers' middles may stand along the gauge, in its units, and how wide a marker is. Markers whose
    /// stars' scores lie too close for that room move apart within it.
    struct MarkerRoom {
        float left = 0, right = 0;
        float side = 0;
    } m_markerRoom;
    const Template* PF_ScoreText = nullptr;
    /// By `ColorType`; entry 0 serves all that are no colour.
    std::vector<ScoreTextSettting> m_ScoreTextSetting;

    UILabel* m_moveLabel = nullptr;
    TweenComponent* m_movesScale = nullptr;
    TweenComponent* m_movesRotate = nullptr;
    Color m_movesColor, m_movesEffectColor;
    Color m_movesWarningColor, m_movesWarningEffectColor;
    SceneObject* m_moveCountAni = nullptr;
    UILabel* m_moveCountLable = nullptr;
    const Template* PF_MoveWarning = nullptr;

    bool m_UseComboText = true;
    const Template* PF_ComboText = nullptr;
    const Template* PF_ShufflingText = nullptr;
    const Template* PF_BonusTime = nullptr;
    SceneObject* m_StageClear = nullptr;
    /// The layer that skips bonus time when it is touched.
    SceneObject* m_MatchPause = nullptr;

    std::array<UILabel*, kBoosterKinds> m_cashItemLabels{};
    std::array<SceneObject*, kBoosterKinds> m_cashItemPlus{};
    std::array<SceneObject*, kBoosterKinds> m_cashItemCovers{};
    const Template* PF_Cash_Hammer = nullptr;
    const Template* PF_Cash_Bomb = nullptr;
    const Template* PF_Cash_Thunder = nullptr;
    /// Shades all but the board while the player picks a cell.
    SceneObject* m_Block = nullptr;
    SceneObject* m_jellyMonText = nullptr;

    UIButton* m_adBtn = nullptr;
    /// The badge on the offer: the picture of the piece that the next advertisement grants.
    UISprite* m_adRewardPicture = nullptr;

    // The state of play.

    int SelectCashItem = kNoBooster;
    /// Hammers, bombs and lightnings used in this stage.
    std::array<int, kBoosterKinds> m_cashUseCnt{};
    /// The piece that the next advertisement grants, as `MatchManager::AdReward_Item` numbers them. Change it through
    /// `SetAdRewardItem`, which keeps the offer's badge in step.
    int m_adRewardItem = 0;

    // The screen, its moves and its captions: ui_three_match.cpp.

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void StartUI() override;
    void EndUI() override;

    /// Resets the display for a new stage, and ends whatever the last one left running on it.
    void UI_Init();
    void SetBackground(int stageIndex);

    void MoveLimitSetting(int moves);
    void MoveWarning();
    void MoveCountAni(int add, Action completion);

    /// Returns whether the combo earned a caption.
    bool SetComboText(int combo);
    void SetShuffling();
    void SetBonusTime();
    Routine StageClearEvent();

    // The score: ui_three_match_score.cpp.

    void ScoreUIInit();
    void ScoreUpdate(int score);
    /// `pos` is a point of the world.
    void ScoreText(int Score, Vector3 pos, ColorType type);

    // Goals and their flights: ui_three_match_goals.cpp.

    void MissionInit(const std::vector<MissionInfo>& goals);
    void MissionUpdate(int slot, const MissionInfo& goal);
    /// A picture of the kind flies from where `target` is to the goal's icon; later ones of a `sequence` start slower.
    /// A flight that is cleared away ends without its completion.
    Routine GetMissionItemAnim(SceneObject* target, int slot, MissionKind kind, int sequence, bool scale,
                               Action completion);
    Routine GetMissionItemAnim_Stele(SceneObject* target, int slot, MissionKind kind, int sequence, bool scale,
                                     int steletype, Action completion);
    /// Frees the flying goals, and with them every other pooled object on show.
    void ClearMissionItemAnim();

    // Boosters and the pause button: ui_three_match_boosters.cpp.

    /// Tells the buttons by the names of their objects: "Pause" and "C_Item1" to "C_Item3".
    void ButtonClick(SceneObject& obj);
    /// Arms a booster, or with `kNoBooster` disarms. One that has run out is offered for sale instead.
    void CashItemSelect(int c_item);
    /// Applies the armed booster to the cell.
    void CashItemUse(Board* board);
    void CashItemUpdate(int index);
    void TutorialCashItemInit(int index);
    void JellyMon_Select(bool selected);
    /// Gives the board its touches back after a window: to the armed booster, the waiting monster, or swapping.
    void ResumeTouches();

    // Advertisements: ui_three_match_ads.cpp.

    void SetAdBtn(bool bActive);
    void AdClick();
    /// Promises that piece, from 0 to 4, to the next advertisement, and shows its picture on the offer.
    void SetAdRewardItem(int item);
    /// Shows the top banner and moves the top bar below it. False when none could be shown.
    bool ShowBanner();

private:
    /// The point of the display that lies over a point of the board.
    static Vector3 OverBoard(Vector3 world);
    /// A pooled instance in the middle of the screen, upright and at its own size.
    SceneObject& Take(const Template* source);

    void MovesAnimationSetting(bool useFast);

    void ShowScore(float score);
    /// Where on the gauge a marker at that fill amount stands, before markers are moved apart.
    float ScoreFillAmountToPosition(float fillAmount) const;

    UISprite& TakeGoalPicture(std::string_view sprite, const SceneObject& target);

    void CashItemInit();
    void Disarm();
    void CashItemUseApply();
    Routine C0_CashItemUse(Board* board, CashItem booster);
    Routine Co_BoosterScene(const Template* scene, Board* board);

    void DrawAdRewardItem();
    Routine ShowAd();
    void AdReward();
    Routine Co_Banner();

    /// The scores of the three stars, as fractions of the third.
    std::array<float, 3> m_starFractions{1, 1, 1};
    Tween m_tweenScore;
    float m_currentScore = 0;

    SceneObject* SelectCashItemObject = nullptr;  // the booster button clicked last
    SceneObject* m_raisedButton = nullptr;
};

}  // namespace marzipan
