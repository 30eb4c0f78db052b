/*
 * Plays out what a rainbow does when it goes off: it strikes one colour, turns the pieces of one
 * colour into another kind and bursts them, or, paired with a second rainbow, bursts the board
 * ring by ring. The `Ability_` methods only choose the colour, kind or jam and start a coroutine,
 * which hands control back through `complete`. `StartRainBowEffect` and `EndRainBowEffect` bracket
 * the first two shows and must be called in pairs, since they share `RainbowItem::m_BurstCount`.
 * The chosen cells are shuffled and split into runs, which play as coroutines of their own beside
 * the main one.
 */
#include <algorithm>

#include "abilities/ability_manager.h"
#include "abilities/ability_support.h"
#include "abilities/effects/effect_manager.h"
#include "abilities/effects/rainbow_convert_effect.h"
#include "abilities/swapped_pair.h"
#include "board/contracts.h"
#include "board/items/normal_item.h"
#include "board/items/special_items.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

constexpr auto kSparksAtTarget = RainbowConvertEffect::EffectOptions::Play_WorldModule;

// The rainbow's own show.
constexpr float kShowLift = 2.5f, kLiftPerRainbow = 0.01f;
constexpr float kShowScale = 3;
constexpr float kGrowDelaySeconds = 0.1f, kGrowSeconds = 0.2f, kShrinkSeconds = 0.3f;
/// From the start of the shrinking to the completion.
constexpr float kFarewellSeconds = 0.2f;

// Striking a colour.
constexpr float kAimSeconds = 0.5f, kStrikeSeconds = 1, kBoltSeconds = 0.8f;
constexpr int kPiecesPerVolley = 3, kMostVolleys = 3;

// Converting a colour.
constexpr float kChargeSeconds = 0.4f, kJumpSeconds = 0.4f, kAdmireSeconds = 0.7f, kChainBurstSeconds = 0.05f;
constexpr int kCellsPerChain = 10, kMostChains = 5;

/// Deals the list out into equal runs of about `size`, at least one and at most `most`. The last takes the rest.
template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& list, int size, int most) {
    // Ten cells at size 3 and most 3 give 3 runs of 3, 3 and 4; twenty-five give 8, 8 and 9. An
    // empty list still gives one empty run, so a caller may use `back()` without a test.
    const int count = std::clamp(RoundToInt(static_cast<float>(list.size()) / static_cast<float>(size)), 1, most);
    const auto length = std::ssize(list) / count;
    std::vector<std::vector<T>> runs;
    for (int i = 0; i < count; ++i) {
        const auto first = list.begin() + i * length;
        runs.emplace_back(first, i == count - 1 ? list.end() : first + length);
    }
    return runs;
}

// A piece that already is of the wanted kind joins the chain as well. `Line_Y` passes for `Line_X`
// because the arrival picks one of the two lines at random anyway.
bool CanBecome(ItemType from, ItemType to) {
    return from == ItemType::Normal || from == to || (from == ItemType::Line_Y && to == ItemType::Line_X);
}

std::vector<PieceRef> PiecesIn(const std::vector<Board*>& cells) {
    std::vector<PieceRef> pieces(cells.size());
    std::ranges::transform(cells, pieces.begin(), &Board::m_item);
    return pieces;
}

// Null both for a piece that is gone and for one that is no rainbow, so the delayed callbacks need
// just one test.
RainbowItem* AsRainbow(const PieceRef& piece) {
    return dynamic_cast<RainbowItem*>(piece.Get());
}

}  // namespace

