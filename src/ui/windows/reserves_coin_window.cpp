/*
 * Shows how much gold the bank holds and sells it once it is full. One reading of the bank on
 * opening decides the amount, the notice and whether the button works, and a press reads the bank
 * again before a purchase starts.
 */
#include "ui/windows/reserves_coin_window.h"

#include <fmt/core.h>

#include "core/player_asset_manager.h"
#include "core/table_data_manager.h"
#include "platform/system/device.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widgets.h"
#include "services/in_app_purchaser.h"

namespace marzipan {

void ReservesCoinWindow::OnInit() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    const bool full = assets.IsMaxReservesCoin();
    const std::string banked = assets.GetReservesCoinSting();
    m_btnLabel->SetText(InAppPurchaser::Instance->LocalePrice(ProductKind::coin_box));
    m_CoinLabel->SetText(
        full ? banked : fmt::format("{} / {}", banked, Device::GroupDigits(PlayerAssetManager::RESERVES_COIN_MAX)));
    m_noticLabel->SetText(Localize(full ? Text::BankFull : Text::BankFilling));
    m_button->SetInteractable(full);
}

void ReservesCoinWindow::ButtonClick() {
    // A press that arrives while the window is closing is dropped, so it can't start a second
    // purchase.
    if (IsClosing()) return;
    Close();
    if (PlayerAssetManager::Instance->IsMaxReservesCoin()) InAppPurchaser::Instance->BuyProduct(ProductKind::coin_box);
}

}  // namespace marzipan
