/*
 * Turns leftover moves into bonus pieces at the end of a won stage, bursts the special pieces, and
 * drops pieces given as presents. `Co_BonusTime` leads: moves are spent first, then the board is
 * burst until it rests at the clear step, and last the state becomes `GameClear`. `m_bonusCells`
 * lists cells still waiting for their bonus piece, which keeps the spending and bursting routines
 * in step. `MatchPause` cuts the sequence short, and the rest is then scored by estimate.
 */
#include <algorithm>

#include "abilities/effects/effect_manager.h"
#include "board/contracts.h"
#include "board/items/item_manager.h"
#include "board/thrown_piece.h"
#include "core/object_pool.h"
#include "core/saturate.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "engine/steps/matching_step.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

// Bonus time, in seconds.
constexpr float kComboTextWait = 0.8f;
constexpr float kWaitWithoutMoves = 1;
constexpr float kWaitBeforeFanfare = 0.3f;
constexpr float kSkipOfferDelay = 1;
constexpr float kBonusItemInterval = 0.1f;
constexpr float kBonusItemDelay = 0.2f;
constexpr float kBurstInterval = 0.2f;

// A present jumps from the middle of the view onto its cell.
constexpr ThrowArc kPresentJump{.peakScale = 2};

constexpr std::array kBonusItems{ItemType::BonusBomb, ItemType::BonusCross};
constexpr std::array kAdPresents{ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb,
                                 ItemType::Rainbow};

Board* PickOrNull(const MatchManager::Boards& cells) {
    return cells.empty() ? nullptr : Random::Pick(cells);
}

int BonusItemWorth(ItemType type) {
    // The scores sit on the piece itself, so one is made just to read them and goes back to the
    // pool.
    SceneObject& object = *ItemManager::Instance->CreateItem(type);
    const Item& item = *object.Get<Item>();
    ObjectPool::Instance->Restore(object);
    return item.CreateScore + item.DestoryScore;
}

}  // namespace

Board* MatchManager::GetNormalItemBoard() const {
    return PickOrNull(OpenBoards([](const Board& cell) { return cell.Holds(ItemType::Normal); }));
}

Board* MatchManager::NextBonusCell() const {
    return PickOrNull(OpenBoards([this](const Board& cell) {
        // A cell stays plain for 0.2 s after it is picked, while the next pick follows after 0.1
        // s. Without this test the same cell could be picked twice and use up two moves.
        return cell.Holds(ItemType::Normal) && std::ranges::count(m_bonusCells, &cell) == 0;
    }));
}

Board* MatchManager::GetSpecialItem() const {
    const Boards cells = OpenBoards(
        [](const Board& cell) { return cell.m_item && cell.m_item->IsSpecialItem() && !cell.IsItemBrusting; });
    return cells.empty() ? nullptr : cells.front();
}

Routine MatchManager::Co_BonusTime() {
    if (IsShowComboText) co_await Seconds(kComboTextWait);

    if (m_CSD->limit_Move > 0) {
        co_await Seconds(kWaitBeforeFanfare);
        SoundManager::Instance->PlayBGM("clear_bgm");
        co_await UI_ThreeMatch::Instance->StageClearEvent();
        UI_ThreeMatch::Instance->SetBonusTime();
        // Runs alongside the spending of moves, so the offer to skip appears a second into it.
        m_skipOffer = Invoke(kSkipOfferDelay, [this] { EnableMatchPause(); });
        co_await Co_SpendMoves();
    } else {
        co_await Seconds(kWaitWithoutMoves);
        // With no moves to spend there is something to skip only if a special piece is left.
        if (GetSpecialItem()) EnableMatchPause();
    }
    co_await Co_AllBrustSpecialPiece();

    // Also cancels an offer that is still pending, which would otherwise show the layer after
    // bonus time is over.
    HideSkipLayer();
    if (MatchPause) UpdateBonusScore();
    SetMatchState(MatchState::GameClear);
}

Routine MatchManager::Co_SpendMoves() {
    int remain = m_CSD->limit_Move;
    while (remain > 0 && !MatchPause) {
        if (Board* cell = NextBonusCell()) {
            // Counts down before the call: with 3 moves left, the mission manager is told 2.
            MissionManager::Instance->ApplyOfBonusTime(--remain);
            // Started without waiting for it, so several cells can be changing at the same time.
            StartRoutine(CreateBonusItem(cell));
            co_await Seconds(kBonusItemInterval);
        } else {
            // The bursts make room for new plain pieces. If none comes, the other moves go unused.
            co_await Co_AllBrustSpecialPiece();
            // The burst has ended in a full cascade or in a skip. If there is still no plain
            // piece, looping on would never spend a move.
            if (!NextBonusCell()) co_return;
        }
    }
}

Routine MatchManager::CreateBonusItem(Board* board) {
    // Listed before the wait and removed only once the bonus piece is in place.
    // `Co_AllBrustSpecialPiece` holds back until the list is empty, so it cannot finish while a
    // piece is still to come.
    m_bonusCells.push_back(board);
    SoundManager::Instance->PlayEffect("create_bonus");
    EffectManager::Instance->BonusItemChangeEffect(board->GetBoardPos());
    co_await Seconds(kBonusItemDelay);

    board->GenItem(Random::Pick(kBonusItems), ColorType::None, {.score = true});
    std::erase(m_bonusCells, board);
}

