/*
 * Buys the shop's offers through the local store and compares what the player owns before and
 * after. Most purchases go through BuyAtTheThirdTry, which cancels, lets the payment fail and then
 * pays, so each also proves that the first two attempts change nothing. ShopAtAnyHour runs its
 * tests inside and outside the hot time, when offers give their sale amounts. Other tests hand
 * receipts or product names straight to InAppPurchaser, or alter the shop's table, which has to
 * happen before the window opens.
 */
#include "core/table_data_manager.h"
#include "platform/online/local_game_services.h"
#include "platform/system/device.h"
#include "platform/widgets/scroll_view.h"
#include "services/in_app_purchaser.h"
#include "services/services_fixture.h"
#include "support/scratch.h"
#include "support/test_stage.h"
#include "ui/stand_ins/placeholder_ads.h"
#include "ui/windows/shop_item.h"
#include "ui/windows/shop_window.h"

namespace marzipan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Gold, hammers, bombs and lightnings.
using Goods = std::array<int, 4>;

class Shop : public ServicesFixture {
protected:
    static InAppPurchaser& Purchaser() { return *InAppPurchaser::Instance; }
    static ShopWindow& Window() { return *Windows().GetWindow<ShopWindow>(WindowIds::shop_window); }
    // The live table, not a copy: tests that write to it change what the shop shows the next time
    // it opens.
    static std::vector<ShopList>& Rows() { return TableDataManager::Instance->m_ShopList; }
    static void EnterHotTime() { Clock::Jump(TimeSpan::FromHours(3)); }
    // A card is found through its buy button, whose name carries the product, and is that button's
    // parent.
    static SceneObject& Card(const std::string& product) { return *Window().Object().Find("Buy " + product)->Parent(); }

    static Goods Owned() {
        const auto& boosters = Progress().gameAsset.MyItemCnt;
        return {Gold(), boosters[0], boosters[1], boosters[2]};
    }

    // Works on its own copy and gives the differences: from {100, 2, 2, 2} to {300, 3, 2, 2} it
    // returns {200, 1, 0, 0}.
    static Goods Gained(Goods before) {
        for (std::size_t i = 0; i < before.size(); ++i) before[i] = Owned()[i] - before[i];
        return before;
    }

    /// Cancels, has the payment fail, and at last pays. Gives what that has brought.
    Goods BuyAtTheThirdTry(const std::function<void()>& begin) {
        const Goods before = Owned();
        const auto attempt = [&](ServiceFault fault, std::string_view answer) {
            ServiceFaults::Set(ServiceCall::store_purchase, fault);
            begin();
            EXPECT_EQ(TopWindow(), "store_sheet");
            Press({answer});
            // Both locks must be released however the attempt ends, or the next attempt could not
            // begin.
            EXPECT_FALSE(Purchaser().isProcessing || Windows().setNotAd);
        };
        const std::string untouched = ToJson(Progress());
        attempt(ServiceFault::ok, "Cancel");
        attempt(ServiceFault::fail, "Buy");
        // The whole progress is compared, not just the goods, so a trace left anywhere by the two
        // unpaid attempts is found.
        EXPECT_EQ(ToJson(Progress()), untouched);
        attempt(ServiceFault::ok, "Buy");
        return Gained(before);
    }

    Goods BuyInTheShop(const std::string& product) {
        return BuyAtTheThirdTry([&] {
            // Scrolls the card into view first, since a button outside the visible part cannot be
            // tapped.
            Window().m_scrollView->SetPosition(-Card(product).LocalPosition().y);
            Press({"Buy " + product});
        });
    }
};

// The parameter tells whether the test runs in the hot time.
class ShopAtAnyHour : public Shop, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The bank's gold goes into the progress before the map opens, while the clock moves only
        // when the game is running.
        progress.gameAsset.MyReservesGold = 3000;
        OpenMap();
        if (GetParam()) EnterHotTime();
    }
};

TEST_P(ShopAtAnyHour, EachOfferGivesWhatItsRowSays) {
    Press({"Shop"});
    // Runs over a copy of the table, so the row being checked does not depend on what the
    // purchases do to the original.
    for (const ShopList& row : std::vector(Rows())) {
        if (row.saletype != ShopWindow::kGold && row.saletype != ShopWindow::kPack) continue;
        const std::string product(InAppPurchaser::GetProductId(static_cast<ProductKind>(row.productkind)));
        SCOPED_TRACE(product);
        const Goods usual{row.gold, row.item1, row.item2, row.item3};
        const Goods onSale{row.salegold, row.saleitem1, row.saleitem2, row.saleitem3};
        EXPECT_EQ(Card(product).Get<ShopItem>()->shopsale->ActiveSelf(), GetParam());
        EXPECT_EQ(BuyInTheShop(product), GetParam() ? onSale : usual);
        EXPECT_THAT(AttributionEvents("product_" + product), SizeIs(1));
    }
    // One report for each of the nine offers. The cancelled and failed attempts before each
    // purchase add none.
    EXPECT_THAT(AttributionEvents("iap_rev"), SizeIs(9));
    EXPECT_THAT(Driver::Windows(), ElementsAre("shop_window")) << "the saves after purchases show no notice";
    // The file exists, so the purchases did save to the cloud, and the window list above shows
    // they did it silently.
    EXPECT_TRUE(UserData::Read(LocalGameServices::kSavedGamesFile));
}

