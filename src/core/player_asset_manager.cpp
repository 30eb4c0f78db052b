/*
 * Every change to the player's coins, stars, boosters and reserve coins goes the same way: work
 * out the new value, write it to the progress record through `Store`, save if asked, then refresh
 * what is on screen. The record must be loaded before any of these methods is called, since
 * `Progress` dereferences it. The screens are optional and are skipped while they do not exist.
 * Subtracting checks no balance, so callers that charge a price ask the matching `Is...` method
 * first.
 */
#include "core/player_asset_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/saturate.h"
#include "core/window_manager.h"
#include "platform/system/device.h"
#include "ui/ui_three_match.h"
#include "ui/windows/game_result_window.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

/// By exchange level; the last serves every further one.
constexpr int kStarsPerExchange[] = {5, 7, 15, 30, 70};

// Initialised at compile time and without state of its own, so `Instance` can be used even while
// other globals are being constructed.
constinit PlayerAssetManager manager;

GameAsset& Assets() {
    return Progress().gameAsset;
}

// Without `save` the change is only in memory until a later save writes the whole record.
void Store(int& field, int value, bool save) {
    field = value;
    if (save) Progress().SaveData();
}

void RefreshAssetBar() {
    if (WorldMapUI::Instance) WorldMapUI::Instance->UpdateAssets();
}

// Taking 50 from 30 gives 0, not -20.
int FlooredDifference(int value, int amount) {
    return std::max(0, SaturatedDifference(value, amount));
}

bool IsBooster(int index) {
    return index >= PlayerAssetManager::ITEM_IDX_MIN && index < PlayerAssetManager::ITEM_IDX_MAX;
}

// The colour marks become part of the text: 12 stars where 15 are needed give "[A0A0A0]12[-]". The
// result is for labels that understand them, not for reading a number back.
std::string GreyUnless(bool isEnough, int value) {
    const std::string text = Device::GroupDigits(value);
    return isEnough ? text : "[A0A0A0]" + text + "[-]";
}

}  // namespace

constinit PlayerAssetManager* const PlayerAssetManager::Instance = &manager;

int PlayerAssetManager::GetCoin() const {
    return Assets().MyGold;
}

std::string PlayerAssetManager::GetCoinSting() const {
    return Device::GroupDigits(GetCoin());
}

bool PlayerAssetManager::IsCoin(int compareCoin) const {
    return GetCoin() >= compareCoin;
}

void PlayerAssetManager::AddCoin(int addCoin, bool isSave) {
    Store(Assets().MyGold, SaturatedSum(GetCoin(), addCoin), isSave);
    // The map gets the amount added, not the new total, and only while it is the current screen. A
    // map that exists behind another screen just has its counters refreshed.
    if (WorldMapUI::Instance && GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) {
        WorldMapUI::Instance->GoldSetting(addCoin);
    } else {
        RefreshAssetBar();
    }
}

void PlayerAssetManager::SubCoin(int subCoin, bool isSave) {
    Store(Assets().MyGold, FlooredDifference(GetCoin(), subCoin), isSave);
    RefreshAssetBar();
}

int PlayerAssetManager::GetStar() const {
    return Assets().MyStar;
}

std::string PlayerAssetManager::GetStarSting() const {
    return GreyUnless(IsExchangesStar(), GetStar());
}

bool PlayerAssetManager::IsStar(int compareStar) const {
    return GetStar() >= compareStar;
}

void PlayerAssetManager::AddStar(int addStar, bool isSave) {
    Store(Assets().MyStar, SaturatedSum(GetStar(), addStar), isSave);
    RefreshAssetBar();
}

// With `uiUpdate` false the counters keep showing the old number until something else refreshes
// them.
void PlayerAssetManager::SubStar(int subStar, bool uiUpdate, bool isSave) {
    Store(Assets().MyStar, FlooredDifference(GetStar(), subStar), isSave);
    if (uiUpdate) RefreshAssetBar();
}

int PlayerAssetManager::GetExchangesStar() const {
    return Assets().ExchangesStar;
}

