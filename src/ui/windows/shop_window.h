#pragma once

#include <array>
#include <vector>

#include "core/base_window.h"
#include "core/data/table_rows.h"
#include "core/game_data.h"

namespace marzipan {

class UIGrid;
class UILabel;
class UIScrollView;

/// The shop: a scrolling list of the shop table's offers, under the player's gold and boosters.
class ShopWindow : public BackBaseWindow {
public:
    /// The table's sale types.
    enum SaleType { kGold, kPack, kFreeGold, kAdFree };

    UIScrollView* m_scrollView = nullptr;
    /// Its children are a `Restore`, and then `ShopItem`s for the free gold, the packs and the gold.
    UIGrid* m_grid = nullptr;
    UILabel* m_titleTxt = nullptr;
    UILabel* m_nowGold = nullptr;
    UILabel* m_freeCoinTime = nullptr;
    std::array<UILabel*, kBoosterKinds> m_itemCountLabels{};

    static std::vector<ShopList> GetShopList(int saletype);
    /// Fills the entries from the table. Those that it has no row for are hidden.
    void GridSetting();
    void ShopPopSetting() { GridSetting(); }
    /// Takes the ad-free entry away once it has been bought.
    void RestoreSetting();

    /// Gives the player the gold, and counts it up.
    void GoldSetting(int rewardmoney);
    void UpdateItemCount();

    void freecoinclick();
    void ExitClick() { Close(); }

    void Awake() override;
    void OnInit() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void BackButtonClick() override { Close(); }

private:
    void Rearrange();
    void VideoRewardResultSetting();
    void AdsRewardResult();
    void AddMyGold(int before, int added);
    Routine CO_CoinAni(int nowCoin, int addCoin);
    void ShowGoldAtRest();

    std::array<int, kBoosterKinds> m_itemCounts{};
    float m_defultFontSize = 0;
    RoutineId m_coinAni = RoutineId::None;
};

}  // namespace marzipan
