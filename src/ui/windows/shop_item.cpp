/*
 * Fills the shop's entries from rows of the shop table and starts their purchases. ShopItem keeps
 * a copy of its row, so ItemSettting can redraw amounts, price and badges when a sale begins or
 * ends, while Restore finds its row by position each time. A product kind of 0 marks a row that
 * the store doesn't sell: it shows the text it was given as its price.
 */
#include "ui/windows/shop_item.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "platform/system/device.h"
#include "platform/widgets/widgets.h"
#include "services/in_app_purchaser.h"

namespace marzipan {
namespace {

constexpr int kMostPopular = 1, kBestValue = 2;

const ShopList* RowAt(int position) {
    const std::vector<ShopList>& rows = TableDataManager::Instance->m_ShopList;
    return position >= 0 && position < std::ssize(rows) ? &rows[position] : nullptr;
}

std::string PriceOf(const ShopList* row, const std::string& otherwise) {
    if (!row || row->productkind == 0) return otherwise;
    return InAppPurchaser::Instance->LocalePrice(static_cast<ProductKind>(row->productkind));
}

void Buy(const ShopList& row) {
    if (row.productkind != 0) InAppPurchaser::Instance->BuyProduct(static_cast<ProductKind>(row.productkind));
}

/// Returns whether it shows a sale.
bool ShowAmount(UILabel* label, int usual, int onSale, bool isSale) {
    if (!label) return false;
    // A sale amount of 0 means that this amount has no sale, even while one is on. A usual 100
    // with 150 on sale reads "x[s]100[/s] -> 150".
    if (isSale && onSale != 0) {
        label->SetText(fmt::format("x[s]{}[/s] -> {}", Device::GroupDigits(usual), Device::GroupDigits(onSale)));
        return true;
    }
    if (usual != 0) label->SetText("x" + Device::GroupDigits(usual));
    return false;
}

}  // namespace

void ShopItem::Init(const ShopList& list) {
    shopList = list;
    isNoShopItem ? payLabel->SetText(list.price) : ItemSettting(TimeManager::Instance->IsHotTime());
}

void ShopItem::ItemSettting(bool isSale) {
    if (!shopList || isNoShopItem) return;
    const ShopList& row = *shopList;

    bool onSale = ShowAmount(coinLabel, row.gold, row.salegold, isSale);
    // The |= still calls ShowAmount when a sale has been found already. A short-circuiting ||
    // would leave the remaining labels unfilled.
    onSale |= ShowAmount(itemLabels[0], row.item1, row.saleitem1, isSale);
    onSale |= ShowAmount(itemLabels[1], row.item2, row.saleitem2, isSale);
    onSale |= ShowAmount(itemLabels[2], row.item3, row.saleitem3, isSale);

    payLabel->SetText(PriceOf(&row, row.price));
    shopsale->SetActive(onSale);
    // The sale mark takes precedence, so a badge shows only on an entry without a sale.
    mostpopular->SetActive(!onSale && row.display == kMostPopular);
    bestvalue->SetActive(!onSale && row.display == kBestValue);
}

void ShopItem::BuyCoinClick() {
    SoundManager::Instance->PlayEffect("button_click");
    if (shopList && RowAt(itemindex)) Buy(*shopList);
}

void Restore::PaySetting(const std::string& pay) {
    pricetxt->SetText(PriceOf(RowAt(itemindex), pay));
}

void Restore::BuyCoinClick() {
    if (const ShopList* row = RowAt(itemindex)) Buy(*row);
}

}  // namespace marzipan
