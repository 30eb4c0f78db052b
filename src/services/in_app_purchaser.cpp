/*
 * Sells the shop's products: it registers them with the store, starts one purchase at a time,
 * credits what was paid for and reports it. The table kProducts ties together a product's kind,
 * store id, shop row and attribution token, and lookups by id or kind go through it. A purchase
 * runs from BuyProductID to the store and comes back through ProcessPurchase or OnPurchaseFailed,
 * both of which release the processing flag. ProcessPurchase first credits through BuyOK, which
 * also asks for a cloud save, and only then sends the reports.
 */
#include "services/in_app_purchaser.h"

#include <algorithm>

#include "core/debug.h"
#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "platform/system/device.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"
#include "services/gpgs_manager.h"
#include "ui/windows/shop_window.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

struct Product {
    ProductKind kind;
    std::string_view id;
    /// The position of its row in the shop table.
    std::size_t row;
    FirebaseManager::Token token;
};

// Kind and row are different numbers after the coins: pack_1 has kind 7 but row 8, because row 7
// belongs to free_ads, whose kind is 100. InitializePurchasing registers the ids of this table, so
// a new product needs an entry here to be sold and credited.
constexpr Product kProducts[] = {
    {ProductKind::gold_1, InAppPurchaser::kProductIDConsumable_1, 1, FirebaseManager::log_product_coin_1},
    {ProductKind::gold_2, InAppPurchaser::kProductIDConsumable_2, 2, FirebaseManager::log_product_coin_2},
    {ProductKind::gold_3, InAppPurchaser::kProductIDConsumable_3, 3, FirebaseManager::log_product_coin_3},
    {ProductKind::gold_4, InAppPurchaser::kProductIDConsumable_4, 4, FirebaseManager::log_product_coin_4},
    {ProductKind::gold_5, InAppPurchaser::kProductIDConsumable_5, 5, FirebaseManager::log_product_coin_5},
    {ProductKind::gold_6, InAppPurchaser::kProductIDConsumable_6, 6, FirebaseManager::log_product_coin_6},
    {ProductKind::pack_1, InAppPurchaser::kProductIDConsumable_7, 8, FirebaseManager::log_product_pack_1},
    {ProductKind::pack_2, InAppPurchaser::kProductIDConsumable_8, 9, FirebaseManager::log_product_pack_2},
    {ProductKind::pack_3, InAppPurchaser::kProductIDConsumable_9, 10, FirebaseManager::log_product_pack_3},
    {ProductKind::coin_box, InAppPurchaser::kProductIDConsumable_box, 11, FirebaseManager::log_product_coin_box},
    {ProductKind::free_ads, InAppPurchaser::kProductIDConsumable_free, 7, FirebaseManager::log_product_ads_free},
};

const Product* FindProduct(std::string_view id) {
    const Product* product = std::ranges::find(kProducts, id, &Product::id);
    return product == std::end(kProducts) ? nullptr : product;
}

// Crediting.

void RemoveAdvertisements() {
    GameData& data = Progress();
    data.gameOption.AdsFree = true;
    data.SaveData();
    AdManager::Instance->BannerDestory();
    WorldMapUI::Instance->UpdateAdRemoveBtn();
    if (auto* shop = WindowManager::Instance->GetWindow<ShopWindow>(WindowIds::shop_window)) shop->RestoreSetting();
}

void EmptyTheBank() {
    PlayerAssetManager::Instance->UpdateReservesCoin(0, true);
    PlayerAssetManager::Instance->AddCoin(PlayerAssetManager::RESERVES_COIN_MAX, true);
}

