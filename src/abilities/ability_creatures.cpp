// The cake, the jelly monster and the ghost. Each freezes the board from its first frame to its last.

#include "abilities/ability_manager.h"
#include "abilities/ability_support.h"
#include "abilities/effects/effect_manager.h"
#include "abilities/effects/ghost_effect.h"
#include "abilities/swapped_pair.h"
#include "board/contracts.h"
#include "board/panels/cake_panel.h"
#include "core/data/kinds.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

constexpr float kCakeBlastSeconds = 0.3f;
constexpr float kCakeRingSeconds = 0.15f;
/// Enough to reach the far corner from any cake.
constexpr int kCakeRings = MatchDefine::MaxX - 2;

constexpr float kGhostLift = 2.4f;
constexpr float kGhostScale = 3;
constexpr float kGhostScaleSeconds = 0.3f, kGhostRiseSeconds = 0.4f, kGhostVanishSeconds = 0.2f;
constexpr int kGhostFlights = 3;
/// Between two flights, and from the last to the bombs.
constexpr float kGhostLaunchSeconds = 0.2f, kHauntSeconds = 0.8f;
constexpr float kGhostFuseSeconds = 0.3f, kGhostJamSeconds = 0.8f;

/// A partner with a blast of its own keeps it for the end.
bool WaitsForGhost(ItemType partner) {
    return IsSpecial(partner) || partner == ItemType::Ghost;
}

