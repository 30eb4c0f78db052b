/*
 * Builds the shop: a wallet strip with the player's gold and boosters, and below it a scrolling
 * column of offer cards. Each card carries a component of its own, ShopItem or Restore, which
 * holds what kind of offer it is or its row in the shop table, and the labels to be filled in.
 * Shared helpers draw the card, the price button and the boosters, so that the different offers
 * line up. The cards are added in display order, which is not the order of the table's rows.
 */
#include "core/player_asset_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/windows/window_templates.h"
#include "ui/boosters.h"
#include "ui/stand_ins/store_sheet.h"
#include "ui/windows/shop_item.h"
#include "ui/windows/shop_window.h"

namespace marzipan {
namespace {

// Offsets on a card are measured from its middle. The text spans -126 to 90 and the price button
// 96 to 248, inside the card's edge at 260, so widening one of them means moving the other.
constexpr Vector2 kCardSize{520, 146};
constexpr float kCardPitch = 156;
constexpr float kPictureX = -190;
constexpr float kTextX = -18, kTextWidth = 216;
constexpr float kPriceX = 172, kPriceWidth = 152;

/// The positions of the rows in the shop table.
constexpr int kAdFreeRow = 7, kFirstGoldRow = 1, kFirstPackRow = 8;
// Gold takes rows 1 to 6, the ad-free offer row 7 and the packs rows 8 to 10. A seventh gold offer
// would run into the ad-free row unless the first rows are changed too.
constexpr int kGoldOffers = 6, kPackOffers = 3;

// The measures in which the wallet's boosters differ from those on a pack. The pitch runs from the
// middle of one booster to the middle of the next.
struct BoosterRow {
    float pitch, side, textSize;
};

/// One of a row of boosters, each with its count after it. The count ends well before the next booster, and hot time
/// writes the old count and the new one there.
UILabel& AddBooster(const Pane& pane, int index, Vector2 first, const BoosterRow& row) {
    constexpr float kGap = 2, kRoomAfter = 10;
    // What is left of the pitch after the picture and both gaps. On a pack that is 124 - 38 - 2 -
    // 10 = 74: the count spans 21 to 95 from its booster's middle, and the next picture starts at
    // 105.
    const float width = row.pitch - row.side - kGap - kRoomAfter;
    const Pane booster = pane.Group("Booster", first + Vector2(row.pitch * static_cast<float>(index), 0));
    booster.Picture(kBoosterLooks[index].sprite, {.width = row.side, .height = row.side});
    return booster.Label("Count", {.x = row.side / 2 + kGap + width / 2, .width = width, .size = row.textSize});
}

/// Where an offer's picture stands on its card. A product's is smaller and lower, below the badge or the sale mark
/// that its top corner may carry.
struct PicturePlace {
    float y, side;
};
// The marked picture ends at -16 + 48 = 32, just under the badge, whose flag reaches down to 58 -
// 20 = 38.
constexpr PicturePlace kPlainPicture{-2, 116}, kMarkedPicture{-16, 96};

// Sets no position for the card, as the grid on the list places it. The face is added before the
// picture that stands on it.
Pane AddCard(const Pane& list, std::string_view picture, std::string_view face = "panel",
             PicturePlace place = kPlainPicture) {
    const Pane card = list.Group("Offer");
    card.Picture(face, {.width = kCardSize.x, .height = kCardSize.y});
    card.Picture(picture, {.x = kPictureX, .y = place.y, .width = place.side, .height = place.side});
    return card;
}

// Sets the literal, x, width and size itself. The height, y and silent flag are the caller's to
// choose. The product id in the name tells the buttons of different products apart.
UILabel& AddPriceButton(const Pane& card, ProductKind kind, ButtonOptions options, Action onClick) {
    options.literal = "";
    options.x = kPriceX;
    options.width = kPriceWidth;
    options.size = 30;
    return *card.Button("Buy " + std::string(InAppPurchaser::GetProductId(kind)), options, std::move(onClick)).label;
}

SceneObject& AddBadge(const Pane& card, Text text, const Hue& hue) {
    const Pane badge = card.Group("Badge", {-178, 58});
    // High enough for the accents stacked over a Vietnamese capital.
    badge.Picture(hue.Sprite("flag"), {.width = 172, .height = 40});
    badge.Label("Caption", {.text = text, .x = -6, .y = 1, .width = 138, .size = 19, .ink = InkOn(hue)});
    return badge.Object();
}

// Both badges stand in the same place and the sale mark reaches into it, so marks shown together
// would overlap. The item keeps the object of each, to show or hide it.
void AddMarks(const Pane& card, ShopItem& item) {
    item.mostpopular = &AddBadge(card, Text::MostPopular, kPink);
    item.bestvalue = &AddBadge(card, Text::BestValue, kPurple);
    item.shopsale = &card.Picture("sale_percent", {.x = -234, .y = 52, .scale = 0.5f}).Object();
    AddPulse(*item.shopsale);
}

void AddAdFreeOffer(const Pane& list) {
    const Pane card = AddCard(list, ProductPicture(ProductKind::free_ads));
    auto& entry = card.Object().Add<Restore>();
    // Ties the card to its row in the shop table. The card's place in the list does not tell it,
    // since this card comes first and its row is 7.
    entry.itemindex = kAdFreeRow;
    card.Label("Name", {.text = Text::AdFreeTitle, .x = kTextX, .width = kTextWidth, .height = 100, .size = 30});
    entry.pricetxt = &AddPriceButton(card, ProductKind::free_ads, {.height = 80}, [&] { entry.BuyCoinClick(); });
}

void AddFreeGoldOffer(const Pane& list, ShopWindow& window) {
    const Pane card = AddCard(list, "free_coins");
    auto& item = card.Object().Add<ShopItem>();
    item.saletype = ShopWindow::kFreeGold;
    // This offer has no row in the shop table and no ProductKind. So itemindex is not set here,
    // the button is built without AddPriceButton, and the tap goes to the window instead of the
    // item.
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
    const Pane card = AddCard(list, ProductPicture(kind), isPack ? "panel_gold" : "panel", kMarkedPicture);
    auto& item = card.Object().Add<ShopItem>();
    item.saletype = type;
    item.itemindex = row;

    // A pack's boosters run along the bottom.
    const float y = isPack ? 22 : 0;
    item.coinLabel = &card.Label("Gold", {.x = kTextX, .y = y, .width = kTextWidth, .size = 38, .ink = kGoldInk});
    item.coinLabel->Style().wrap = false;
    // At y = 22 the button spans -18 to 62, just above a pack's booster pictures, which span -60
    // to -22. Gold offers have no such row and keep the text and button in the middle.
    item.payLabel = &AddPriceButton(card, kind, {.y = y, .height = 80, .silent = true}, [&] { item.BuyCoinClick(); });
    // The test for a pack is part of the loop's condition, so a gold offer makes no boosters and
    // its itemLabels are not touched. Booster i stands at -104 + 124 * i.
    for (int i = 0; isPack && i < kBoosterKinds; ++i) {
        item.itemLabels[i] = &AddBooster(card, i, {-104, -41}, {.pitch = 124, .side = 38, .textSize = 24});
        item.itemLabels[i]->Style().align = Align::Left;
        item.itemLabels[i]->Style().wrap = false;
    }
    AddMarks(card, item);
}

// Steps through the products and the table rows together, so the ProductKind values must follow
// one another in the same order as the rows. The third pack is pack_1 + 2 and takes row 8 + 2 =
// 10.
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
    // The gold label ends at -62 and the first booster's picture starts at -46. Later boosters
    // follow at steps of 102, which leaves 42 for each count.
    for (int i = 0; i < kBoosterKinds; ++i)
        window.m_itemCountLabels[i] = &AddBooster(wallet, i, {-22, 0}, {.pitch = 102, .side = 48, .textSize = 28});
}

}  // namespace