void CreditRow(const ShopList& row) {
    const bool hotTime = TimeManager::Instance->IsHotTime();
    // The sale figure counts only in hot time and only if it is above 0. With 1000 usual and 1500
    // on sale, hot time gives 1500 and any other time 1000; with 0 on sale it is 1000 at both
    // times.
    const auto amount = [hotTime](int usual, int onSale) { return hotTime && onSale > 0 ? onSale : usual; };
    const WindowManager& windows = *WindowManager::Instance;
    auto* shop =
        windows.IsActive(WindowIds::shop_window) ? windows.GetWindow<ShopWindow>(WindowIds::shop_window) : nullptr;

    // An active shop window takes the gold through GoldSetting, otherwise it goes to AddCoin;
    // exactly one of the two is handed the amount.
    if (const int gold = amount(row.gold, row.salegold); gold > 0) {
        shop ? shop->GoldSetting(gold) : PlayerAssetManager::Instance->AddCoin(gold, true);
    }
    const int boosters[] = {amount(row.item1, row.saleitem1), amount(row.item2, row.saleitem2),
                            amount(row.item3, row.saleitem3)};
    // The index is both the booster kind and the place in the array above, so a further kind needs
    // a further entry there, or the loop reads past its end.
    for (int i = 0; i < kBoosterKinds; ++i) {
        if (boosters[i] > 0) PlayerAssetManager::Instance->AddItem(i, boosters[i]);
    }
    if (shop) shop->UpdateItemCount();
}

// Reporting.

/// The three levels of a receipt; each is a JSON text inside the one before.
struct ReceiptLevel {
    std::string Payload, json, purchaseToken;

    MZ_JSON_FIELDS(Payload, json, purchaseToken)
};

std::string PurchaseTokenOf(std::string text) {
    // Each pass parses the text and goes on with one member: the receipt gives Payload, that gives
    // json, and that gives purchaseToken. An empty text skips the passes that are left, so the
    // result is empty too.
    for (auto member : {&ReceiptLevel::Payload, &ReceiptLevel::json, &ReceiptLevel::purchaseToken}) {
        if (!text.empty()) text = FromJson<ReceiptLevel>(text).*member;
    }
    return text;
}

FirebaseManager::Token TokenOf(VerificationState state) {
    switch (state) {
        case VerificationState::Passed: return FirebaseManager::log_iap_rev;
        case VerificationState::Failed: return FirebaseManager::log_iap_failed;
        case VerificationState::Unknown: return FirebaseManager::log_iap_unknown;
        default: return FirebaseManager::log_iap_notverify;
    }
}

void Report(const Purchase& purchase) {
    const StoreProduct& bought = purchase.product;
    FirebaseManager& reports = *FirebaseManager::Instance;
    // The general event goes out for any purchase and carries the revenue; the product's own event
    // follows only for an id in the table whose token is set.
    reports.AttributionService().TrackEvent({.token = FirebaseManager::log_iap.Value(),
                                             .callbackParameters = {{"productid", bought.id}},
                                             .revenue = Revenue{bought.localizedPrice, bought.isoCurrencyCode},
                                             .transactionId = purchase.transactionID});
    if (const Product* product = FindProduct(bought.id)) reports.TrackIfSet(product->token);
}

/// The verdict is for the reports alone: the player keeps what was credited.
void Verify(const Purchase& purchase) {
    const std::string token = PurchaseTokenOf(purchase.receipt);
    Log::Info("VerifyPurchase");
    // The id is copied into the callback, since the answer may come when the purchase is gone. No
    // verdict at all is reported as NotVerified.
    const auto report = [id = purchase.product.id](std::optional<VerificationState> verdict) {
        const VerificationState state = verdict.value_or(VerificationState::NotVerified);
        Log::Info("{}", NameOf(state));
        FirebaseManager::Instance->Track(TokenOf(state), {{"productId", id}});
    };
    FirebaseManager::Instance->AttributionService().VerifyPurchase(purchase.product.id, token, "", report);
}

}  // namespace

void InAppPurchaser::Start() {
    Invoke(0, [this] {
        if (m_StoreController) return;
        InitializePurchasing();
        RestorePurchases();
    });
}

void InAppPurchaser::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<std::string> ids;
    for (const Product& product : kProducts) ids.emplace_back(product.id);
    m_store.Initialize(*this, ids);
}

