#include "core/player_asset_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/windows/window_templates.h"
#include "ui/boosters.h"
#include "ui/stand_ins/store_sheet.h"
#include "ui/windows/shop_item.h"
#include "ui/windows/shop_window.h"

namespace marzipan {
namespace {

constexpr Vector2 kCardSize{520, 146};
constexpr float kCardPitch = 156;
constexpr float kPictureX = -190;
constexpr float kTextX = -18, kTextWidth = 216;
constexpr float kPriceX = 172, kPriceWidth = 152;

/// The positions of the rows in the shop table.
constexpr int kAdFreeRow = 7, kFirstGoldRow = 1, kFirstPackRow = 8;
constexpr int kGoldOffers = 6, kPackOffers = 3;

Pane AddCard(const Pane& list, std::string_view picture, std::string_view face = "panel") {
    const Pane card = list.Group("Offer");
    card.Picture(face, {.width = kCardSize.x, .height = kCardSize.y});
    card.Picture(picture, {.x = kPictureX, .y = -2, .width = 116, .height = 116});
    return card;
}

UILabel& AddPriceButton(const Pane& card, ProductKind kind, ButtonOptions options, Action onClick) {
    options.literal = "";
    options.x = kPriceX;
    options.width = kPriceWidth;
    options.size = 30;
    return *card.Button("Buy " + std::string(InAppPurchaser::GetProductId(kind)), options, std::move(onClick)).label;
}

SceneObject& AddBadge(const Pane& card, Text text, const Hue& hue) {
    const Pane badge = card.Group("Badge", {-178, 58});
    badge.Picture(hue.Sprite("flag"), {.width = 172});
    badge.Label("Caption", {.text = text, .x = -6, .y = 1, .width = 138, .size = 19, .ink = InkOn(hue)});
    return badge.Object();
}

void AddMarks(const Pane& card, ShopItem& item) {
    item.mostpopular = &AddBadge(card, Text::MostPopular, kPink);
    item.bestvalue = &AddBadge(card, Text::BestValue, kPurple);
    item.shopsale = &card.Picture("sale_percent", {.x = -234, .y = 44, .scale = 0.7f}).Object();
    AddPulse(*item.shopsale);
}

void AddAdFreeOffer(const Pane& list) {
    const Pane card = AddCard(list, ProductPicture(ProductKind::free_ads));
    auto& entry = card.Object().Add<Restore>();
    entry.itemindex = kAdFreeRow;
    card.Label("Name", {.text = Text::AdFreeTitle, .x = kTextX, .width = kTextWidth, .height = 100, .size = 30});
    entry.pricetxt = &AddPriceButton(card, ProductKind::free_ads, {.height = 80}, [&] { entry.BuyCoinClick(); });
}

void AddFreeGoldOffer(const Pane& list, ShopWindow& window) {
    const Pane card = AddCard(list, "free_coins");
    auto& item = card.Object().Add<ShopItem>();
    item.saletype = ShopWindow::kFreeGold;
    item.isNoShopItem = true;

    const std::string amount = "x" + std::to_string(PlayerAssetManager::SHOP_AD_COIN);
    card.Label("Gold", {.literal = amount, .x = kTextX, .width = kTextWidth, .size = 38, .ink = kGoldInk});
    window.m_freeCoinTime = &card.Label("CoolDown", {.x = kTextX, .y = -42, .size = 26, .ink = kWarningInk});
    const ButtonOptions button{
        .style = kBlue, .literal = "", .x = kPriceX, .width = kPriceWidth, .height = 80, .size = 30};
    item.payLabel = card.Button("FreeGold", button, [&] { window.freecoinclick(); }).label;
}

void AddProductOffer(const Pane& list, ShopWindow::SaleType type, ProductKind kind, int row) {
    const bool isPack = type == ShopWindow::kPack;
    const Pane card = AddCard(list, ProductPicture(kind), isPack ? "panel_gold" : "panel");
    auto& item = card.Object().Add<ShopItem>();
    item.saletype = type;
    item.itemindex = row;

    // A pack's boosters run along the bottom.
    const float y = isPack ? 22 : 0;
    item.coinLabel = &card.Label("Gold", {.x = kTextX, .y = y, .width = kTextWidth, .size = 38, .ink = kGoldInk});
    item.coinLabel->Style().wrap = false;
    item.payLabel = &AddPriceButton(card, kind, {.y = y, .height = 80, .silent = true}, [&] { item.BuyCoinClick(); });
    for (int i = 0; isPack && i < kBoosterKinds; ++i) {
        const Pane booster = card.Group("Booster", {-104 + 124 * i, -41});
        booster.Picture(kBoosterLooks[i].sprite, {.width = 38, .height = 38});
        item.itemLabels[i] = &booster.Label("Count", {.x = 62, .width = 82, .size = 24, .align = Align::Left});
        item.itemLabels[i]->Style().wrap = false;
    }
    AddMarks(card, item);
}

void AddProductOffers(const Pane& list, ShopWindow::SaleType type, ProductKind first, int firstRow, int count) {
    for (int i = 0; i < count; ++i) {
        AddProductOffer(list, type, static_cast<ProductKind>(static_cast<int>(first) + i), firstRow + i);
    }
}

void AddWallet(const Pane& wallet, ShopWindow& window) {
    wallet.Picture("inset", {.width = kCardSize.x, .height = 72});
    wallet.Picture("coin", {.x = -222, .scale = 0.8f});
    window.m_nowGold = &wallet.Label("Gold", {.x = -128, .width = 132, .height = 68, .size = 30, .ink = kGoldInk});
    window.m_nowGold->Style().wrap = false;
    for (int i = 0; i < kBoosterKinds; ++i) {
        const Pane booster = wallet.Group("Booster", {-22 + 102 * i, 0});
        booster.Picture(kBoosterLooks[i].sprite, {.width = 48, .height = 48});
        window.m_itemCountLabels[i] = &booster.Label("Count", {.x = 48, .width = 48, .size = 28});
    }
}

}  // namespace

void BuildShopWindow(SceneObject& root) {
    auto& window = root.Add<ShopWindow>();
    Dialog dialog(root, {.height = 1000, .width = 588});
    window.m_titleTxt = &dialog.Title();
    dialog.CloseButton([&] { window.ExitClick(); });
    AddWallet(dialog.Group("Wallet", {0, 402}), window);

    window.m_scrollView = &dialog.ScrollArea("Offers", {.y = -54, .width = 552, .height = 820});
    window.m_scrollView->contentTop = kCardPitch / 2;
    const Pane list(*window.m_scrollView->content);
    window.m_grid = &list.Object().Add<UIGrid>();
    window.m_grid->cellSize = {kCardSize.x, kCardPitch};
    window.m_grid->maxPerLine = 1;
    window.m_grid->centerVertically = false;

    AddAdFreeOffer(list);
    AddFreeGoldOffer(list, window);
    AddProductOffers(list, ShopWindow::kPack, ProductKind::pack_1, kFirstPackRow, kPackOffers);
    AddProductOffers(list, ShopWindow::kGold, ProductKind::gold_1, kFirstGoldRow, kGoldOffers);
}

}  // namespace marzipan
