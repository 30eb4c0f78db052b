/*
 * Fills an offer with its texts and local price, and starts the purchase on a click. The window
 * closes as soon as `BuyProduct` returns, whatever came of it.
 */
#include "ui/windows/ad_remove_window.h"

#include "core/table_data_manager.h"
#include "platform/widgets/widgets.h"
#include "services/in_app_purchaser.h"

namespace marzipan {

void AdRemoveWindow::OnInit() {
    m_title->SetText(Localize(Text::AdFreeTitle));
    m_adFreeInfo->SetText(Localize(Text::AdFreeInfo));
    m_btnLabel->SetText(InAppPurchaser::Instance->LocalePrice(ProductKind::free_ads));
}

void AdRemoveWindow::okbtnclick() {
    InAppPurchaser::Instance->BuyProduct(ProductKind::free_ads);
    Close();
}

}  // namespace marzipan
