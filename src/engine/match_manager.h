#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/items/item.h"
#include "board/items/piece_ref.h"
#include "board/match_define.h"
#include "core/data/stage.h"
#include "engine/match_state.h"
#include "engine/stage_state.h"
#include "engine/steps/base_step.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

class Border;
class ConveyerBeltPanel;
class ParticleSystem;
class SpriteRenderer;
class Template;

/// The stage controller. It lives as long as the main scene and plays one stage at a time: it owns the cells and the
/// steps of a turn, builds the board, takes the swaps, keeps the score and ends the stage.
///
/// Routines and tweens that belong to a stage run on this object or below `m_gameField`; leaving the stage ends them.
class MatchManager : public Component {
public:
    using Boards = std::vector<Board*>;

    static constexpr int MaxComboCnt = 5;
    static constexpr int MaxShuffleTryCount = 999;

    static inline MatchManager* Instance = nullptr;
    /// Raised once for each move that counts. Emptied when a stage starts.
    static inline Event<> SwitchingApply;
    /// Raised as each step becomes current, before its entry work: a watcher sees the steps in the order in which
    /// they run, those that pass within a frame included.
    Event<StepType> StepStarted;

    // Set by the scene.
    SceneObject* m_gameField = nullptr;  // parent of the cells and of pooled pieces and effects
    Border* m_border = nullptr;
    const Template* m_cellTemplate = nullptr;
    SpriteRenderer* m_Background = nullptr;
    SpriteList m_backSprite;  // one picture for every ten stages, cycling
    ParticleSystem* m_BackgroundParticle = nullptr;
    int m_DataSet = 0;  // any other set has no tutorials
    bool ShowScoreText = true;

    Boards m_ListBoard;      // index y * 9 + x
    Boards m_ListDropStart;  // where the refill passes begin
    Boards m_ListDropHead;   // cells that nothing falls into

    int m_StageIndex = 0;
    /// The live record of the stage. Never null, and at the same address for every stage.
    Stage* const m_CSD = &m_stageRecord;
    StepType m_StepType = StepType::Wait;
    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;

    std::vector<ColorType> m_AppearColor;
    int m_CrazyColorProb = 0;  // draws out of ten that leave out the last colour of the pool

    int GameScore = 0;
    int ComboCnt = 1;
    int BonusComboCnt = 1;
    int CountineFail = 0;  // failures in this stage
    int TopEmptyCnt = 0;   // unused rows above the board
    int BottomEmptyCnt = 0;

    bool SpecialEffect = false;  // a long ability holds the matching step
    bool MatchPause = false;     // the player has skipped the rest of bonus time
    bool isSwitching = false;
    bool m_IsFocus = false;
    bool m_HintOffer = false;
    /// The clear has moved the player on along the map.
    bool isFirstClear = false;

    ~MatchManager() override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // A stage from start to end: match_manager.cpp.

    /// Goes back to the map if the stage cannot be loaded.
    void StartGame(int stage);
    /// Plays a copy of the record under the number `m_StageIndex`.
    void StartGame(const Stage& stage);
    /// Plays the present stage again.
    void StartGame();
    void EndGame();
    void SetMatchState(MatchState state);
    /// Makes the step current and runs its entry work before it returns; that work may set the next step in turn
    /// (see `BaseStep`).
    void SetStep(StepType step);
    /// Goes to the matching step, unless that is the current one.
    void ResumeMatching() {
        if (m_StepType != StepType::Matching) SetStep(StepType::Matching);
    }
    void SetTouchState(TouchState state) { m_TouchState = state; }
    BaseStep& GetStep(StepType step) const { return *m_DicStep[static_cast<int>(step)]; }
    /// Whether the stage waits for the player's next move.
    bool IsResting() const { return m_MatchState == MatchState::Playing && m_StepType == StepType::Wait; }
    /// Starts the stage's tutorial, if it has one.
    bool TutorialCheck();
    std::string GetStageText() const { return std::to_string(m_StageIndex); }
    void SetBackground(int stageIndex);
    void GoToEditor();

