#pragma once

#include "platform/online/faults.h"
#include "platform/online/store.h"

namespace marzipan {

/// A store that charges nothing. It sells what has a price in the settings, under "store.prices".
class LocalStore : public LocalService, public Store, private StoreController, private StoreExtensions {
public:
    /// Asks the player whether to buy.
    using Sheet = std::function<void(const StoreProduct&, std::function<void(bool confirmed)> answer)>;

    explicit LocalStore(Sheet sheet) : m_sheet(std::move(sheet)) {}

    void Initialize(StoreListener& listener, const std::vector<std::string>& productIds) override;

    /// Whether the token has the form of those in this store's receipts for that product. It proves no payment.
    static bool MatchesProduct(std::string_view purchaseToken, std::string_view productId);

private:
    const StoreProduct* WithID(std::string_view productId) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    bool RestoresOnRequest() const override { return false; }
    void RestoreTransactions(std::function<void(bool)> done) override;

    Purchase MakePurchase(const StoreProduct& product);

    Sheet m_sheet;
    StoreListener* m_listener = nullptr;
    std::vector<StoreProduct> m_products;
    int m_purchaseCount = 0;
};

}  // namespace marzipan
