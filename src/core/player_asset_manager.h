#pragma once

#include <array>
#include <string>

#include "core/game_data.h"

namespace marzipan {

/// Reads and changes what the player owns, saves it, and tells the counters on screen. It keeps nothing itself: the
/// values live in the game manager's progress record. Sums saturate.
class PlayerAssetManager {
public:
    static PlayerAssetManager* const Instance;

    static constexpr int ITEM_IDX_MIN = 0;
    static constexpr int ITEM_IDX_MAX = kBoosterKinds;
    static constexpr int RESERVES_COIN = 100;  // banked for each newly won star
    static constexpr int RESERVES_COIN_MAX = 3000;

    static constexpr int SHOP_AD_COIN = 200;
    static constexpr int HOT_TIME_COIN = 500;
    static constexpr int RESULT_StAR_COIN1 = 5;
    static constexpr int RESULT_StAR_COIN2 = 10;
    static constexpr int RESULT_StAR_COIN3 = 15;
    static constexpr int RESULT_AD_COIN = 150;
    static constexpr int REWARD_BOX_COIN = 5;

    int GetCoin() const;
    std::string GetCoinSting() const;
    bool IsCoin(int compareCoin) const;
    void AddCoin(int addCoin, bool isSave);
    void SubCoin(int subCoin, bool isSave);

    int GetStar() const;
    /// Grey while the stars are too few for an exchange.
    std::string GetStarSting() const;
    bool IsStar(int compareStar) const;
    void AddStar(int addStar, bool isSave);
    void SubStar(int subStar, bool uiUpdate, bool isSave);

    /// The exchange level, and the stars that an exchange costs at that level.
    int GetExchangesStar() const;
    int GetMaxExchangesStar() const;
    bool IsExchangesStar() const;
    void AddExchangesStar(int addExchangesStar, bool uiUpdate);

    /// Boosters. An index that names none gives -1 or false and changes nothing. Every change is saved.
    std::array<int, kBoosterKinds>& GetItemCountList();
    int GetItemCount(int itemIdx) const;
    bool GetItemCount(int itemIdx, int& itemCount) const;
    bool AddItem(int itemIdx, int addItemCount);
    /// There is no floor: ask `IsItem` first.
    bool SubItem(int itemIdx, int subItemCount);
    bool UpdateItem(int itemIdx, int updateItemCount);
    bool IsItem(int itemIdx, int compareCount) const;

    int GetReservesCoin() const;
    /// Grey until the bank is full.
    std::string GetReservesCoinSting() const;
    bool IsMaxReservesCoin() const;
    void AddReservesCoin(int addCoin, bool isSave);
    void SubReservesCoin(int subCoin, bool isSave);
    void UpdateReservesCoin(int updateCoin, bool isSave);
};

}  // namespace marzipan
