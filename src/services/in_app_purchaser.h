#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/online/store.h"

namespace marzipan {

// clang-format off
/// The shop table holds these numbers, and 0 in a row that is no product.
MZ_NAMED_ENUM(ProductKind,
    gold_1 = 1, gold_2, gold_3, gold_4, gold_5, gold_6, pack_1, pack_2, pack_3, free_ads = 100, coin_box = 200);
// clang-format on

/// The store front: starts purchases, credits them to the player and reports them.
class InAppPurchaser : public Component, public StoreListener, public SceneInstance<InAppPurchaser> {
public:
    static constexpr std::string_view kProductIDConsumable_1 = "coin_1", kProductIDConsumable_2 = "coin_2",
                                      kProductIDConsumable_3 = "coin_3", kProductIDConsumable_4 = "coin_4",
                                      kProductIDConsumable_5 = "coin_5", kProductIDConsumable_6 = "coin_6",
                                      kProductIDConsumable_7 = "pack_1", kProductIDConsumable_8 = "pack_2",
                                      kProductIDConsumable_9 = "pack_3", kProductIDConsumable_box = "coin_box",
                                      kProductIDConsumable_free = "ads_free";

    explicit InAppPurchaser(Store& store) : SceneInstance(this), m_store(store) {}

    /// A purchase is with the store. Until it answers no other is started.
    bool isProcessing = false;

    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    void InitializePurchasing();
    void RestorePurchases();

    /// Empty for a kind that is no product.
    static std::string_view GetProductId(ProductKind kind);
    /// `gold_1` for an id that is no product.
    static ProductKind GetProductKind(std::string_view productid);
    /// The price as the store writes it; "null" while the store has none.
    std::string LocalePrice(ProductKind kind) const;

    void BuyProduct(ProductKind kind) { BuyProductID(GetProductId(kind)); }
    void BuyProductID(std::string_view productId);
    /// Credits a product that has been paid for, and saves to the cloud.
    void BuyOK(std::string_view productId);

    void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const Purchase& args) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

    void Start() override;

private:
    void SetProcessing(bool processing);

    Store& m_store;
    StoreController* m_StoreController = nullptr;
    StoreExtensions* m_StoreExtensionProvider = nullptr;
};

}  // namespace marzipan
