#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/data/table_rows.h"
#include "platform/scene/component.h"

namespace marzipan {

class UILabel;

/// One offer in the shop's list.
class ShopItem : public Component {
public:
    UILabel* payLabel = nullptr;
    /// The amounts of gold and of each booster; any may be null.
    UILabel* coinLabel = nullptr;
    std::array<UILabel*, 3> itemLabels{};
    /// The sale mark and the two badges.
    SceneObject* shopsale = nullptr;
    SceneObject* mostpopular = nullptr;
    SceneObject* bestvalue = nullptr;

    /// The position in the shop table that the entry was laid out for.
    int itemindex = 0;
    /// The kind of offer that its pictures show.
    int saletype = 0;
    /// It shows nothing of its row but the price.
    bool isNoShopItem = false;

    void Init(const ShopList& list);
    void ItemSettting(bool isSale);
    void BuyCoinClick();

private:
    std::optional<ShopList> shopList;
};

/// The shop's entry that removes the advertisements.
class Restore : public Component {
public:
    UILabel* pricetxt = nullptr;
    /// The position of its row in the shop table.
    int itemindex = 0;

    void Init(int index) { itemindex = index; }
    /// Shows the store's price, or `pay` for a row that is no product.
    void PaySetting(const std::string& pay);
    void BuyCoinClick();
};

}  // namespace marzipan