Routine MatchManager::Co_AllBrustSpecialPiece() {
    while (!m_bonusCells.empty()) co_await NextFrame();

    // The skip flag is read here only. A skip during a cascade therefore takes effect once the
    // clear step has been reached.
    while (!MatchPause) {
        if (Board* cell = GetSpecialItem()) {
            cell->Brust({.sound = true, .comboScore = true});
            // Leaves the clear step, so that `IsAtClear` stays false until the cascade has run its
            // course. The next special piece does not wait for that; it bursts after 0.2 s.
            SetStep(StepType::Matching);
            co_await Seconds(kBurstInterval);
        } else if (IsAtClear()) {
            co_return;
        } else {
            // The cascade may earn more special pieces.
            while (!IsAtClear()) co_await NextFrame();
        }
    }
}

void MatchManager::EnableMatchPause() {
    UI_ThreeMatch::Instance->m_MatchPause->SetActive(true);
}

void MatchManager::HideSkipLayer() {
    CancelInvoke(m_skipOffer);
    UI_ThreeMatch::Instance->m_MatchPause->SetActive(false);
}

// Scores at once roughly what the skipped part would have brought.
void MatchManager::UpdateBonusScore() {
    // What each kind is worth is asked once: a stage may leave a great many moves.
    std::array<int, kBonusItems.size()> worth{};
    std::ranges::transform(kBonusItems, worth.begin(), BonusItemWorth);
    int score = 0;
    // Each move draws a kind at random, as in real play, but the sum stops at the largest value
    // instead of overflowing.
    for (int move = 0; move < m_CSD->limit_Move; ++move) score = SaturatedSum(score, Random::Pick(worth));

    // Used here only to mark matches that are still on the board. The marks are cleared after the
    // count, or `MatchBrust` could take them for matches to burst.
    static_cast<MatchingStep&>(GetStep(StepType::Matching)).CheckMatchCondition(m_ListBoard, false);
    for (const Board* cell : OpenBoards(std::mem_fn(&Board::IsItemExist))) {
        const Item& item = *cell->m_item;
        // One sum per cell, even if its piece is special and also part of a match.
        if (item.IsSpecialItem() || cell->IsItemBrusting || cell->IsMatchBrust) {
            score = SaturatedSum(score, item.DestoryScore);
        }
    }
    for (Board* cell : m_ListBoard) cell->IsMatchBrust = false;

    if (score <= 0) return;
    GameScore = SaturatedSum(GameScore, score);
    UI_ThreeMatch::Instance->ScoreUpdate(GameScore);
}

void MatchManager::Continue_BonusItem(int itemCount, Action complete) {
    StartRoutine(Co_ContinueBonusItem(itemCount, std::move(complete)));
}

Routine MatchManager::Co_ContinueBonusItem(int itemCount, Action complete) {
    // The drops follow each other: for 2 the rainbow sets out after the bomb has landed.
    // `complete` is called in any case, also for 0 or when no plain piece was found.
    if (itemCount >= 1) co_await Co_DropSpecialItem(ItemType::Bomb);
    if (itemCount >= 2) co_await Co_DropSpecialItem(ItemType::Rainbow);
    complete();
}

void MatchManager::AdReward_Item(int item) {
    // A number outside the table gives no present.
    if (item >= 0 && item < std::ssize(kAdPresents)) StartRoutine(Co_DropSpecialItem(kAdPresents[item]));
}

// Replaces a random plain piece, if there is one, and keeps its colour.
Routine MatchManager::Co_DropSpecialItem(ItemType type) {
    Board* cell = GetNormalItemBoard();
    if (!cell) co_return;
    // The colour is read now, while the plain piece is still in the cell. A rainbow has none.
    co_await Co_CreateSpecailItem(cell, type, type == ItemType::Rainbow ? ColorType::None : cell->m_item->m_Color);
}

Routine MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
    // The cell keeps its plain piece during the flight. These marks keep `GetNormalItemBoards`
    // from offering it, and the reservation holds until the present has landed.
    board->IsItemBrusting = true;
    board->IsDropAnim = true;
    contract::Reserve(*board, Reserver::Present);

    // This piece is only for the flight. `GenItem` puts another of the same type and colour into
    // the cell on landing, and the flown one returns to the pool.
    SceneObject& present = board->CreateItem(type, color)->Object();
    present.SetPosition(kAboveTheField);
    const Tween flight = ThrowPiece(*m_gameField, present, board->GetBoardPos(), kPresentJump);
    while (flight.IsActive()) co_await NextFrame();

    board->GenItem(type, color);
    board->IsItemBrusting = false;
    board->IsDropAnim = false;
    contract::Release(*board, Reserver::Present);
    board->IsMatchingCheck = true;
    EffectManager::Instance->ItemChangeEffect(board->GetBoardPos());
    ObjectPool::Instance->Restore(present);
    SoundManager::Instance->PlayEffect("tm");
}

}  // namespace marzipan
