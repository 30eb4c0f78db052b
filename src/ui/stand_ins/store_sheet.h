#pragma once

#include "platform/online/store.h"
#include "services/in_app_purchaser.h"
#include "ui/stand_ins/sheet.h"

namespace marzipan {

class UILabel;
class UISprite;

/// The sprite that stands for a product, in the shop and on the store's sheet.
std::string ProductPicture(ProductKind kind);

/// Where the local store asks whether to buy.
class StoreSheet : public Sheet {
public:
    UISprite* m_picture = nullptr;
    UILabel* m_name = nullptr;
    UILabel* m_price = nullptr;

    void Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer);
};

}  // namespace marzipan
