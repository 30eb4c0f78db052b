/*
 * Sells the pack chosen by SetItem, which must run before itembuy because it sets both the booster
 * and the price to charge. Touches on the board are off while the window is enabled in a stage. A
 * purchase takes the gold, adds the items and logs the use; too little gold opens the shop
 * instead.
 */
#include "ui/windows/item_buy_window.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/widgets/widgets.h"
#include "services/firebase_manager.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

// Booster 0 has its price in row 4, booster 2 in row 6.
constexpr int kFirstBoosterPriceRow = 4;

}  // namespace

void ItemBuyWindow::SetItem(int itemkind) {
    m_itemkind = itemkind;
    m_itemPrice = PriceInRow(kFirstBoosterPriceRow + itemkind);
    ShowOnly(itemeffectlist, itemkind);
    m_titleTxt->SetText(Localize(Text::BuyBoosterTitle));
    m_buyLabel->SetText(Localize(Text::Buy));
    m_itemPriceLabel->SetText(std::to_string(m_itemPrice));
}

void ItemBuyWindow::OnEnable() {
    StageWindow::OnEnable();
    if (InStage()) MatchManager::Instance->SetTouchState(TouchState::NotTouch);
}

void ItemBuyWindow::OnDisable() {
    StageWindow::OnDisable();
    if (!InStage()) return;
    // With the shop open the touches stay off, or the player could move pieces behind it.
    if (!WindowManager::Instance->IsActive(WindowIds::shop_window)) UI_ThreeMatch::Instance->ResumeTouches();
}

void ItemBuyWindow::itembuy() {
    if (IsBusy()) return;
    PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    Close();
    if (assets.IsCoin(m_itemPrice)) {
        SoundManager::Instance->PlayEffect("buy");
        assets.SubCoin(m_itemPrice, true);
        assets.AddItem(m_itemkind, kPackSize);
        FirebaseManager::Instance->LogEvent_UseGold(MatchManager::Instance->m_StageIndex,
                                                    fmt::format("Item_{}", m_itemkind), m_itemPrice);
    } else {
        WindowManager::Instance->Open(WindowIds::shop_window);
    }
    // Runs on both paths, so the booster's display is refreshed even when nothing was bought.
    UI_ThreeMatch::Instance->CashItemUpdate(m_itemkind);
}

}  // namespace marzipan
