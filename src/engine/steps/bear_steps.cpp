/*
 * Moves the jelly bears along their drop path and brings in new ones, as two steps of a pass. A
 * jump changes the board at once and lets the pictures catch up, while spawning waits for its
 * interval and then fills start cells in random order. Each bear in motion holds an action from
 * BeginAnimation and calls it when the motion ends, so a step stays current until its last bear is
 * done. The cells involved then ask for a matching check, which makes the mission step start
 * another pass.
 */
#include <algorithm>

#include "abilities/effects/effect_manager.h"
#include "board/items/creature_items.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "engine/steps/obstacle_steps.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr Vector3 kJumpLift{0, 0, -0.3f};
constexpr float kJumpSeconds = 0.5f;
constexpr float kSpawnSeconds = 0.5f;

// False in a stage without a bear goal, so there the goal never stops the bears.
bool IsBearGoalMet(const MissionManager& missions) {
    return missions.m_stage->isBearMission && missions.GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
}

// This counts for no goal.
void TurnPlain(Board& cell) {
    cell.GenItem(ItemType::Normal, cell.m_item->m_Color);
    SoundManager::Instance->PlayEffect("bear_goal");
}

void Slide(Sequence& sequence, SceneObject& piece, const Board& to, Ease ease) {
    sequence.Insert(0, Tweens::MoveX(piece, to.GetBoardPos().x, kJumpSeconds).SetEase(ease))
        .Insert(0, Tweens::MoveY(piece, to.GetBoardPos().y, kJumpSeconds).SetEase(ease));
}

}  // namespace

void BearJumpStep::Step_Play() {
    if (JellyBearItem::m_Count <= 0) return;
    if (IsBearGoalMet(*MissionMgr)) return ReplaceBear();

    // A bear may land in a cell that is still to be looked at.
    std::vector<const Item*> jumped;
    // Each jump changes the board before the next cell is looked at. Of two stacked bears, the
    // upper one is blocked if it comes first in the list, but can follow if the lower one has
    // already jumped.
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (!cell->Holds(ItemType::JellyBear) || !cell->IsPanelItemDrop()) continue;
        if (std::ranges::count(jumped, cell->m_item) > 0) continue;

        Board* target = cell->GetDropBoard();
        // With nowhere to drop to, or in a warp-out cell, the bear ends its road and becomes a
        // plain piece of the same colour. On a conveyer belt it stays a bear.
        if (!target || cell->IsWarpOutBoard) {
            if (!cell->GetConveyerBeltPanel()) TurnPlain(*cell);
        } else if (target->m_item && target->IsPanelItemDrop() && !target->Holds(ItemType::JellyBear)) {
            jumped.push_back(cell->m_item);
            JellyBearJump(*cell, *target, BeginAnimation());
        }
    }
}

void BearJumpStep::JellyBearJump(Board& cell, Board& target, Action done) {
    SoundManager::Instance->PlayEffect("bear_jump");
    // Bound before the swap, these references keep naming the same pieces: afterwards the bear
    // belongs to the target and the other piece to the cell.
    Item& bear = *cell.m_item;
    Item& other = *target.m_item;
    std::swap(cell.m_item, target.m_item);
    std::swap(bear.m_Board, other.m_Board);

    SceneObject& body = bear.Object();
    body.SetPosition(body.Position() + kJumpLift);
    // It crouches, stretches in the air, and lands.
    Sequence jump(*MatchManager::Instance->m_gameField);
    // The three height changes take 0.1 + 0.3 + 0.1 = 0.5 seconds, the length of the slides, so
    // the bear regains its full height just as it arrives.
    jump.Append(Tweens::ScaleY(body, 0.8f, 0.1f).SetEase(Ease::InQuart))
        .Append(Tweens::ScaleY(body, 1.1f, 0.3f).SetEase(Ease::OutQuart))
        .Append(Tweens::ScaleY(body, 1, 0.1f).SetEase(Ease::InQuart))
        .Insert(0.1f, Tweens::ScaleX(body, 0.9f, 0.1f).SetEase(Ease::OutQuart))
        .Insert(0.4f, Tweens::ScaleX(body, 1, 0.1f).SetEase(Ease::OutQuart));
    Slide(jump, other.Object(), cell, Ease::OutQuart);
    Slide(jump, body, target, Ease::InOutBack);
    jump.OnComplete([&cell, &target, done = std::move(done)] {
        // Both cells have a new piece, so either may now complete a shape. The check is requested
        // before done, because the step may end once no animation is left.
        for (Board* landed : {&cell, &target}) {
            landed->IsMatchingCheck = true;
            if (landed->m_item) landed->m_item->ResetPosition();
        }
        done();
    });
}