void AbilityManager::StartRainBowEffect(Item* item) {
    // Counted before the null test, because `EndRainBowEffect` counts down for a null item too.
    // The old value sets the depth: the first rainbow is lifted by 2.5, a second one during its
    // show by 2.51, so the two do not lie at the same depth.
    const int earlier = RainbowItem::m_BurstCount++;
    if (!item) return;
    SceneObject& body = item->Object();
    Lift(body, kShowLift + kLiftPerRainbow * static_cast<float>(earlier));
    body.SetLocalEuler(Vector3(0));
    Tweens::Scale(body, kShowScale, kGrowSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(kGrowDelaySeconds)
        .OnComplete([piece = PieceRef(item)] {
            if (RainbowItem* rainbow = AsRainbow(piece)) rainbow->PlayEffect();
        });
}

void AbilityManager::EndRainBowEffect(Item* item) {
    if (item) Tweens::Scale(item->Object(), 0, kShrinkSeconds).SetEase(Ease::InBack);
    // Hung on the manager's object and not on the piece, so the count goes down even when there is
    // no piece. `complete` comes after 0.2 s but this call after 0.3 s, so the rainbow still
    // counts for a moment after its ability has completed.
    Tweens::DelayedCall(Object(), kShrinkSeconds, [piece = PieceRef(item)] {
        if (RainbowItem* rainbow = AsRainbow(piece)) rainbow->StopEffect();
        --RainbowItem::m_BurstCount;
    });
}

// Striking a colour.

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    StartRoutine(
        Co_Ability_RainBowColorBrust(board, m_MatchMgr->GetRandomColor(), board->IsJamBoard, std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
    const SwappedPair pair;
    const PieceRef partner = pair.PartnerOf(board);
    // The coroutine outlives `pair`, so the callback keeps its own copy of `partner`. The partner
    // goes home before the caller hears of the completion.
    StartRoutine(Co_Ability_RainBowColorBrust(board, partner.color, pair.center->IsJamBoard, [partner, complete] {
        SendHome(partner);
        complete();
    }));
}

Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, bool isJam, Action complete) {
    const PieceRef rainbow = board->m_item;
    PlaySound("line_ready");
    StartRainBowEffect(rainbow.Get());
    co_await Seconds(kAimSeconds);

    std::vector<Board*> reserved;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!IsColorTarget(*cell, color) || cell->IsDropAnim || cell->IsItemBrusting) continue;
        // The mark keeps other scans off the cell during the wait: a second strike, a conversion,
        // a butterfly or a ghost passes over it.
        cell->IsItemBrusting = true;
        contract::Reserve(*cell, Reserver::RainbowVolley);
        reserved.push_back(cell);
    }
    ShuffleList(reserved);

    float delay = 0;
    for (const std::vector<Board*>& volley : Split(reserved, kPiecesPerVolley, kMostVolleys)) {
        // The volleys start side by side, so the delays do not add up: the first leaves at once,
        // the others 0.1 to 0.2 s later. With 0.8 s for a bolt, the latest is through after about
        // 1 s, which is `kStrikeSeconds`; a longer delay or bolt needs a longer wait there.
        StartRoutine(RainBowColorBrustEffect(PiecesIn(volley), board, delay));
        delay = Random::Looks.Range(0.1f, 0.2f);
    }
    co_await Seconds(kStrikeSeconds);

    for (Board* cell : reserved) {
        // Set ahead of `Brust`, so that the piece already knows the cause when its burst begins.
        if (auto* struck = dynamic_cast<IRainbowBurst*>(cell->m_item)) struck->isRainbowBurst = true;
        cell->IsItemBrusting = false;
        contract::Release(*cell, Reserver::RainbowVolley);
        cell->Brust(kAimedBurst);
        SpreadJam(*cell, isJam);
    }
    PlaySound("bomb");
    Shake(kBombShake);
    EndRainBowEffect(rainbow.Get());
    co_await Seconds(kFarewellSeconds);
    complete();
}

Routine AbilityManager::RainBowColorBrustEffect(std::vector<PieceRef> targetItems, Board* startBoard, float delay) {
    // Taken before the delay, so the bolts never start from a piece that has moved into the cell
    // since. If the rainbow is gone, the bolts are dropped, but the caller bursts the targets all
    // the same.
    const PieceRef rainbow = startBoard->m_item;
    if (delay > 0) co_await Seconds(delay);
    if (!rainbow) co_return;
    for (const PieceRef& target : targetItems) {
        if (!target) continue;
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(rainbow->Object(), target->Object(), kBoltSeconds, kBoltBend,
                                                        kSparksAtTarget, [target] {
                                                            if (target) Tweens::Kill(target->Object());
                                                        });
    }
    PlaySound("lightning");
}

// Converting a colour.

void AbilityManager::Ability_RainbowButterfly(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Butterfly, std::move(complete)));
}