    // Score, result and reports: match_manager_result.cpp.

    /// Adds to the score. Without a cell no number floats up.
    void ScoreTextShow(int Score, Board* board, ColorType color);
    void ComboPlus(bool sound);
    void ComboText();
    void StageFailCount(bool isfail);
    void Analytics_GameEnd(bool isClear);
    void PlayTimeCheck();

    // The colour pool: match_manager_colors.cpp.

    ColorType GetRandomColor() const;
    void SetBonusTimeRandomColor();

    // The board: match_manager_board.cpp and match_manager_falls.cpp.

    /// Null off the grid.
    Board* GetBoard(int x, int y) const {
        const bool onGrid = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
        return onGrid ? m_ListBoard[y * MatchDefine::MaxX + x] : nullptr;
    }
    /// Up to `cnt` random cells whose plain piece is at rest and free to burst.
    Boards GetNormalItemBoards(int cnt) const;
    template <class T>
    Boards GetItemBoards() const {
        return OpenBoards([](Board& cell) { return dynamic_cast<T*>(cell.m_item) != nullptr; });
    }
    template <class T>
    Boards GetPanelBoards() const {
        return OpenBoards([](Board& cell) { return cell.GetPanel<T>() != nullptr; });
    }
    /// Shows the board and centres its used cells between the display's bars.
    void BoardPosionSetting();
    void ItemSetting() { StartRoutine(RegenMatches()); }
    /// Fall starts for a board on which everything falls straight down.
    void DropStartSetting();
    ConveyerBeltPanel* GetNextCoveyerBelt(const ConveyerBeltPanel* panel) const;
    /// Whether every cell of the column holds a piece.
    bool CheckDropEnd(int x) const;

    // Swaps: match_manager_swap.cpp.

    /// `A` was dragged onto its neighbour `B`.
    void Switching(Item* A, Item* B);
    /// Bursts those of the cells that are marked as matched.
    void MatchBrust(const Boards& boards);

    // Possible moves and reshuffling: match_manager_shuffle.cpp.

    /// True when no move is possible.
    bool ShufflingCheck();
    int GetCanSwitchingCount(Board* bd);
    Boards GetCanSwitching(Board* bd);
    /// Whether a piece of that colour, moved into `bd` from the side `exception`, would make a line of three.
    bool IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception);
    static bool IsPossibleCombin(Board* a, Board* b);
    void Shuffling() { StartRoutine(Co_Shuffling()); }

    // Focus, hints and gravity arrows: match_manager_hints.cpp.

    void FocusShow();
    /// Makes the cells of these pieces the stage's focus cells.
    void FocusShow(const std::vector<Item*>& items);
    void FocusInit();
    bool FocusContainsItem(const Item* i) const;
    /// Counts a frame of idling, and shows a hint once `time` seconds have gathered.
    void HintOffer(float time);
    /// Shows a new hint at once.
    void HintOffer();
    void HintInit();
    void HintTimeInit() { m_HintTime = 0; }
    bool HintContainsItem(const Item* i) const;
    /// The cells of a good move, the piece to move last; `dir` is the way to move it. Empty when there is none.
    const Boards& GetHintBoard(SQR_DIR& dir);
    /// Adds the cells of a colour that lie in a line from `bd`, across `sqr_dir`.
    static void GetHintBoard2x2(Board* bd, SQR_DIR sqr_dir, ColorType color, Boards& countedItem);
    /// Adds the cells of a colour that lie in a line from `bd`, along `sqr_dir`.
    static void GetHintBoard(Board* bd, SQR_DIR sqr_dir, ColorType color, Boards& countedItem);
    void ShowGravity();

    // Bonus time and pieces given as presents: match_manager_bonus.cpp.

    void BonusTime() { StartRoutine(Co_BonusTime()); }
    /// A random cell whose plain piece is free to burst, or null.
    Board* GetNormalItemBoard() const;
    /// The first cell whose special piece is ready to burst, or null.
    Board* GetSpecialItem() const;
    /// Drops a bomb for a count of 1, and a rainbow as well for 2.
    void Continue_BonusItem(int itemCount, Action complete);
    /// Drops the piece won by an advertisement: 0 to 4 are row, column, cross, bomb and rainbow.
    void AdReward_Item(int item);