// Begins no animation, so the step goes on at its next Step_Process.
void BearJumpStep::ReplaceBear() {
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
        if (!cell->Holds(ItemType::JellyBear)) continue;
        TurnPlain(*cell);
        EffectManager::Instance->ItemChangeEffect(cell->GetBoardPos());
    }
}

void BearSpawnStep::Step_Init() {
    AnimatedStep::Step_Init();
    Bear_Interval = 0;
}

void BearSpawnStep::Step_Play() {
    const Stage& stage = *MatchMgr->m_CSD;
    // The interval counts only passes in which bears are wanted, as the increment is skipped
    // otherwise. With an interval of 3, two such passes go straight on and the third spawns.
    if (!WantsBears() || ++Bear_Interval < stage.Bear_Interval) return SpecialItemStep_After();
    // Starts over even if no start cell turns out to be usable, so the next try waits for a whole
    // interval.
    Bear_Interval = 0;

    // A special piece makes way only when the other start cells are not enough.
    const int batch = std::min(std::max(stage.Bear_SpawnCnt, 1), stage.Bear_MaxExist - JellyBearItem::m_Count);
    // The batch is at least one, since WantsBears has found room below the maximum. With a spawn
    // count of 0, a maximum of 5 and 3 bears present, it is min(1, 2) = 1.
    const int missing = SpawnBears(batch, true);
    SpawnBears(missing, false);
}

bool BearSpawnStep::WantsBears() const {
    return !Board::ListBearStartPanel.empty() && !IsBearGoalMet(*MissionMgr) &&
           JellyBearItem::m_Count < MatchMgr->m_CSD->Bear_MaxExist;
}

// Returns how many of them found no cell.
int BearSpawnStep::SpawnBears(int count, bool spareSpecials) {
    if (count <= 0) return 0;
    std::vector<Panel*> starts = GetStartBoards();
    Random::Shuffle(starts);
    for (Panel* start : starts) {
        Board& cell = *start->m_Board;
        if (cell.Holds(ItemType::JellyBear) || (spareSpecials && cell.m_item->IsSpecialItem())) continue;
        cell.GenItem(ItemType::JellyBear, Board::IsTutorialSeed ? Board::TakeSeedColor() : ColorType::Rnd);
        JellyBearSpawn(*start, BeginAnimation());
        if (--count == 0) break;
    }
    // Asked for 3 with two usable cells, this returns 1, which the second call then tries to place
    // on special pieces.
    return count;
}

std::vector<Panel*> BearSpawnStep::GetStartBoards() {
    std::vector<Panel*> starts = Board::ListBearStartPanel;
    // SpawnBears reads the piece of every start that it gets, so starts without one must be
    // dropped here. The list is a copy, which leaves the shared one untouched by this and by the
    // shuffle.
    std::erase_if(starts, [](const Panel* start) { return !start->m_Board->IsItemExist(); });
    return starts;
}

void BearSpawnStep::JellyBearSpawn(Panel& start, Action done) {
    SoundManager::Instance->PlayEffect("bear_jump");
    start.PlaySpriteAni();

    Board& cell = *start.m_Board;
    SceneObject& bear = cell.m_item->Object();
    Tweens::Kill(bear);  // the usual pop of a new piece
    bear.SetLocalScale(0);
    Tweens::Scale(bear, 1, kSpawnSeconds)
        .SetEase(Ease::OutBack)
        .OwnedBy(*MatchManager::Instance->m_gameField)
        .OnComplete([&cell, done = std::move(done)] {
            cell.IsMatchingCheck = true;
            done();
        });
}

}  // namespace marzipan
