/*
 * Tracks how far the player is from winning or losing the stage: goals still open, moves left, and
 * the food that feeds some of the goals. A reported piece lowers the rules' count at once and the
 * displayed count later, through a callback; both lists use the same slot numbers. Losing is
 * decided from the bomb flag and the moves left, and a paid continue clears that flag, adds moves
 * and time, and only then lets play resume. Food runs on its own counters, which a move advances
 * and a spawn causes to restart.
 */
#include "engine/mission_manager.h"

#include <algorithm>

#include "abilities/ability_manager.h"
#include "abilities/effects/effect_manager.h"
#include "board/items/collectable_items.h"
#include "board/items/time_bomb_item.h"
#include "core/data/goal_groups.h"
#include "core/data/kinds.h"
#include "core/saturate.h"
#include "core/sound_manager.h"
#include "engine/match_manager.h"
#include "platform/system/random.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr int kVolleySize = 6;
constexpr int kWarningMoves = 5;
constexpr int kContinueMoves = 5;
constexpr float kMoveAddInterval = 0.15f;

constexpr float kBombBlinkSeconds = 0.5f;
constexpr float kBombFuseSeconds = 0.3f;
constexpr float kBombShake = 0.3f;
constexpr float kBombAftermathSeconds = 1;

// After a bomb has gone off, all bombs get more time. Otherwise only those that the new moves would outlast do.
void LengthenFuses(bool bombWentOff) {
    // With a bomb gone off, a count of 3 becomes 8. Otherwise 3 is raised to 5, while 7 stays 7.
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
        auto* bomb = dynamic_cast<TimeBombItem*>(cell->m_item);
        if (!bomb) continue;
        if (bombWentOff) {
            bomb->SetTimeBombCnt(bomb->m_TimeBombCnt() + kContinueMoves);
        } else if (bomb->m_TimeBombCnt() < kContinueMoves) {
            bomb->SetTimeBombCnt(kContinueMoves);
        }
    }
}

}  // namespace

bool MissionManager::IsCounted(MissionType type) const {
    if (type == MissionType::Stele) return true;
    // A null switch means that the type is not counted, so reports of it change nothing.
    const bool* on = GoalSwitch(*m_stage, type);
    return on && *on;
}

// Counts the first open goal of the kind down for the rules, and gives its slot.
std::optional<int> MissionManager::CountDown(MissionKind kind) {
    for (int slot = 0; slot < std::ssize(List_MsInfo_PC); ++slot) {
        MissionInfo& goal = List_MsInfo_PC[slot];
        // Goals already at zero are passed over, so a second goal of the same kind takes the next
        // piece and no count is driven below zero here.
        if (goal.kind != kind || goal.count <= 0) continue;
        --goal.count;
        return slot;
    }
    return std::nullopt;
}

// A stage file may give a goal any count, so the counts stop at the ends of an int.
void MissionManager::AddToDisplay(int slot, int count) {
    int& shown = List_MsInfo_UI[slot].count;
    shown = SaturatedSum(shown, count);
    UI_ThreeMatch::Instance->MissionUpdate(slot, List_MsInfo_UI[slot]);
}

int MissionManager::NextInSequence(int slot) {
    // Gives the current place and stores the next: 0, 1, up to 5, then 0 again. The slot must be
    // below MaxMissionCount, which holds because MissionSetting cuts the goal list to that size.
    return std::exchange(oder_speed[slot], (oder_speed[slot] + 1) % kVolleySize);
}

void MissionManager::MissionApply(SceneObject& target, MissionType type, MissionKind kind) {
    const std::optional<int> slot = IsCounted(type) ? CountDown(kind) : std::nullopt;
    if (!slot) return;
    // Jam has no flying picture, so its display changes at once.
    if (kind == MissionKind::Jam) return AddToDisplay(*slot, -1);
    StartRoutine(UI_ThreeMatch::Instance->GetMissionItemAnim(&target, *slot, kind, NextInSequence(*slot),
                                                             type == MissionType::Food,
                                                             [this, slot] { AddToDisplay(*slot, -1); }));
}

