#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/named_enum.h"

namespace marzipan {

MZ_NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
MZ_NAMED_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, ExistingPurchasePending);

/// A pending purchase is delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    double localizedPrice = 0;
    std::string localizedPriceString, isoCurrencyCode;
};

struct Purchase {
    StoreProduct product;
    std::string transactionID;
    /// JSON, whose "Payload" is the text of an object whose "json" is the text of one with the "purchaseToken".
    std::string receipt;
};

/// The store once it has answered.
class StoreController {
public:
    /// Null for a product that was not registered.
    virtual const StoreProduct* WithID(std::string_view productId) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;

protected:
    ~StoreController() = default;
};

/// What only some stores offer.
class StoreExtensions {
public:
    /// Other stores restore by themselves, or not at all.
    virtual bool RestoresOnRequest() const = 0;
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;

protected:
    ~StoreExtensions() = default;
};

class StoreListener {
public:
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Purchase& args) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;

protected:
    ~StoreListener() = default;
};

class Store {
public:
    /// Registers the products, all as consumables. The listener must last as long as the store.
    virtual void Initialize(StoreListener& listener, const std::vector<std::string>& productIds) = 0;

protected:
    ~Store() = default;
};

}  // namespace marzipan