void InAppPurchaser::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
    Util::Debug::Log("OnInitialized: PASS");
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
}

void InAppPurchaser::OnInitializeFailed(InitializationFailureReason reason) {
    Util::Debug::Log(fmt::format("OnInitializeFailed InitializationFailureReason:{}", NameOf(reason)));
}

void InAppPurchaser::RestorePurchases() {
    if (!IsInitialized()) return Util::Debug::Log("RestorePurchases FAIL. Not initialized.");
    if (!m_StoreExtensionProvider->RestoresOnRequest()) {
        return Util::Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " +
                                Device::OperatingSystem());
    }
    Util::Debug::Log("RestorePurchases started ...");
    m_StoreExtensionProvider->RestoreTransactions([](bool result) {
        Util::Debug::Log(fmt::format(
            "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", result));
    });
}

std::string_view InAppPurchaser::GetProductId(ProductKind kind) {
    const Product* product = std::ranges::find(kProducts, kind, &Product::kind);
    return product == std::end(kProducts) ? "" : product->id;
}

ProductKind InAppPurchaser::GetProductKind(std::string_view productid) {
    const Product* product = FindProduct(productid);
    return product ? product->kind : ProductKind::gold_1;
}

std::string InAppPurchaser::LocalePrice(ProductKind kind) const {
    const StoreProduct* product = IsInitialized() ? m_StoreController->WithID(GetProductId(kind)) : nullptr;
    return product ? product->localizedPriceString : "null";
}

void InAppPurchaser::SetProcessing(bool processing) {
    isProcessing = processing;
    WindowManager::Instance->setNotAd = processing;
}

void InAppPurchaser::BuyProductID(std::string_view productId) {
    if (isProcessing) return;
    const StoreProduct* product = IsInitialized() ? m_StoreController->WithID(productId) : nullptr;
    // The flag becomes true only for a product that the store knows and has available; the tests
    // below merely choose the log line. It is set before InitiatePurchase because a store that
    // answers within that call clears it, and setting it afterwards would then block further
    // purchases.
    SetProcessing(product && product->availableToPurchase);

    if (!IsInitialized()) return Util::Debug::Log("BuyProductID FAIL. Not initialized.");
    if (!isProcessing) {
        return Util::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    Util::Debug::Log(fmt::format("Purchasing product asychronously: '{}'", product->id));
    m_StoreController->InitiatePurchase(*product);
}

void InAppPurchaser::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    SetProcessing(false);
    Util::Debug::Log(
        fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, NameOf(reason)));
    Loading::Instance->SetShow(false);
}

PurchaseProcessingResult InAppPurchaser::ProcessPurchase(const Purchase& args) {
    SetProcessing(false);
    // Crediting comes first and outside the try block, so a receipt that cannot be parsed or a
    // report that throws costs the player nothing, and Complete is still returned.
    BuyOK(args.product.id);
    try {
        Report(args);
        Verify(args);
    } catch (const std::exception&) {
        // Without the reason, which may quote the receipt.
        Log::Error("PurchaseProcessingResult Log Err");
    }
    return PurchaseProcessingResult::Complete;
}

void InAppPurchaser::BuyOK(std::string_view productId) {
    if (const Product* product = FindProduct(productId)) {
        if (product->kind == ProductKind::free_ads) RemoveAdvertisements();
        if (product->kind == ProductKind::coin_box) EmptyTheBank();
        const std::vector<ShopList>& rows = TableDataManager::Instance->m_ShopList;
        // The rows of free_ads and coin_box are credited too, on top of their special handling
        // above. A row beyond the end of the table is passed over.
        if (product->row < rows.size()) CreditRow(rows[product->row]);
    }
    // Requested even when the id is unknown and nothing was credited. With isNoitc false the save
    // gives way to a cloud game that is further on and shows no success notice; with login true a
    // signed-out player is signed in first.
    GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGameName, GPGS_Manager::SaveGameType::Save, false, true,
                                          LoadingType::Circle);
}

}  // namespace marzipan
