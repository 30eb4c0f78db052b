/*
 * Plays a stage to its end through the touches of a Driver, so the game itself carries out each
 * move. Each round waits until the board has rested, checks it for faults, and then either lets a
 * full monster jump or makes one swap. Candidates are judged on a BoardView and offered to a
 * Choice, which keeps one of them. The view is a snapshot that goes stale once frames run, so it
 * is taken anew for each decision.
 */
#include "playtest/bot.h"

#include <fmt/core.h>

#include "board/items/creature_items.h"
#include "engine/match_manager.h"
#include "playtest/board_check.h"
#include "playtest/move_judge.h"
#include "ui/reward_box.h"

namespace marzipan {
namespace {

/// Enough to choose between moves of equal worth.
constexpr float kWhim = 0.005f;
/// The rules may find that a resting board needs a shuffle only a frame later.
constexpr int kFramesToBeSureOfRest = 2;

/// Keeps the best of the moves that it is offered.
class Choice {
public:
    // The random stream is shared by reference, so its draws go on from one choice to the next.
    Choice(Policy policy, RandomStream& random) : m_policy(policy), m_random(random) {}

    void Offer(const Board& from, const Board& to, float worth) {
        // Under Random the worth drops out and the draw alone ranks the moves. Each offer spends
        // one draw, so changing the number or order of offers changes every later choice of the
        // same seed.
        const float appeal = (m_policy == Policy::Greedy ? worth : 0) + kWhim * m_random.Value();
        // The first offer is taken whatever its appeal, even a negative one, so best stays empty
        // only if nothing was offered.
        if (best && appeal <= m_appeal) return;
        best = {{from.X, from.Y}, {to.X, to.Y}};
        m_appeal = appeal;
    }

    std::optional<std::pair<CellPosition, CellPosition>> best;

private:
    Policy m_policy;
    RandomStream& m_random;
    float m_appeal = 0;
};

// An ordinary swap is offered in one direction only, and not at all if JudgeSwap gives no worth.
void OfferSwaps(Choice& choice, const BoardView& view, Board& a, Board& b) {
    if (!view.cells[a.Index()].swappable || !view.cells[b.Index()].swappable) return;
    if (MatchManager::IsPossibleCombin(&a, &b)) {
        // A combination is centred where the drag ends.
        choice.Offer(a, b, JudgeCombination(view, a.Index(), b.Index()));
        choice.Offer(b, a, JudgeCombination(view, b.Index(), a.Index()));
    } else if (const std::optional<float> worth = JudgeSwap(view, a.Index(), b.Index())) {
        choice.Offer(a, b, *worth);
    }
}

bool HasEnded(const MatchManager& match) {
    return match.m_MatchState == MatchState::GameClear || match.m_MatchState == MatchState::GameFail;
}

}  // namespace

// Throws unless a stage is on show. Stars are counted for a cleared stage only, while score and
// frames are filled in for every outcome.
PlayResult Bot::Solve() {
    if (!MatchManager::Instance || !MatchManager::Instance->m_gameField->ActiveInHierarchy()) {
        throw PlaytestError("no stage is being played");
    }
    const MatchManager& match = *MatchManager::Instance;
    const std::int64_t start = Time::Frame();
    PlayResult result;
    PlayOut(result);
    result.score = match.GameScore;
    result.stars = result.outcome == Outcome::clear ? match.m_CSD->StarsFor(match.GameScore) : 0;
    result.frames = Time::Frame() - start;
    return result;
}

void Bot::PlayOut(PlayResult& result) {
    const MatchManager& match = *MatchManager::Instance;
    const auto end = [&result](Outcome outcome, std::string reason = {}) {
        result.outcome = outcome;
        result.reason = std::move(reason);
    };
    for (;;) {
        int rested = 0;
        // A look that finds no rest sets the count back to 0. Three looks in a row, counted 1, 2,
        // 3, are needed to pass, with a frame between each.
        const bool cameToRest = m_driver.WaitUntil([&] {
            // The reward box would take the touches meant for the pieces under it.
            rested = Driver::IsBoardAtRest() && !RewardBox::Instance->m_RewardBoxObj->ActiveSelf() ? rested + 1 : 0;
            return rested > kFramesToBeSureOfRest || HasEnded(match);
        });
        if (!cameToRest) {
            return end(Outcome::stuck, fmt::format("in {}, step {}; {}", NameOf(match.m_MatchState),
                                                   NameOf(match.m_StepType), FindBoardFault()));
        }
        // Tested before the board is, since the wait also stops for an ended stage whose board may
        // not be at rest.
        if (HasEnded(match)) return end(match.m_MatchState == MatchState::GameClear ? Outcome::clear : Outcome::fail);
        if (std::string fault = FindBoardFault(); !fault.empty()) return end(Outcome::broken, std::move(fault));

        // A jump stirs the board, so the round begins again with a new wait, and movesUsed stays
        // as it is.
        if (SendMonster()) continue;
        const int movesLeft = match.m_CSD->limit_Move;
        if (!Move()) return end(Outcome::broken, "the board rests without a possible move");
        if (!m_driver.WaitUntil([&] { return !match.isSwitching; })) return end(Outcome::stuck, "a swap never ends");
        // If 12 moves were left and 12 still are once the swap is over, the game did not accept
        // it. A count of 0 cannot show this and is not tested.
        if (movesLeft > 0 && match.m_CSD->limit_Move == movesLeft) return end(Outcome::broken, "a move was refused");
        ++result.movesUsed;
    }
}

bool Bot::Move() {
    const BoardView view = BoardView::Look();
    Choice choice(m_policy, m_random);
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
        // Looking only right and down meets each pair of neighbours once: the pair to the left was
        // met from the cell on the left.
        for (Board* neighbor : {cell->Right(), cell->Bottom()}) {
            if (neighbor) OfferSwaps(choice, view, *cell, *neighbor);
        }
    }
    if (choice.best) m_driver.Swap(choice.best->first, choice.best->second);
    return choice.best.has_value();
}

// The jump costs no move, so it is never worth putting off.
bool Bot::SendMonster() {
    const MatchManager::Boards& cells = MatchManager::Instance->m_ListBoard;
    const auto holdsMonster = [](const Board* cell) { return cell->m_item->m_ItemType == ItemType::JellyMon; };
    for (const Board* home : cells) {
        // The order matters: the cast holds only for an item already known to be a monster.
        if (!home->m_item || !holdsMonster(home) || !static_cast<JellyMon*>(home->m_item)->m_IsFull()) continue;
        const BoardView view = BoardView::Look();
        Choice choice(m_policy, m_random);
        for (const Board* target : cells) {
            if (!target->m_item || holdsMonster(target) || IsFood(target->m_item->m_ItemType)) continue;
            choice.Offer(*home, *target, JudgeLanding(view, home->Index(), target->Index()));
        }
        // Which cells can be targets does not depend on the monster, so no other one would find a
        // target either.
        if (!choice.best) return false;
        m_driver.TapCell(choice.best->first);
        // The first tap should pick the monster up; if the game does not now wait for a target,
        // the next monster is tried.
        if (MatchManager::Instance->m_TouchState != TouchState::JellyMonDrop) continue;
        m_driver.TapCell(choice.best->second);
        if (JellyMon::JellyMon_Fly) return true;
        // The target took no touch: put the monster down again.
        m_driver.TapCell(choice.best->first);
    }
    return false;
}

}  // namespace marzipan
