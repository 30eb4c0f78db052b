// The test mode. It keeps no state: every question looks at the marker folders again.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "platform/system/device.h"
#include "platform/system/log.h"
#include "platform/system/settings.h"
#include "ui/stage_item_manager.h"

namespace marzipan {
namespace {

namespace fs = std::filesystem;

constexpr int kGiftStars = 100;
// From an empty bank this leaves 3000, as `AddReservesCoin` stops at `RESERVES_COIN_MAX`.
constexpr int kGiftReserveCoins = 5000;
constexpr int kAllStars = 3;

/// Nothing unless the folder that the setting names exists.
std::optional<fs::path> Marker(std::string_view setting) {
    const std::string name = Settings::String(setting);
    const std::string downloads = Settings::String("testMode.downloadFolder");
    // The two strings are joined as they are, so one of them has to bring the separator.
    const fs::path folder = (downloads.empty() ? Device::DownloadFolder() : downloads) + name;
    std::error_code error;
    // An empty name would otherwise make the download folder itself the marker. Because of the
    // error code, a folder that cannot be examined counts as absent instead of throwing.
    if (name.empty() || !fs::is_directory(folder, error)) return std::nullopt;
    return folder;
}

/// The digits of a name as one number; 0 if that is none.
int NumberIn(std::string name) {
    // Digits from different places run together: "s1-20" gives 120. Without digits, or with more
    // than an int can hold, `from_chars` leaves the 0 as it is.
    std::erase_if(name, [](char c) { return c < '0' || c > '9'; });
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

/// Nothing when the game may not read the folder.
std::optional<int> HighestNumberedFolder(const fs::path& folder) {
    std::error_code error;
    int highest = 0;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from `error`, so that one entry that cannot be examined is skipped and does
        // not end the walk.
        std::error_code brokenLink;
        if (entry->is_directory(brokenLink)) highest = std::max(highest, NumberIn(entry->path().filename()));
    }
    return error ? std::nullopt : std::optional(highest);
}

void UnlockUpTo(GameData& data, int stage) {
    // For stage 5, stages 1 to 4 get three stars and a best score of 0 in place of what they held.
    // Stage 5 becomes the current one and its record is left alone.
    for (int cleared = 1; cleared < stage; ++cleared) {
        StageSaveData& record = *data.SSD_GetData(cleared);
        record.m_bestScore = 0;
        record.m_bestStartCnt = kAllStars;
        record.Save();
    }
    for (int booster = 0; booster < kBoosterKinds; ++booster) data.gameAsset.SetItemCover(booster, false);
    data.gameInfo.currentStage = stage;
    data.SaveData();
}

}  // namespace

bool GameManager::SandBoxMode() {
    if (!Marker("testMode.sandboxFolder")) return false;
    Log::Info("QZ-SANDBOX");
    return true;
}

bool GameManager::AdTest() {
    if (!SandBoxMode() || !Marker("testMode.testAdsFolder")) return false;
    Log::Info("AdTest");
    return true;
}

bool GameManager::ModeCheck() {
    const std::optional<fs::path> folder = SandBoxMode() ? Marker("testMode.unlockFolder") : std::nullopt;
    if (!folder) return false;
    Log::Info("ModeCheck");
    // The gifts come before the folder is read, so an unreadable one still brings them. Each
    // further call adds them again while the folder exists.
    PlayerAssetManager::Instance->AddStar(kGiftStars, true);
    PlayerAssetManager::Instance->AddReservesCoin(kGiftReserveCoins, true);

    const std::optional<int> asked = HighestNumberedFolder(*folder);
    if (!asked) {
        Log::Warning("No permission to read {}", folder->string());
        return true;
    }
    StageItemManager& list = *StageItemManager::Instance;
    // A folder named 12 unlocks up to stage 12, or up to the last stage if that is lower. Without
    // a numbered folder it is the last stage.
    UnlockUpTo(*m_GameData, *asked > 0 ? std::min(*asked, list.LastStage) : list.LastStage);
    list.Init(true);
    return true;
}

}  // namespace marzipan