void BurstPartner(const PieceRef& partner) {
    // The cell is looked up at the moment of the burst, so a partner that has moved is hit where
    // it stands.
    if (partner) partner->m_Board->Brust(kAimedComboBurst);
}

}  // namespace

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
    StartRoutine(Co_Ability_CakePanel(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Board* board, Action complete) {
    FreezeBoard();
    for (const Board* cell : board->GetBoardAround2X2(0, /*onlyboundary=*/false)) {
        if (auto* quarter = cell->GetPanel<CakePanel>())
            m_EffectMgr->SignEffect(quarter->m_SpriteRender, kBlinkSeconds, 1);
    }
    co_await Seconds(kBlinkSeconds);
    // `board` is the top left quarter, so half a cell right and down is the middle of the cake.
    m_EffectMgr->BombBigEffect(board->GetBoardPos() + Vector3(kHalfCell, -kHalfCell, 0));
    co_await Seconds(kCakeBlastSeconds);
    PlaySound("bomb");
    if (complete) complete();

    // The flag is shared by all cakes, so a count keeps it up while blasts overlap: with two
    // running, the first to finish leaves 1 and the flag stays true, the second leaves 0 and
    // clears it.
    ++m_cakeBlasts;
    CakePanel::CakePanelAbility = true;
    for (int ring = 1; ring <= kCakeRings; ++ring) {
        std::vector<Board*> cells = board->GetBoardAround2X2(ring, /*onlyboundary=*/true);
        // A ring that crosses another cake passes over its cells.
        std::erase_if(cells, [](const Board* cell) { return cell->IsCakeBoard; });
        BurstCells(cells, board->IsJamBoard);
        co_await Seconds(kCakeRingSeconds);
    }
    CakePanel::CakePanelAbility = --m_cakeBlasts > 0;
    ThawBoard();
}

void AbilityManager::Ability_JellyMon(Board* board, int range, Action complete) {
    StartRoutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, Action complete) {
    FreezeBoard();
    // At once, so that no swap can start while the monster is between two cells.
    m_MatchMgr->ResumeMatching();
    Thump(board);

    // Decides how the monster gets its place. If the cell already has a next item, `complete` can
    // run at once; otherwise the present piece is burst first, and `complete` waits until the cell
    // has stopped bursting.
    const bool replacesPiece = board->IsItemHaveNextItem();
    if (replacesPiece) {
        complete();
    } else {
        // This keeps the burst piece in the cell until the monster takes over. Only a burst clears the mark again.
        if (board->IsNowItemBrust()) board->m_NextItemType = ItemType::JellyMon;
        board->Brust(kRangeBurst);
    }
    // There is no wait between the rings, so they all burst in one frame, unlike the waves of
    // BurstRings.
    for (int ring = 1; ring <= range; ++ring) {
        BurstCells(board->GetBoardAround(ring, /*onlyboundary=*/true), board->IsJamBoard);
    }
    if (!replacesPiece) {
        while (board->IsItemBrusting) co_await NextFrame();
        complete();
    }
    ThawBoard();
}

void AbilityManager::Ability_Ghost(Board* board, Action complete, bool iscombine) {
    StartRoutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

Routine AbilityManager::Co_Ability_Ghost(Board* board, Action complete, bool iscombine) {
    FreezeBoard();
    // Both references are taken before the first wait, while the cell and the swapped pair are
    // still those that started the ability. Later steps test `ghost`, since the piece may be gone
    // by then.
    const PieceRef ghost = board->m_item;
    const PieceRef partner = iscombine ? SwappedPair().PartnerOf(board) : PieceRef();
    const bool partnerWaits = WaitsForGhost(partner.type);
    // A plain partner bursts now and is sent home after the rise. A special one or a second ghost
    // bursts only when the haunting is over.
    if (!partnerWaits) BurstPartner(partner);

    if (ghost) {
        Lift(ghost->Object(), kGhostLift);
        Tweens::Scale(ghost->Object(), kGhostScale, kGhostScaleSeconds).SetEase(Ease::OutBack);
    }
    co_await Seconds(kGhostRiseSeconds);
    if (!partnerWaits) SendHome(partner);
    co_await Haunt(ghost, board);

    if (ghost) Tweens::Scale(ghost->Object(), 0, kGhostScaleSeconds).SetEase(Ease::InBack);
    co_await Seconds(kGhostVanishSeconds);
    if (partnerWaits) BurstPartner(partner);
    if (complete) complete();
    ThawBoard();
}

// Up to three little ghosts set out 0.2 s apart, then their targets turn into bombs together.
// Without any target it only waits 0.8 s.
Routine AbilityManager::Haunt(PieceRef ghost, Board* board) {
    std::vector<Board*> targets;
    for (int attempt = 0; attempt < kGhostFlights; ++attempt) {
        Board* target = GetGhostTargetBoard();
        if (!target) continue;
        // Each little ghost stays until the last has had its time.
        const auto flightsLeft = static_cast<float>(kGhostFlights - std::ssize(targets));
        target->IsItemBrusting = true;
        contract::Reserve(*target, Reserver::Ghost);
        targets.push_back(target);
        // If the ghost has gone, its cell serves as the starting point. The target's piece is used
        // unchecked, which relies on GetGhostTargetBoard returning a cell that holds one.
        SceneObject& from = ghost ? ghost->Object() : board->Object();
        SceneObject& to = target->m_item->Object();
        // With three targets the ghosts last 1.4, 1.2 and 1.0 s. They start at 0, 0.2 and 0.4 s,
        // so all end at 1.4 s, just when the waits do: 3 * 0.2 + 0.8.
        m_EffectMgr->GetGhostEffect()->SetInfo(from, to, Distance(from.Position(), to.Position()),
                                               kHauntSeconds + kGhostLaunchSeconds * flightsLeft);
        PlaySound("ghost_sound");
        co_await Seconds(kGhostLaunchSeconds);
    }
    co_await Seconds(kHauntSeconds);

    for (Board* target : targets) {
        // Both marks come off before the test for a piece, so that a target which has lost its
        // piece is released as well.
        target->IsItemBrusting = false;
        contract::Release(*target, Reserver::Ghost);
        if (!target->m_item) continue;
        target->GenItem(ItemType::Bomb, ColorType::Rnd);
        target->Brust({.delay = kGhostFuseSeconds, .sound = true});
        SpreadJam(*target, board->IsJamBoard, kGhostJamSeconds);
    }
}

}  // namespace marzipan