int PlayerAssetManager::GetMaxExchangesStar() const {
    constexpr int kLastLevel = std::size(kStarsPerExchange) - 1;
    const int level = GetExchangesStar();
    // Level 0 costs 5 stars and level 2 costs 15. Level 4 and any above it cost 70, and so does a
    // negative level, which would otherwise index before the table.
    return kStarsPerExchange[level < 0 ? kLastLevel : std::min(level, kLastLevel)];
}

bool PlayerAssetManager::IsExchangesStar() const {
    return IsStar(GetMaxExchangesStar());
}

void PlayerAssetManager::AddExchangesStar(int addExchangesStar, bool uiUpdate) {
    Store(Assets().ExchangesStar, SaturatedSum(GetExchangesStar(), addExchangesStar), /*save=*/true);
    if (uiUpdate) RefreshAssetBar();
}

// This refers into the progress record itself. Writing through it neither saves nor updates the
// stage screen, and the reference dies when `GameDataLoad` replaces the record.
std::array<int, kBoosterKinds>& PlayerAssetManager::GetItemCountList() {
    return Assets().MyItemCnt;
}

int PlayerAssetManager::GetItemCount(int itemIdx) const {
    return IsBooster(itemIdx) ? Assets().MyItemCnt[itemIdx] : -1;
}

bool PlayerAssetManager::GetItemCount(int itemIdx, int& itemCount) const {
    // A wrong index gives a count of 0 here, where the other overload gives -1.
    itemCount = IsBooster(itemIdx) ? GetItemCount(itemIdx) : 0;
    return IsBooster(itemIdx);
}

bool PlayerAssetManager::AddItem(int itemIdx, int addItemCount) {
    // For a wrong index the sum starts from -1 and means nothing, but `UpdateItem` rejects the
    // index before storing it.
    return UpdateItem(itemIdx, SaturatedSum(GetItemCount(itemIdx), addItemCount));
}

bool PlayerAssetManager::SubItem(int itemIdx, int subItemCount) {
    return UpdateItem(itemIdx, SaturatedDifference(GetItemCount(itemIdx), subItemCount));
}

// `AddItem` and `SubItem` end here too, so the index check, the save and the refresh of the stage
// screen's booster are in one place.
bool PlayerAssetManager::UpdateItem(int itemIdx, int updateItemCount) {
    if (!IsBooster(itemIdx)) return false;
    Store(Assets().MyItemCnt[itemIdx], updateItemCount, /*save=*/true);
    if (UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->CashItemUpdate(itemIdx);
    return true;
}

bool PlayerAssetManager::IsItem(int itemIdx, int compareCount) const {
    return IsBooster(itemIdx) && GetItemCount(itemIdx) >= compareCount;
}

int PlayerAssetManager::GetReservesCoin() const {
    return Assets().MyReservesGold;
}

std::string PlayerAssetManager::GetReservesCoinSting() const {
    return GreyUnless(IsMaxReservesCoin(), GetReservesCoin());
}

bool PlayerAssetManager::IsMaxReservesCoin() const {
    return GetReservesCoin() >= RESERVES_COIN_MAX;
}

void PlayerAssetManager::AddReservesCoin(int addCoin, bool isSave) {
    // The bank stops at its limit: 2950 and 100 more give 3000, and the remaining 50 are lost.
    Store(Assets().MyReservesGold, std::min(SaturatedSum(GetReservesCoin(), addCoin), RESERVES_COIN_MAX), isSave);
    RefreshAssetBar();
}

void PlayerAssetManager::SubReservesCoin(int subCoin, bool isSave) {
    Store(Assets().MyReservesGold, FlooredDifference(GetReservesCoin(), subCoin), isSave);
    RefreshAssetBar();
}

// Sets the bank to `updateCoin` rather than adding it, with the same upper limit.
void PlayerAssetManager::UpdateReservesCoin(int updateCoin, bool isSave) {
    Store(Assets().MyReservesGold, std::min(updateCoin, RESERVES_COIN_MAX), isSave);
    RefreshAssetBar();
    const WindowManager* windows = WindowManager::Instance;
    // The window is fetched only once it is known to be active, because the result is used without
    // a null check.
    if (windows && windows->IsActive(WindowIds::game_result_window)) {
        windows->GetWindow<GameResultWindow>(WindowIds::game_result_window)->UpdateReservesCoin();
    }
}

}  // namespace marzipan