void AbilityManager::Ability_RainbowLine(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_RainbowCross(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_RainbowBomb(Board* board, Action complete) {
    StartRoutine(Co_Ability_RainBowChangeItem(board, ItemType::Bomb, std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type, Action complete) {
    // Here the whole board is frozen, where the strike reserves single cells. `ThawBoard` must
    // follow on the way out.
    FreezeBoard();
    const SwappedPair pair;
    const PieceRef rainbow = board->m_item;
    const PieceRef partner = pair.PartnerOf(board);
    PlaySound("ch_2");
    StartRainBowEffect(rainbow.Get());
    co_await Seconds(kChargeSeconds);

    std::vector<Board*> trackingBoards;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        // The partner is left out of the chains and put at the head of the burst list later.
        if (!IsColorTarget(*cell, partner.color) || cell->IsItemBrusting || cell->m_item == partner.Get()) continue;
        if (CanBecome(cell->m_item->m_ItemType, type)) trackingBoards.push_back(cell);
    }
    ShuffleList(trackingBoards);

    const std::vector<std::vector<Board*>> chains = Split(trackingBoards, kCellsPerChain, kMostChains);
    for (std::size_t i = 0; i + 1 < chains.size(); ++i) {
        StartRoutine(RainbowChangeEffectVisit(chains[i], pair.center, type));
    }
    // The last chain is the longest or as long as the others, so it stands for all of them.
    // Thirty-seven cells give chains of 9, 9, 9 and 10. Chance sets their pace, though, so another
    // one may still be running afterwards.
    co_await RainbowChangeEffectVisit(chains.back(), pair.center, type);
    co_await Seconds(kAdmireSeconds);

    // The cells and not their pieces, which a slower chain may still replace.
    if (partner) trackingBoards.insert(trackingBoards.begin(), partner->m_Board);
    // Ends one step past the last burst: ten cells go off at 0 to 0.45 s and leave 0.5 here. As
    // 0.2 s pass before `complete`, the routine then stays alive for another 0.3 s.
    float delay = 0;
    for (Board* cell : trackingBoards) {
        cell->Brust({.delay = delay, .sound = true});
        delay += kChainBurstSeconds;
    }
    EndRainBowEffect(rainbow.Get());
    co_await Seconds(kFarewellSeconds);
    complete();
    ThawBoard();
    // A caged cell does not hold the turn while its hit is pending, but a running ability does.
    if (delay > kFarewellSeconds) co_await Seconds(delay - kFarewellSeconds);
}

Routine AbilityManager::RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard, ItemType type) {
    const std::vector<PieceRef> targets = PiecesIn(targetBoards);
    // Any bolt's arrival lets the chain go on, an earlier one's too.
    const auto running = std::make_shared<bool>();

    const Board* from = startBoard;
    for (const PieceRef& target : targets) {
        // A slow chain can be overtaken by the bursts. What falls into the cell after them is none of its business.
        if (!target) continue;
        // Where the piece is now, which need not be the cell it was chosen in.
        const Board* cell = target->m_Board;
        *running = true;
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(
            from->Object(), cell->Object(), kJumpSeconds, kBoltBend, kSparksAtTarget, [=] {
                *running = false;
                if (target && target->IsVisible()) {
                    RainbowChangeEffectArrived(target->m_Board, type, startBoard->IsJamBoard);
                }
            });
        PlaySound("lightning");
        from = cell;

        // About half of the hops do not wait for their bolt, so bolts overlap. The loop below
        // still spends one frame on such a hop.
        if (Random::Range(0, 2) == 0) *running = false;
        do {
            co_await NextFrame();
        } while (*running);
    }
}

void AbilityManager::RainbowChangeEffectArrived(Board* targetBoard, ItemType type, bool jam) {
    if (type == ItemType::Line_X && Random::Range(0, 2) == 0) type = ItemType::Line_Y;
    // The new piece takes the colour of the one it replaces.
    targetBoard->GenItem(type, targetBoard->m_item->m_Color);
    SpreadJam(*targetBoard, jam);
}

// Two rainbows.

void AbilityManager::Ability_RainbowRainbow(Board* /*board*/, Action complete) {
    StartRoutine(Co_Ability_RainbowRainbow(std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Action complete) {
    FreezeBoard();
    const SwappedPair pair;
    StartCombineEffect(pair.a.Get(), pair.b.Get(), kShowScale, /*dist=*/1.2f, /*effectCount=*/2);
    // The blinking covers both waits below, 0.5 and 0.3 s, and so ends as the blast begins.
    for (const PieceRef& rainbow : {pair.a, pair.b}) Blink(rainbow, /*seconds=*/0.8f, /*size=*/0.5f);
    co_await Seconds(0.5f);
    EndCombineEffect(pair.a.Get(), pair.b.Get());
    co_await Seconds(0.3f);

    Shake(kQuakeShake);
    PlaySound("bomb");
    m_EffectMgr->RainbowBigBrustEffect(pair.center->GetBoardPos());
    co_await Seconds(RoundBrustDelay);
    m_EffectMgr->SmokeEffect(pair.center->GetBoardPos());
    // The caller goes on before the rings burst; the board stays frozen until they are through.
    if (complete) complete();
    pair.Dismiss();
    co_await BurstRings(pair.center, MatchDefine::MaxX - 1);
    ThawBoard();
}

}  // namespace marzipan