private:
    using ShownItems = std::vector<PieceRef>;

    /// How many pieces a hinted move must line up with, in the row and in the column.
    struct HintShape {
        int countX;
        int countY;
        bool needsBoth;
    };

    /// The cells that pass the test and whose layers let a piece stay and burst.
    template <class Test>
    Boards OpenBoards(Test test) const {
        Boards found;
        for (Board* cell : m_ListBoard) {
            if (cell->IsPanelItemExist() && cell->IsPanelItemBrust() && test(*cell)) found.push_back(cell);
        }
        return found;
    }

    friend void ResetStageState(StageReset moment);
    friend class StageResetTest;

    void FitBackground();
    /// Ends all that the stage still has under way, at whatever frame, and puts back its state as of `moment`.
    void AbandonStage(StageReset moment);
    void StepInit();
    void MissionPopupSetting();

    void ClearStage();
    void FailStage();

    void StageSetting(const Stage& stage);
    void CrazyLevelSetting();
    bool TryCrazyLevelColor(ColorType color) const;

    void BoardCreate();
    void BoardSetting(const Stage& stage);
    void PanelSetting(const Stage& stage);
    static void ConveyerBeltAddSetting();
    Routine RegenMatches();
    void GenerateNewItems(const Stage& stage);
    bool MatchsCheckAndChange(const Stage& stage);
    void FallSetting();
    void GetBoardDropStartSetting();
    void GetGravitySetting();

    Routine Co_Combine(Item* A, Item* B, Item* host);
    Routine Co_Exchange(Item* A, Item* B);
    void CountMove(Item* A, Item* B);

    void CollectRuns(Board* bd, ColorType color, SQR_DIR exception);
    void RecolorPlainItems();
    bool RecolorUntilPlayable();
    void FailByShuffling();
    void Start_Shuffling();
    Routine Co_Shuffling();

    static void Pulse(Item& item, ShownItems& shown);
    static void StopPulsing(ShownItems& shown);
    void ShowHint(const Boards& cells, SQR_DIR dir);
    Routine Co_WatchFocus();
    Routine Co_WatchHint();
    SQR_DIR GetHintBoard(Board* bd, HintShape shape);
    const Boards& GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception, HintShape shape);
    SQR_DIR GetHintBoard2x2(Board* bd);
    void GetHintBoardCombin(Board* bd, SQR_DIR& sqr_dir);

    Routine Co_BonusTime();
    Routine Co_SpendMoves();
    Board* NextBonusCell() const;
    bool IsAtClear() const { return m_StepType == StepType::Clear; }
    Routine CreateBonusItem(Board* board);
    Routine Co_AllBrustSpecialPiece();
    void EnableMatchPause();
    void HideSkipLayer();
    void UpdateBonusScore();
    Routine Co_ContinueBonusItem(int itemCount, Action complete);
    Routine Co_DropSpecialItem(ItemType type);
    Routine Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);

    Stage m_stageRecord;
    std::array<std::unique_ptr<BaseStep>, kStepCount> m_DicStep;
    BaseStep* m_Step = nullptr;

    bool IsPlaytimeChk = false;
    double GameStartTime = 0;  // seconds since the application started
    bool IsShowComboText = false;
    Boards m_bonusCells;  // their pieces are about to become bonus pieces
    RoutineId m_skipOffer = RoutineId::None;

    ShownItems List_FocusItem;
    ShownItems List_HintItem;
    int m_HintBoard = -1;  // where the hint search starts among its candidates; -1 for anywhere
    float m_HintTime = 0;
    // Kept between searches so that they allocate nothing.
    Boards hintbds, li_board_x, li_board_y;
};

}  // namespace marzipan
