/*
 * Gives each product kind its name and sprite, and fills the store's sheet with them before
 * opening it. The answer comes through the sheet's closing, so the back key counts as a refusal.
 */
#include "ui/stand_ins/store_sheet.h"

#include <fmt/core.h>

#include "core/table_data_manager.h"
#include "platform/widgets/widgets.h"

namespace marzipan {
namespace {

Text ProductName(ProductKind kind) {
    // The single products are tested first, so the comparison by enum order below cannot claim
    // them.
    if (kind == ProductKind::free_ads) return Text::AdFreeTitle;
    if (kind == ProductKind::coin_box) return Text::ProductBank;
    return kind >= ProductKind::pack_1 ? Text::ProductPack : Text::Gold;
}

}  // namespace

std::string ProductPicture(ProductKind kind) {
    if (kind == ProductKind::free_ads) return "no_ads";
    if (kind == ProductKind::coin_box) return "piggy_bank";
    // Packs are counted from gold_6: the kind right after it gives "pack_01". Up to gold_6 the
    // enum's own value is the number, so 3 gives "gold_03".
    const int number = static_cast<int>(kind), pack = number - static_cast<int>(ProductKind::gold_6);
    return pack > 0 ? fmt::format("pack_{:02}", pack) : fmt::format("gold_{:02}", number);
}

void StoreSheet::Ask(const StoreProduct& product, std::function<void(bool)> answer) {
    const ProductKind kind = InAppPurchaser::GetProductKind(product.id);
    m_picture->SetSpriteName(ProductPicture(kind));
    m_name->SetText(Localize(ProductName(kind)));
    m_price->SetText(product.localizedPriceString);
    Open(std::move(answer));
}

}  // namespace marzipan
