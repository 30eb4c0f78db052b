#include "platform/online/local_store.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/storage/crypto.h"
#include "platform/storage/json.h"
#include "platform/system/settings.h"

namespace marzipan {
namespace {

StoreProduct Listing(const std::string& id) {
    const double price = Settings::Number("store.prices." + id);
    return {.id = id,
            .availableToPurchase = price > 0,
            .localizedPrice = price,
            .localizedPriceString = fmt::format("{}{:.2f}", Settings::String("store.currencySign"), price),
            .isoCurrencyCode = Settings::String("store.currency")};
}

std::string TokenFor(std::string_view transactionId, std::string_view productId) {
    const std::string digest = Crypto::Sha256(fmt::format("{}/{}", transactionId, productId));
    return fmt::format("{}.{}", transactionId, Crypto::ToHex(digest));
}

}  // namespace

void LocalStore::Initialize(StoreListener& listener, const std::vector<std::string>& productIds) {
    m_listener = &listener;
    m_products.clear();
    for (const std::string& id : productIds) m_products.push_back(Listing(id));

    Answer(ServiceCall::store_connect, [this](bool success) {
        if (!success) {
            m_listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        } else if (std::ranges::none_of(m_products, &StoreProduct::availableToPurchase)) {
            m_listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        } else {
            m_listener->OnInitialized(*this, *this);
        }
    });
}

bool LocalStore::MatchesProduct(std::string_view purchaseToken, std::string_view productId) {
    return purchaseToken == TokenFor(purchaseToken.substr(0, purchaseToken.find('.')), productId);
}

const StoreProduct* LocalStore::WithID(std::string_view productId) const {
    const auto product = std::ranges::find(m_products, productId, &StoreProduct::id);
    return product == m_products.end() ? nullptr : &*product;
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
    m_sheet(product, [this, product](bool confirmed) {
        if (!confirmed) return m_listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled);
        Answer(ServiceCall::store_purchase, [this, product](bool success) {
            if (!success) return m_listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
            m_listener->ProcessPurchase(MakePurchase(product));
        });
    });
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    // Consumables leave nothing to restore.
    Answer(ServiceCall::store_connect, std::move(done));
}

Purchase LocalStore::MakePurchase(const StoreProduct& product) {
    const std::string id = fmt::format("local-{}-{}", Clock::UtcNow().ToString(), ++m_purchaseCount);
    const std::string order = fmt::format(R"({{"orderId":{},"productId":{},"purchaseToken":{}}})", QuoteJson(id),
                                          QuoteJson(product.id), QuoteJson(TokenFor(id, product.id)));
    const std::string payload = fmt::format(R"({{"json":{}}})", QuoteJson(order));
    return {product, id,
            fmt::format(R"({{"Store":"Local","TransactionID":{},"Payload":{}}})", QuoteJson(id), QuoteJson(payload))};
}

}  // namespace marzipan