void BuildShopWindow(SceneObject& root) {
    auto& window = root.Add<ShopWindow>();
    // As tall as fits below a notch on a 16:9 screen.
    constexpr float kHeight = 980, kWalletY = kHeight / 2 - 98, kListTop = kWalletY - 46;
    // The wallet stands at 490 - 98 = 392 and its strip reaches down to 356, so the list's top at
    // 346 starts 10 below it. The list's bottom keeps the dialog's margin from the frame.
    constexpr float kListBottom = Dialog::kMargin - kHeight / 2;
    // Narrow enough that the close button on the frame's corner keeps its margin from the screen's edge.
    Dialog dialog(root, {.height = kHeight, .width = 580});
    window.m_titleTxt = &dialog.Title();
    dialog.CloseButton([&] { window.ExitClick(); });
    AddWallet(dialog.Group("Wallet", {0, kWalletY}), window);

    window.m_scrollView = &dialog.ScrollArea(
        "Offers", {.y = (kListTop + kListBottom) / 2, .width = 552, .height = kListTop - kListBottom});
    // Cards are laid out around their own middle, so the first one needs half a pitch, 78, above
    // it to be seen whole.
    window.m_scrollView->contentTop = kCardPitch / 2;
    const Pane list(*window.m_scrollView->content);
    window.m_grid = &list.Object().Add<UIGrid>();
    window.m_grid->cellSize = {kCardSize.x, kCardPitch};
    window.m_grid->maxPerLine = 1;
    window.m_grid->centerVertically = false;

    // The order of these calls is the order of the cards in the list. The table rows are passed
    // separately, so offers can be reordered here without changing what they sell.
    AddAdFreeOffer(list);
    AddFreeGoldOffer(list, window);
    AddProductOffers(list, ShopWindow::kPack, ProductKind::pack_1, kFirstPackRow, kPackOffers);
    AddProductOffers(list, ShopWindow::kGold, ProductKind::gold_1, kFirstGoldRow, kGoldOffers);
}

}  // namespace marzipan