TEST_P(ShopAtAnyHour, TheBankIsBoughtEmpty) {
    const Goods gained = BuyAtTheThirdTry([&] {
        // The first attempt opens the bank from the map. It stays open after a refusal, so later
        // attempts press its button directly.
        if (TopWindow().empty()) Press({"Bank"});
        Press({"Buy"});
    });
    EXPECT_THAT(gained, ElementsAre(3000, 0, 0, 0));
    EXPECT_EQ(Progress().gameAsset.MyReservesGold, 0);
}

TEST_P(ShopAtAnyHour, RemovingAdvertisementsTakesTheBannersAndTheOffersAway) {
    // Starts inside a stage, where the banner is visible, so its disappearance is a real change.
    // The checks then follow the player through the pause and back to the map.
    driver.StartStage(TestStage(), 5);
    EXPECT_TRUE(IsShown("TopBanner"));
    Windows().Open(WindowIds::shop_window);
    driver.Settle();

    EXPECT_EQ(BuyInTheShop("ads_free"), Goods{});
    EXPECT_TRUE(GameData::LoadData()->IsAdFree());
    EXPECT_FALSE(Card("ads_free").ActiveSelf());
    Press({"Close"});
    EXPECT_TRUE(Driver::IsBoardAtRest());
    EXPECT_FALSE(IsShown("TopBanner"));
    Press({"Pause"});
    EXPECT_FALSE(IsShown("BottomBanner"));
    Press({"Quit"});
    EXPECT_FALSE(IsShown("RemoveAds"));
}

INSTANTIATE_TEST_SUITE_P(HotTime, ShopAtAnyHour, testing::Bool());

