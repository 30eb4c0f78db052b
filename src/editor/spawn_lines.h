/*
 * Pairs, for each kind, the two `Stage` members that hold its spawn lines, so that code can index
 * the table rather than branch on the kind. Entries hold member pointers, not data, so one table
 * serves every stage.
 */
#pragma once

#include "core/data/stage.h"

namespace marzipan {

/// Where a stage keeps one kind's spawn lines.
struct SpawnLineFields {
    Stage::SpawnLine Stage::*byColumn;
    Stage::SpawnLine Stage::*byRow;
};

/// By `TOGGLE_TYPE`.
inline constexpr SpawnLineFields kSpawnLineFields[] = {
    {&Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},     {&Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {&Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},       {&Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {&Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},   {&Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {&Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY}, {&Stage::KeySpawnLine, &Stage::KeySpawnLineY},
};

}  // namespace marzipan
