#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/security_player_prefs.h"
#include "platform/storage/json.h"

namespace marzipan {

/// Hammer, bomb and lightning, in that order.
inline constexpr int kBoosterKinds = 3;

struct GameInfo {
    int currentStage = 1;  // the lowest stage not yet cleared

    MZ_JSON_FIELDS(currentStage)
};

/// What the player owns. Change it through PlayerAssetManager.
struct GameAsset {
    int MyGold = 0;
    int MyStar = 0;
    int MyReservesGold = 0;
    int ExchangesStar = 0;  // the star-exchange level
    std::array<int, kBoosterKinds> MyItemCnt{2, 2, 2};
    std::array<bool, kBoosterKinds> CashItemCover{true, true, true};  // the booster is still locked
    int FreeRewardnowindex = 0;                                       // only carried along

    /// Ignores an index that names no booster, and does not save.
    void SetItemCover(int idx, bool isCover);

    MZ_JSON_FIELDS(MyGold, MyStar, MyReservesGold, ExchangesStar, MyItemCnt, CashItemCover, FreeRewardnowindex)
};

struct GameOption {
    bool GamePlayFirst = true;  // until the first start-up has run to its end
    bool AdsFree = false;
    bool RateRecodeChk = false;  // the rate prompt has been answered
    bool Bg_Snd = true;
    bool Effect_Snd = true;

    MZ_JSON_FIELDS(GamePlayFirst, AdsFree, RateRecodeChk, Bg_Snd, Effect_Snd)
};

/// For each achievement group, the next step to report.
struct GameAchivenment {
    int ClearStageIndex = 0;
    int StarIndex = 0;
    int ComboIndex = 0;
    int ClearPointIndex = 0;
    int BestScore = 0;

    MZ_JSON_FIELDS(ClearStageIndex, StarIndex, ComboIndex, ClearPointIndex, BestScore)
};

/// The player's record of one stage, stored under a key of its own.
struct StageSaveData {
    int m_stageIdx = 0;
    int m_bestScore = 0;
    int m_bestStartCnt = 0;  // stars
    int m_failCnt = 0;       // since the last clear
    int m_totalPlayCnt = 0;
    int m_totalClearCnt = 0;
    int m_totalFailCnt = 0;

    void Save() const;

    /// These return the new total.
    int TotalPlayCntPlus(bool save);
    int TotalClearCntPlus(bool save);
    int TotalFailCntPlus(bool save);

    /// These change, and save, only for a new best.
    void SetBestStarCount(int starCount, bool save);
    void SetBestScore(int bestScore, bool save);

    void SetFailCount(bool isFail, bool save);

    MZ_JSON_FIELDS(m_stageIdx, m_bestScore, m_bestStartCnt, m_failCnt, m_totalPlayCnt, m_totalClearCnt, m_totalFailCnt)
};

/// One entry of the world map's stage list.
struct StageData {
    int stageNum = 0;
    StageSaveData* stageSaveData = nullptr;
    int startCount = 0;  // the stars to show
    bool isOpen = false;
};

/// The player's progress.
struct GameData {
    static constexpr std::string_view sd_key = "SSD_";

    GameInfo gameInfo;
    GameAsset gameAsset;
    GameOption gameOption;
    GameAchivenment gameAchivenment;
    std::map<int, StageSaveData> stageSaveDatas;  // those asked for in this run

    /// Null when there is no usable record.
    static std::unique_ptr<GameData> LoadData();
    /// Saves all but the stage records.
    void SaveData() const;

    /// Never null: a stage without a record gets an empty one. It lives as long as this object.
    StageSaveData* SSD_GetData(int stage);

    bool IsAdFree() const { return gameOption.AdsFree; }

    /// Null when the record is missing, was tampered with or does not parse.
    template <class T>
    static std::unique_ptr<T> LoadFromPlayerPrefs(std::string_view key) {
        const std::string text = SecurityPlayerPrefs::GetString(key, kMissing);
        if (text == kMissing) return nullptr;
        try {
            return std::make_unique<T>(FromJson<T>(text));
        } catch (const JsonError& error) {
            LogUnreadable(key, error);
            return nullptr;
        }
    }

    /// The record reaches the disk at once.
    template <JsonRecord T>
    static void SaveToPlayerPrefs(std::string_view key, const T& record) {
        SecurityPlayerPrefs::SetString(key, ToJson(record));
        SecurityPlayerPrefs::Save();
    }

    MZ_JSON_FIELDS(gameInfo, gameAsset, gameOption, gameAchivenment)

private:
    static constexpr std::string_view kMissing = "-1";

    static void LogUnreadable(std::string_view key, const JsonError& error);
};

/// What a cloud save holds: the progress and every stage record read in this run.
struct GameDataSave {
    std::optional<GameData> gameData;  // absent from a text that is no saved game
    std::vector<StageSaveData> stageSaveDatas;

    GameDataSave() = default;
    explicit GameDataSave(const GameData& data);

    /// Nothing unless every field is there: one left at its default would wipe that part of the progress.
    static std::optional<GameDataSave> ReadComplete(std::string_view json);

    /// Stores all of it in one flush. Does nothing without `gameData`.
    void SavePlayerPrefs() const;

    MZ_JSON_FIELDS(gameData, stageSaveDatas)
};

}  // namespace marzipan