TEST_F(Shop, APurchaseIsReportedWithItsRevenueAndVerdict) {
    OpenMap();
    Windows().Open(WindowIds::ad_free_window);
    driver.Settle();
    // The first press is on the window's own button, the second on the store's sheet that it
    // opens.
    Press({"Buy", "Buy"});
    EXPECT_THAT(AttributionEvents("iap"),
                ElementsAre(HasSubstr(R"({"productid":"ads_free"},"revenue":3.99,"currency":"USD","transaction":")")));
    EXPECT_THAT(AttributionEvents("iap_rev"), ElementsAre(HasSubstr(R"({"productId":"ads_free"})")));
}

TEST_F(Shop, ABadReceiptIsReportedAndStillCredited) {
    OpenMap();
    // Delivers a purchase as the store would, without a sheet, so that the receipt can be
    // anything.
    const auto deliver = [&](const std::string& receipt) {
        EXPECT_EQ(Purchaser().ProcessPurchase({{.id = "coin_1"}, "1", receipt}), PurchaseProcessingResult::Complete);
        driver.Settle();
    };
    const LogCapture log;
    deliver("{}");
    deliver(R"({"Payload":)" + QuoteJson(R"({"json":)" + QuoteJson(R"({"purchaseToken":"1.forged"})") + "}") + "}");
    deliver("no JSON");
    ServiceFaults::Set(ServiceCall::attribution_verify, ServiceFault::fail);
    deliver("");

    for (const char* verdict : {"iap_notverify", "iap_failed", "iap_unknown"}) {
        EXPECT_THAT(AttributionEvents(verdict), SizeIs(1)) << verdict;
    }
    EXPECT_THAT(log.lines, Contains("PurchaseProcessingResult Log Err").Times(1));
    // Four deliveries, four credits: the verdict on a receipt is reported but does not hold the
    // goods back.
    EXPECT_EQ(Gold(), 4 * Rows()[1].gold);
}

TEST_F(Shop, TheGoldCountsUpAndComesToRestAtItsOwnSize) {
    OpenMap();
    Press({"Shop"});
    UILabel& gold = *Window().m_nowGold;
    // Taken before any gold arrives, as the size to which the label must return.
    const float atRest = gold.Style().size;
    const std::pair<std::string_view, Action> gains[] = {
        {"bought", [] { Purchaser().BuyOK("coin_1"); }},
        {"for a video",
         [&] {
             Press({"FreeGold", "OK"});
             driver.Wait(static_cast<int>(PlaceholderAds::kVideoSeconds * Time::kFramesPerSecond) + 2);
             Press({"Close"});
         }},
    };
    for (const auto& [how, gain] : gains) {
        SCOPED_TRACE(how);
        const int before = Gold();
        gain();
        ASSERT_GT(Gold(), before);
        // Waits for the moment when the label first shows the final amount, with its digits
        // grouped as in "1,200". The size is checked right there, so a count that ends while still
        // enlarged fails.
        ASSERT_TRUE(driver.WaitUntil([&] { return gold.GetText() == Device::GroupDigits(Gold()); }));
        EXPECT_EQ(gold.Style().size, atRest) << "the count ends where it started";
    }
}

TEST_F(Shop, AnUnknownProductCreditsNothing) {
    OpenMap();
    const Goods before = Owned();
    // The table has no such product. It must be ignored and not fall back to some other row.
    Purchaser().BuyOK("coin_7");
    EXPECT_EQ(Owned(), before);
}

TEST_F(Shop, ALateAnswerCreditsOnceAfterTheShopHasClosed) {
    OpenMap();
    ServiceFaults::Set(ServiceCall::store_purchase, ServiceFault::late);
    // Opens the sheet, pays, and presses the offer again while the store's answer is still on its
    // way.
    Press({"Shop", "Buy pack_1", "Buy", "Buy pack_1"});
    EXPECT_EQ(TopWindow(), "shop_window") << "no second purchase starts meanwhile";
    Press({"Close"});
    EXPECT_EQ(Gold(), 0);
    // The answer arrives with the shop already closed. The gold must then match row 8 exactly
    // once.
    driver.Wait(600);
    EXPECT_EQ(Gold(), Rows()[8].gold);
}

TEST_F(Shop, WithoutTheStoreNothingIsSoldAndNothingLocks) {
    // The connection is made while the game starts, so the fault is set before that.
    ServiceFaults::Set(ServiceCall::store_connect, ServiceFault::fail);
    OpenMap();
    EXPECT_EQ(Purchaser().LocalePrice(ProductKind::gold_1), "null");
    // The press must neither open a sheet nor leave a lock behind that would keep the shop from
    // closing.
    Press({"Shop", "Buy pack_1", "Close"});
    EXPECT_THAT(Driver::Windows(), IsEmpty());
    EXPECT_FALSE(Windows().setNotAd);
}

TEST_F(Shop, AnOfferWithoutSaleValuesKeepsItsAmountAndBadgeInHotTime) {
    OpenMap();
    EnterHotTime();
    // Fields that are not named here are zero, so row 3 has no sale amount at all, while row 4
    // rises from 1200 to 1500.
    Rows()[3] = {.index = 3, .gold = 1200, .display = 1, .productkind = 3};
    Rows()[4] = {.index = 4, .gold = 1200, .salegold = 1500, .display = 1, .productkind = 4};
    Press({"Shop"});

    const ShopItem &plain = *Card("coin_3").Get<ShopItem>(), &sale = *Card("coin_4").Get<ShopItem>();
    EXPECT_EQ(plain.coinLabel->GetText(), "x1,200");
    EXPECT_TRUE(plain.mostpopular->ActiveSelf());
    EXPECT_EQ(sale.coinLabel->GetText(), "x[s]1,200[/s] -> 1,500");
    EXPECT_FALSE(sale.mostpopular->ActiveSelf());
    // A sale amount of zero means that there is no sale. Even in the hot time the usual 1200 is
    // credited.
    Purchaser().BuyOK("coin_3");
    EXPECT_EQ(Gold(), 1200);
}

TEST_F(Shop, ATableThatDisagreesShowsTheEntriesThatFit) {
    OpenMap();
    const LogCapture log;
    // With the table as it comes, nothing is logged, so the message below is due to the change
    // alone.
    Press({"Shop", "Close"});
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("disagree"))));

    // Nine rows keep indices 0 to 8, and pack_1 is the last of them. The copy of row 1 then lands
    // at index 9, where its product does not fit the card, so that card is hidden and the others
    // stay.
    Rows().resize(9);
    Rows().push_back(Rows()[1]);
    Press({"Shop"});
    EXPECT_THAT(log.lines, Contains(HasSubstr("disagree")));
    EXPECT_TRUE(Card("pack_1").ActiveSelf() && Card("coin_6").ActiveSelf());
    EXPECT_FALSE(Card("pack_2").ActiveSelf());
}

}  // namespace
}  // namespace marzipan