void MissionManager::MissionApply_Stele(SceneObject& target, MissionType, MissionKind kind, int steletype) {
    // Needs no IsCounted test, since that is true for steles anyway.
    const std::optional<int> slot = CountDown(kind);
    if (!slot) return;
    StartRoutine(UI_ThreeMatch::Instance->GetMissionItemAnim_Stele(
        &target, *slot, kind, NextInSequence(*slot), true, steletype, [this, slot] { AddToDisplay(*slot, -1); }));
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    // Unlike CountDown, this also finds a goal that has reached zero, so adding pieces can open it
    // again. Rules and display both rise at once.
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (!IsCounted(type) || goal == List_MsInfo_PC.end()) return;
    goal->count = SaturatedSum(goal->count, cnt);
    AddToDisplay(static_cast<int>(goal - List_MsInfo_PC.begin()), cnt);
}

int MissionManager::GetMissionLeftCnt(MissionType, MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

bool MissionManager::CheckMissionClear() const {
    // Also true for an empty list.
    return std::ranges::all_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count <= 0; });
}

bool MissionManager::CheckMissionFail() {
    // A bomb that has run out fails the stage even with moves left, and is the reason given when
    // both apply.
    if (!IsTimeBombOver && m_stage->limit_Move > 0) return false;
    m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(Action complete) {
    StartRoutine(Co_MissionFailAnimation(std::move(complete)));
}

Routine MissionManager::Co_MissionFailAnimation(Action complete) {
    if (IsTimeBombOver && TimeBombOver) {
        EffectManager& effects = *EffectManager::Instance;
        // Copied before the wait, so the explosion does not need the bomb to find its place.
        const Vector3 position = TimeBombOver->Object().Position();
        effects.SignEffect(TimeBombOver->m_SpriteRender, kBombBlinkSeconds, 1);
        co_await Seconds(kBombFuseSeconds);

        effects.SmokeEffect(position);
        effects.BigBrustEffect(position);
        AbilityManager::Instance->Shake(kBombShake);
        SoundManager::Instance->PlayEffect("timebomb_explode");
        co_await Seconds(kBombAftermathSeconds);
    }
    // Reached with or without an explosion. It is not tested for being empty, as Co_MoveAddCnt
    // does with its own.
    complete();
}

void MissionManager::MoveLimitInit() {
    UI_ThreeMatch::Instance->MoveLimitSetting(m_stage->limit_Move);
}

void MissionManager::MoveLimitApply() {
    if (m_stage->limit_Move <= 0) return;
    UI_ThreeMatch::Instance->MoveLimitSetting(--m_stage->limit_Move);
    // Equality makes the warning sound once on the way down, at the step from 6 to 5.
    if (m_stage->limit_Move == kWarningMoves) UI_ThreeMatch::Instance->MoveWarning();
}

void MissionManager::MoveAddCnt(MoveAddType type, int add, Action complete) {
    m_MoveAddtype = type;
    // Taken before the announcement, so that if the stage ends meanwhile, the callback adds no
    // moves to whatever follows.
    const Life stage = MatchManager::Instance->m_gameField->CurrentLife();
    UI_ThreeMatch::Instance->MoveCountAni(add, [this, stage, add, complete = std::move(complete)] {
        if (!stage.Ended()) StartRoutine(Co_MoveAddCnt(add, complete));
    });
}

Routine MissionManager::Co_MoveAddCnt(int add, Action complete) {
    for (int i = 0; i < add; ++i) {
        // The real count rises together with the display, so five moves take 0.75 s to arrive in
        // full.
        UI_ThreeMatch::Instance->MoveLimitSetting(++m_stage->limit_Move);
        co_await Seconds(kMoveAddInterval);
    }
    m_MoveAddtype = MoveAddType::None;
    if (complete) complete();
}

void MissionManager::ApplyOfBonusTime(int remainmove) {
    // Changes the display only; limit_Move keeps its value.
    UI_ThreeMatch::Instance->MoveLimitSetting(remainmove);
}

void MissionManager::ContinueBonus(GameContinueType continueType) {
    const bool bombWentOff = continueType >= GameContinueType::Bomb_MovePlus;
    // Relies on the order of the enum, three plain offers and then three for bombs:
    // Bomb_MovePlus_Item2 is 5, and 5 % 3 gives 2 pieces.
    const int itemCount = static_cast<int>(continueType) % static_cast<int>(GameContinueType::Bomb_MovePlus);
    const Action resume = [this, bombWentOff, itemCount] {
        // Must be cleared before play resumes, or CheckMissionFail would report the same bomb
        // again.
        IsTimeBombOver = false;
        LengthenFuses(bombWentOff);
        MatchManager* match = MatchManager::Instance;
        match->Continue_BonusItem(itemCount, [match] { match->SetMatchState(MatchState::Playing); });
    };

    // After a bomb the moves are topped up to five: with 2 left, 3 are added; with 8 left the
    // result is -3 and play resumes directly.
    const int moves = bombWentOff ? kContinueMoves - m_stage->limit_Move : kContinueMoves;
    if (moves > 0) {
        MoveAddCnt(MoveAddType::Continue, moves, resume);
    } else {
        resume();
    }
}

void MissionManager::FoodSetting() {
    if (!m_stage->isFoodMission) return;

    for (const MissionInfo& goal : m_stage->missionInfo) {
        if (goal.type == MissionType::Food && IsFood(goal.kind)) List_MsInfo_Food.push_back(goal);
    }
    // Food already lying on the board counts as spawned. The goals must be in the list by now,
    // because each piece lowers its own.
    for (ItemType item : m_stage->items) {
        if (IsFood(item)) CreatFoodItemApply(item);
    }
}

void MissionManager::MissionInterval() {
    if (!m_stage->isFoodMission) return;
    // The restart waits for the next move, and that move already counts: with an interval of 3,
    // food is due after the third move, if the board stays below its maximum.
    if (std::exchange(food_Spawn, false)) {
        food_Interval = 0;
        food_SpawnCnt = 0;
    }
    if (FoodItem::m_Count < m_stage->food_MaxExist) ++food_Interval;
}

bool MissionManager::CreatFoodItem(Board* cell, bool istop) {
    const Stage& stage = *m_stage;
    if (!stage.isFoodMission) return false;
    const bool onSpawnLine = stage.IsOnSpawnLine(stage.foodSpawnLine, stage.foodSpawnLineY, cell->X, cell->Y);
    // The interval is not reset by a spawn, so several pieces may appear in one turn, up to
    // food_SpawnCnt.
    const bool due = FoodItem::m_Count < stage.food_MaxExist && food_Interval >= stage.food_Interval &&
                     food_SpawnCnt < stage.food_SpawnCnt;
    if ((istop && !onSpawnLine) || !due) return false;

    std::vector<MissionKind> wanted;
    for (const MissionInfo& goal : List_MsInfo_Food) {
        // An open goal is entered once, however many pieces it still wants. The list may stay
        // empty, which has to be caught before the pick.
        if (goal.count > 0) wanted.push_back(goal.kind);
    }
    if (wanted.empty()) return false;

    const ItemType food = FoodOfGoal(Random::Pick(wanted));
    cell->GenItem(food, ColorType::None, {.falling = true});
    CreatFoodItemApply(food);
    return true;
}

void MissionManager::CreatFoodItemApply(ItemType food) {
    food_Spawn = true;
    ++food_SpawnCnt;
    const auto goal = std::ranges::find(List_MsInfo_Food, GoalOfFood(food), &MissionInfo::kind);
    if (goal != List_MsInfo_Food.end()) goal->count = SaturatedDifference(goal->count, 1);
}

}  // namespace marzipan
