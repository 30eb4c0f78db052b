/*
 * Keeps the player's progress in the secured preferences, with the general record under one key
 * and each stage's record under its own. SSD_GetData reads stage records on first use and keeps
 * them in memory, where the counters and bests change them and save on request. GameDataSave
 * gathers both kinds into one cloud text and writes them back.
 */
#include "core/game_data.h"

#include "core/debug.h"
#include "core/saturate.h"

namespace marzipan {
namespace {

constexpr std::string_view kGameDataKey = "GameData";

std::string StageKey(int stage) {
    return fmt::format("{}{}", GameData::sd_key, stage);
}

// `field` must belong to `record`, or the save would not contain the new value.
int Change(StageSaveData& record, int& field, int value, bool save) {
    field = value;
    if (save) record.Save();
    return field;
}

}  // namespace

void GameAsset::SetItemCover(int idx, bool isCover) {
    if (idx >= 0 && idx < kBoosterKinds) CashItemCover[idx] = isCover;
}

void StageSaveData::Save() const {
    // The key comes from m_stageIdx, so a record must have its index before it is saved;
    // SSD_GetData sees to that.
    GameData::SaveToPlayerPrefs(StageKey(m_stageIdx), *this);
}

int StageSaveData::TotalPlayCntPlus(bool save) {
    return Change(*this, m_totalPlayCnt, SaturatedSum(m_totalPlayCnt, 1), save);
}

int StageSaveData::TotalClearCntPlus(bool save) {
    return Change(*this, m_totalClearCnt, SaturatedSum(m_totalClearCnt, 1), save);
}

int StageSaveData::TotalFailCntPlus(bool save) {
    return Change(*this, m_totalFailCnt, SaturatedSum(m_totalFailCnt, 1), save);
}

void StageSaveData::SetBestStarCount(int starCount, bool save) {
    if (starCount > m_bestStartCnt) Change(*this, m_bestStartCnt, starCount, save);
}

void StageSaveData::SetBestScore(int bestScore, bool save) {
    if (bestScore > m_bestScore) Change(*this, m_bestScore, bestScore, save);
}

void StageSaveData::SetFailCount(bool isFail, bool save) {
    // Two failures and then a clear give 1, 2 and 0.
    Change(*this, m_failCnt, isFail ? SaturatedSum(m_failCnt, 1) : 0, save);
}

std::unique_ptr<GameData> GameData::LoadData() {
    return LoadFromPlayerPrefs<GameData>(kGameDataKey);
}

void GameData::SaveData() const {
    SaveToPlayerPrefs(kGameDataKey, *this);
}

StageSaveData* GameData::SSD_GetData(int stage) {
    // The preferences are read only for a new entry, so a later call cannot overwrite unsaved
    // changes. Map entries stay in place when others are added, which keeps earlier pointers
    // valid.
    const auto [entry, isNew] = stageSaveDatas.try_emplace(stage);
    StageSaveData& record = entry->second;
    if (isNew) {
        if (const auto stored = LoadFromPlayerPrefs<StageSaveData>(StageKey(stage))) record = *stored;
        // Set after the copy, which replaces the whole record, so that index and key agree
        // whatever was stored.
        record.m_stageIdx = stage;
    }
    return &record;
}

void GameData::LogUnreadable(std::string_view key, const JsonError& error) {
    Util::Debug::Log(fmt::format("error Load Data {} {}", key, error.what()));
}

GameDataSave::GameDataSave(const GameData& data) : gameData(data) {
    for (const auto& [stage, record] : data.stageSaveDatas) stageSaveDatas.push_back(record);
}

std::optional<GameDataSave> GameDataSave::ReadComplete(std::string_view json) {
    if (json.empty()) return std::nullopt;
    try {
        GameDataSave save;
        JsonReader(json, JsonReader::Fields::Required).Read(save);
        // Text that parses is still refused without game data or with a current stage below 1, as
        // stages count from 1.
        if (save.gameData && save.gameData->gameInfo.currentStage >= 1) return save;
    } catch (const JsonError& error) {
        Log::Warning("The cloud save is damaged: {}", error.what());
    }
    return std::nullopt;
}

void GameDataSave::SavePlayerPrefs() const {
    if (!gameData) return;
    // One flush, so that an interruption cannot leave half of one game and half of another.
    for (const StageSaveData& record : stageSaveDatas) {
        SecurityPlayerPrefs::SetString(StageKey(record.m_stageIdx), ToJson(record));
    }
    // This must come last: the loop only sets strings, and the save in here flushes them together
    // with the progress.
    gameData->SaveData();
}

}  // namespace marzipan
