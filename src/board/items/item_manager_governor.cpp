// The spawn governor: the part of ItemManager that rations obstacles and keys. The stage sets four limits for each
// kind, and the governor keeps three counters of it. A spawn is granted (`Grant`) only on the kind's spawn lines,
// which a spawner of the kind itself ignores; while fewer than `MaxExist` are on the board; not within `Interval`
// moves of the last move that spawned one; and, once `MinExist` are on the board, while this move has spawned fewer
// than `SpawnCnt`. Time bombs, mysteries, chameleons and keys also wait out the bonus time, and keys need a bottle. A
// grant counts at once, so the caller must make the piece. After each move that stands (`CountMove`), a move that
// spawned the kind starts its interval again, and every move adds one to it.

#include "board/items/collectable_items.h"
#include "board/items/item_manager.h"
#include "board/items/normal_item.h"
#include "board/items/time_bomb_item.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

/// Where the stage keeps its limits for one kind, and the governor its counters.
struct Ration {
    Stage::SpawnLine Stage::*columns, Stage::*rows;
    int Stage::*minExist, Stage::*maxExist, Stage::*minInterval, Stage::*maxPerMove;
    int ItemManager::*interval, ItemManager::*spawnCount;
    bool ItemManager::*spawned;
    const int* onBoard;
    bool inBonusTime;

    bool Grant(ItemManager& governor, const Board& cell, bool needsSpawnLine) const {
        const Stage& stage = *governor.MatchMgr->m_CSD;
        if (needsSpawnLine && !stage.IsOnSpawnLine(stage.*columns, stage.*rows, cell.X, cell.Y)) return false;
        if (*onBoard >= stage.*maxExist || governor.*interval < stage.*minInterval) return false;
        if (*onBoard >= stage.*minExist && governor.*spawnCount >= stage.*maxPerMove) return false;
        if (!inBonusTime && governor.MatchMgr->m_MatchState == MatchState::BonusTime) return false;
        CountSpawn(governor);
        return true;
    }

    void CountSpawn(ItemManager& governor) const {
        governor.*spawned = true;
        ++(governor.*spawnCount);
    }

    void CountMove(ItemManager& governor) const {
        if (std::exchange(governor.*spawned, false)) governor.*interval = governor.*spawnCount = 0;
        ++(governor.*interval);
    }
};

// The names of a kind's fields differ only in the kind.
#define MZ_RATION(Kind, bonusTime)                                                                           \
    Ration {                                                                                                 \
        &Stage::Kind##SpawnLine, &Stage::Kind##SpawnLineY, &Stage::Kind##_MinExist, &Stage::Kind##_MaxExist, \
            &Stage::Kind##_Interval, &Stage::Kind##_SpawnCnt, &ItemManager::Kind##_Interval,                 \
            &ItemManager::Kind##_SpawnCnt, &ItemManager::Kind##_Create, &Kind##Item::m_Count, bonusTime      \
    }

constexpr bool kAlsoInBonusTime = true, kNotInBonusTime = false;
constexpr Ration kSpiral = MZ_RATION(Spiral, kAlsoInBonusTime);
constexpr Ration kDonut = MZ_RATION(Donut, kAlsoInBonusTime);
constexpr Ration kTimeBomb = MZ_RATION(TimeBomb, kNotInBonusTime);
constexpr Ration kMystery = MZ_RATION(Mystery, kNotInBonusTime);
constexpr Ration kChameleon = MZ_RATION(Chameleon, kNotInBonusTime);
constexpr Ration kKey = MZ_RATION(Key, kNotInBonusTime);

#undef MZ_RATION

}  // namespace

// clang-format off
bool ItemManager::IsCreateSpiral(Board* bd, bool istop) { return kSpiral.Grant(*this, *bd, istop); }
bool ItemManager::IsCreateDonut(Board* bd) { return kDonut.Grant(*this, *bd, true); }
bool ItemManager::IsCreateTimeBomb(Board* bd, bool istop) { return kTimeBomb.Grant(*this, *bd, istop); }
bool ItemManager::IsCreateMystery(Board* bd) { return kMystery.Grant(*this, *bd, true); }
bool ItemManager::IsCreateChameleon(Board* bd) { return kChameleon.Grant(*this, *bd, true); }
bool ItemManager::IsCreateKey(Board* bd, bool istop) {
    return !Board::ListBottlePanel.empty() && kKey.Grant(*this, *bd, istop);
}

void ItemManager::Spiral_IntervalApply() { kSpiral.CountMove(*this); }
void ItemManager::Donut_IntervalApply() { kDonut.CountMove(*this); }
void ItemManager::TimeBomb_IntervalApply() { kTimeBomb.CountMove(*this); }
void ItemManager::Mystery_IntervalApply() { kMystery.CountMove(*this); }
void ItemManager::Chameleon_IntervalApply() { kChameleon.CountMove(*this); }
void ItemManager::Key_IntervalApply() { kKey.CountMove(*this); }

void ItemManager::Spiral_ItemCreateApply() { kSpiral.CountSpawn(*this); }
void ItemManager::Donut_ItemCreateApply() { kDonut.CountSpawn(*this); }
void ItemManager::TimeBomb_ItemCreateApply() { kTimeBomb.CountSpawn(*this); }
void ItemManager::Mystery_ItemCreateApply() { kMystery.CountSpawn(*this); }
void ItemManager::Chameleon_ItemCreateApply() { kChameleon.CountSpawn(*this); }
void ItemManager::Key_ItemCreateApply() { kKey.CountSpawn(*this); }
// clang-format on

}  // namespace marzipan
