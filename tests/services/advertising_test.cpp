/*
 * Plays through the game's advertisements against the local ad network, tapping the buttons a
 * player would tap, and checks balances, open windows, banners and the event log. ServiceFaults
 * decides how a request to the network ends, so a fault has to be set before the step that makes
 * the request; faults that concern loading are set before the map opens. ExpectOneReward holds the
 * common course of the rewarded offers, and the tests hand it a placement, the buttons to tap and
 * a way to read the balance. The later tests call AdManager directly for what taps cannot single
 * out: order of callbacks, choice of network and banner states.
 */
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "scenes/native_ad_panel.h"
#include "services/ad_manager.h"
#include "services/ad_mob_manager.h"
#include "services/services_fixture.h"
#include "support/test_stage.h"
#include "ui/stage_item_manager.h"
#include "ui/stand_ins/placeholder_ads.h"
#include "ui/windows/ad_reward_window.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The cast cuts off a fraction of a frame, so the two extra frames carry the wait past the end of
// the video in any case.
constexpr int kVideoFrames = static_cast<int>(PlaceholderAds::kVideoSeconds * Time::kFramesPerSecond) + 2;

class Advertising : public ServicesFixture {
protected:
    static AdManager& Ads() { return *AdManager::Instance; }
    static int Moves() { return MatchManager::Instance->m_CSD->limit_Move; }

    // Expects the video to be open already. A failed ASSERT leaves this helper but not the test
    // that called it.
    void WatchVideo() {
        driver.Settle();
        ASSERT_EQ(TopWindow(), "full_screen_ad");
        driver.Wait(kVideoFrames);
        Press({"Close"});
    }

    /// Takes up an offer three times: the video fails to show, is abandoned, and is watched. Only the last pays.
    void ExpectOneReward(const std::string& placement, std::initializer_list<std::string_view> taps,
                         const std::function<int()>& balance, int reward) {
        const int before = balance();
        const auto takeOffer = [&] {
            for (std::string_view name : taps) {
                driver.Tap(name);
                driver.Wait(40);
            }
        };
        // The network refuses to show the video. No advertisement may count as shown afterwards,
        // since nothing will come along to close it.
        ServiceFaults::Set(ServiceCall::ads_show, ServiceFault::fail);
        takeOffer();
        EXPECT_FALSE(Ads().IsShowAd);

        ServiceFaults::Set(ServiceCall::ads_show, ServiceFault::ok);
        takeOffer();
        ASSERT_EQ(TopWindow(), "full_screen_ad");
        // The back key leaves the video before its end. Waiting out the full length then shows
        // that the reward does not arrive late either.
        driver.Back();
        driver.Wait(kVideoFrames);
        EXPECT_EQ(balance(), before);

        takeOffer();
        WatchVideo();
        // A second payment would have time to arrive here, and the exact balance below would
        // expose it.
        driver.Wait(kVideoFrames);
        EXPECT_EQ(balance(), before + reward);
        // The placement is reported for each take-up, not for each reward: refused, abandoned and
        // watched make three.
        EXPECT_THAT(Events("\"" + placement + "\":1"), SizeIs(3));
    }

    // Makes one move in a fresh stage. With a stage of a single move, this also ends the play.
    void PlaySpareMove(const TestStage& stage, int number) {
        OpenMap();
        driver.StartStage(stage, number);
        driver.Swap(TestStage::kSpareFrom, TestStage::kSpareTo);
        driver.Settle();
    }

    // Offers 50 gold and one piece of `second`. The callback notes what was paid out: the gold,
    // the amount of the second item and the amount of the extra item that a video brings.
    AdRewardWindow& OpenGift(AdRewardWindow::ItemType second) {
        auto& gift = *Windows().Open<AdRewardWindow>(WindowIds::ad_reward_window);
        gift.SetItem("", "", AdRewardWindow::ItemType::Gold, second, 50, 1, [this](int a, int b, int c) {
            receipts.push_back({a, b, c});
        });
        driver.Settle();
        EXPECT_EQ(gift.Object().Group()->alpha, 1);
        return gift;
    }

    std::vector<std::array<int, 3>> receipts;
};

TEST_F(Advertising, TheMapsFreeGoldPaysOnce) {
    OpenMap();
    ExpectOneReward("WorldMap", {"FreeGold", "OK"}, Gold, 500);
}

TEST_F(Advertising, TheShopsFreeGoldPaysOnceAndThenCoolsDown) {
    OpenMap();
    Press({"Shop"});
    ExpectOneReward("Shop", {"FreeGold", "OK"}, Gold, 200);

    // Right after a reward the button opens nothing, so the shop stays on top. Once the cooling
    // time has passed, the same press brings the question back.
    Press({"FreeGold"});
    EXPECT_EQ(TopWindow(), "shop_window");
    Clock::Jump(TimeSpan::FromSeconds(TimeManager::COOL_TIME_COIN));
    Press({"FreeGold"});
    EXPECT_EQ(TopWindow(), "two_button_window");
}

TEST_F(Advertising, TheOfferInAStagePaysOnce) {
    PlaySpareMove(TestStage({"RR.R"}), 5);
    // This reward is not a number, so the balance is 1 while the message window is on top and 0
    // otherwise. Going from 0 to 1 stands for one payment.
    ExpectOneReward(
        "InGame", {"AdOffer", "OK"}, [] { return int{TopWindow() == "one_button_window"}; }, 1);
    Press({"OK"});
    EXPECT_FALSE(IsShown("AdOffer"));
}

TEST_F(Advertising, TheGoalsOfferOfMovesPaysOnce) {
    OpenMap();
    driver.StartStage(TestStage(), 5);
    Game().GameStart(5);
    // The offer of extra moves sits in the goal's window, which takes some frames to appear and to
    // become ready for a tap.
    ASSERT_TRUE(driver.WaitUntil([] { return TopWindow() == "mission_window"; }));
    driver.Wait(50);
    ExpectOneReward("InGame", {"ExtraMoves"}, Moves, 3);
}

TEST_F(Advertising, AContinuePaysOnce) {
    // The stage allows one move and the swap spends it, which brings up the offer to continue.
    PlaySpareMove(TestStage({"RR.R"}).Moves(1), 21);
    ExpectOneReward("Continue", {"Continue"}, Moves, 5);
    EXPECT_TRUE(Driver::IsBoardAtRest());
    EXPECT_THAT(Events("Ad_Location").back(), HasSubstr(R"({"Stage":21,"Continue":1})"));
}

TEST_F(Advertising, TheResultsExtraGoldPaysOnce) {
    // The only move also meets the goal of three yellow, so the stage ends as cleared and its
    // result offers the extra gold.
    PlaySpareMove(TestStage().Moves(1).Goal(MissionType::OrderN, MissionKind::Yellow, 3), 1);
    driver.Wait(300);
    ExpectOneReward("AdditionalCoin", {"AdGold"}, Gold, 150);
}

TEST_F(Advertising, AVideoDoublesTheGift) {
    OpenMap();
    OpenGift(AdRewardWindow::ItemType::Item2);
    // The back key must not dismiss a gift that is still unopened; the press on "Open" depends on
    // that.
    driver.Back();
    Press({"Open"});
    // The button disappears once the video has paid, so its absence serves as a balance that goes
    // from 0 to 1.
    ExpectOneReward(
        "AdRewardWindow", {"Video"}, [] { return int{!IsShown("Video")}; }, 1);
    driver.Tap("Collect");
    // Collects a second time while the first tap has not been given a frame to finish. A single
    // receipt shows that the gift is paid once.
    Windows().GetWindow<AdRewardWindow>(WindowIds::ad_reward_window)->OnClickRecv();

    // The video doubles 50 gold and one item to 100 and 2. The player holds two of each booster
    // beforehand, so the second booster ends at 2 + 2 = 4.
    EXPECT_THAT(receipts, ElementsAre(ElementsAre(100, 2, 0)));
    EXPECT_EQ(Gold(), 100);
    EXPECT_THAT(Progress().gameAsset.MyItemCnt, ElementsAre(2, 4, 2));
}

TEST_F(Advertising, AGiftsThirdRewardNeedsTheVideo) {
    OpenMap();
    for (const bool watch : {false, true}) {
        OpenGift(AdRewardWindow::ItemType::None).SetAdItem(AdRewardWindow::ItemType::Item3, 2);
        Press({"Open"});
        if (watch) {
            driver.Tap("Video");
            WatchVideo();
        }
        Press({"Collect"});
    }
    // Unwatched, the third amount is 0 and the rest is paid all the same. Watched, the extra item
    // adds its 2 and nothing is doubled, so the gold is 50 + 50 = 100.
    EXPECT_THAT(receipts, ElementsAre(ElementsAre(50, 1, 0), ElementsAre(50, 1, 2)));
    EXPECT_EQ(Gold(), 100);
    EXPECT_THAT(Progress().gameAsset.MyItemCnt, ElementsAre(2, 2, 4));
}

TEST_F(Advertising, AGiftAfterOneWithAThirdRewardPromisesTheDoublingInItsOwnPlace) {
    OpenMap();
    // The label is kept by reference through three openings, which relies on the window being
    // reused and not built anew. That reuse is also why traces of an earlier gift could show in a
    // later one.
    const UILabel& count = *OpenGift(AdRewardWindow::ItemType::None).m_adItemCount;
    const Vector3 doubling = count.Object().LocalPosition();
    Press({"Open", "Collect"});
    OpenGift(AdRewardWindow::ItemType::None).SetAdItem(AdRewardWindow::ItemType::Item3, 2);
    ASSERT_NE(count.Object().LocalPosition(), doubling) << "a third reward stands beside its picture";
    Press({"Open", "Collect"});

    // This gift has no third reward, so text, position and picture must all be back to the offer
    // of doubling.
    const AdRewardWindow& gift = OpenGift(AdRewardWindow::ItemType::None);
    EXPECT_EQ(count.GetText(), "x2");
    EXPECT_EQ(count.Object().LocalPosition().x, doubling.x) << "beside the video sign, as the window is built";
    EXPECT_EQ(count.Object().LocalPosition().y, doubling.y);
    EXPECT_FALSE(gift.m_adItemSptite->Object().ActiveSelf());
}

TEST_F(Advertising, WithoutFillThePlayerIsToldAndAnotherVideoIsRequested) {
    // The map's opening already requests a video, so the fault must be there first. It is lifted
    // before the press, so that the request made after the refusal can succeed.
    ServiceFaults::Set("ads_load", ServiceFault::fail);
    OpenMap();
    ServiceFaults::Set("ads_load", ServiceFault::ok);
    Press({"FreeGold"});
    EXPECT_EQ(TakeNotice(), Localize(Text::NoAdReady));
    EXPECT_TRUE(Ads().IsAdRewardedReady());
}

TEST_F(Advertising, ARewardWaitsForTheCloseAndTheForeground) {
    OpenMap();
    int rewards = 0;
    Ads().ShowRewardedVideo("Test", [&] { ++rewards; });
    // Asked for while the first video is showing, this request must be dropped. Its 100 would
    // stand out in the sum.
    Ads().ShowRewardedVideo("Test", [&] { rewards += 100; });
    driver.Wait(kVideoFrames + 10);
    EXPECT_EQ(rewards, 0);

    // The video is closed while the application is in the background. The reward and the end of
    // the advertisement are both held back until it returns.
    Ads().OnApplicationPause(true);
    driver.Back();
    driver.Wait(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Ads().IsShowAd);

    Ads().OnApplicationPause(false);
    driver.Wait(10);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(Driver::Windows(), IsEmpty()) << "the back key belongs to the advertisement alone";
    EXPECT_THAT(Events("ad_revenue"), ElementsAre(HasSubstr(R"("revenue":0.01,"currency":"USD")")));
    EXPECT_THAT(AttributionEvents("ad_revenue"), ElementsAre(HasSubstr(R"("place":"reward")")));
}

TEST_F(Advertising, AnInterstitialIsDueAfterTenStagesAndTwoMinutesUnlessAdsAreRemoved) {
    OpenMap();
    // Enough time has passed from here on, so the count of stages alone decides: 9 is too few, 10
    // will do.
    Clock::Jump(TimeSpan::FromMinutes(3));
    StageItemManager::Instance->CompleteStage = 9;
    EXPECT_FALSE(Ads().IsInterstitial());
    StageItemManager::Instance->CompleteStage = 10;
    EXPECT_TRUE(Ads().IsInterstitial());

    Ads().ShowInterstitial({});
    driver.Settle();
    Press({"Close"});
    EXPECT_FALSE(Ads().IsInterstitial());
    // The stage count still stands at 10, so it is the time since the last interstitial that held
    // the next one back.
    Clock::Jump(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(Ads().IsInterstitial());
    Progress().gameOption.AdsFree = true;
    EXPECT_FALSE(Ads().IsInterstitial());
}

TEST_F(Advertising, TheGameGoesOnOnceWhateverBecomesOfAnInterstitial) {
    OpenMap();
    for (ServiceFault fault : MembersOf<ServiceFault>()) {
        SCOPED_TRACE(NameOf(fault));
        ServiceFaults::Set(ServiceCall::ads_show, fault);
        int followUps = 0;
        Ads().ShowInterstitial([&] { ++followUps; });
        driver.Settle();
        // These two outcomes do put an advertisement on screen, so the game has to wait for its
        // closing. With the others nothing appears and the game goes on by itself.
        if (fault == ServiceFault::ok || fault == ServiceFault::late) {
            EXPECT_EQ(followUps, 0);
            Press({"Close"});
        }
        // Long enough for a network that never answers to be given up, and for a wrong second
        // follow-up to show.
        driver.Wait(1000);
        EXPECT_EQ(followUps, 1);
        EXPECT_FALSE(Ads().IsShowAd);
        EXPECT_TRUE(Ads().IsAdInterstitialReady());
    }
    EXPECT_THAT(AttributionEvents("ad_interstitial"), SizeIs(MembersOf<ServiceFault>().size()));
}

TEST_F(Advertising, WithoutANetworkRequestsEndAtOnceAndUnreported) {
    OpenMap();
    Ads().AdManagers.clear();
    std::string calls;
    AdManager::ShowRewardEndCall.Subscribe(Ads(), [&] { calls += "end "; });
    Ads().ShowInterstitial([&] { calls += "on "; });
    Ads().ShowRewardedVideo("Test", [&] { calls += "reward "; });
    driver.Wait(5);

    // The interstitial's follow-up runs although nothing was shown. The rewarded request ends
    // without its reward, so "reward" is missing.
    EXPECT_EQ(calls, "on end ");
    EXPECT_THAT(AttributionEvents("ad_interstitial"), IsEmpty());
    EXPECT_THAT(AttributionEvents("ad_rewardedvideo"), IsEmpty());
    EXPECT_TRUE(Ads().Banner_Top_Show());
    EXPECT_EQ(Ads().Banner_Height(), 0);
}

TEST_F(Advertising, APreferredNetworkThatHasNothingIsPassedOver) {
    OpenMap();
    // A second network that has loaded nothing yet. The type 1 set below prefers it over the
    // first, which is ready.
    auto& empty = Ads().Object().Add<AdMob_Manager>(*Scene::Current().FindComponent<LocalAdNetwork>());
    Ads().AdManagers.push_back(&empty);
    Ads().m_bannerTop_Type = Ads().m_rewardedVideo_Type = 1;

    EXPECT_TRUE(Ads().Banner_Top_Show());
    EXPECT_TRUE(IsShown("TopBanner"));
    EXPECT_NEAR(Ads().Banner_Height(), 80, 1);
    Ads().ShowRewardedVideo("Test", {});
    driver.Settle();
    EXPECT_EQ(TopWindow(), "full_screen_ad");
}

TEST_F(Advertising, ABannerOnScreenCountsBeforeAPreferredOneThatIsOnlyReady) {
    OpenMap();
    auto& second = Ads().Object().Add<AdMob_Manager>(*Scene::Current().FindComponent<LocalAdNetwork>());
    Ads().AdManagers.push_back(&second);
    second.LoadBanner();
    driver.Wait(5);
    ASSERT_TRUE(second.IsBannerTopReady());
    ASSERT_TRUE(Ads().Banner_Top_Show());
    ASSERT_EQ(Ads().AdManagers[0]->TopBannerState(), AdBase::AdState::Show);
    // Different heights tell which network the answer came from: 80 for the banner on screen, 50
    // for the preferred one that is merely loaded.
    Ads().AdManagers[0]->Banner_Height = 80;
    second.Banner_Height = 50;

    Ads().m_bannerTop_Type = 1;
    EXPECT_EQ(Ads().Banner_Height(), 80);
    Ads().Banner_Top_Hide();
    EXPECT_EQ(Ads().Banner_Height(), 50);
}

TEST_F(Advertising, HidingABannerKeepsItOrRetriesAFailedLoad) {
    ServiceFaults::Set(ServiceCall::ads_load_banner, ServiceFault::fail);
    OpenMap();
    EXPECT_FALSE(Ads().Banner_Top_Show());

    ServiceFaults::Set(ServiceCall::ads_load_banner, ServiceFault::ok);
    // Hiding is what starts the new request after the failed one. The banner becomes available but
    // must stay out of sight.
    Ads().Banner_Top_Hide();
    driver.Wait(2);
    EXPECT_FALSE(IsShown("TopBanner"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Ads().Banner_Top_Show());
        Ads().Banner_Top_Hide();
    }
    driver.Wait(2);
    // Two showings bring one report of revenue, because hiding keeps the loaded banner for the
    // next time.
    EXPECT_THAT(AttributionEvents("ad_revenue"), ElementsAre(HasSubstr(R"("place":"top")")));
}

TEST_F(Advertising, TheTopBannerStaysAwayFromThePauseOfAReplayedStage) {
    OpenMap();
    driver.StartStage(TestStage(), 30);
    Press({"Pause", "Replay", "Pause"});
    // A top banner still on its way from the start of the stage would turn up over the pause
    // within this time.
    driver.Wait(120);
    EXPECT_FALSE(IsShown("TopBanner"));
    EXPECT_TRUE(IsShown("BottomBanner"));
    Press({"Resume"});
    EXPECT_TRUE(IsShown("TopBanner"));
    EXPECT_FALSE(IsShown("BottomBanner"));
}

TEST_F(Advertising, ANativeAdvertisementIsHandedOutOnce) {
    OpenMap();
    const NativeAdObjects panel = AddNativeAdPanel(*Windows().m_windowRoot, {0, 0});
    ASSERT_TRUE(Ads().GetNativeAd(panel));
    EXPECT_TRUE(panel.headline->ActiveInHierarchy());
    EXPECT_EQ(panel.headline->Get<UILabel>()->GetText(), Localize(Text::PlaceholderHeadline));

    // The advertisement was used up by the first call, so the panel is switched off and not left
    // with old content.
    EXPECT_FALSE(Ads().GetNativeAd(panel));
    EXPECT_FALSE(panel.adParent->ActiveSelf());
    Ads().LoadNativeAd();
    // A new one takes three frames to load: after two there is still nothing to hand out, after
    // one more there is.
    driver.Wait(2);
    EXPECT_FALSE(Ads().GetNativeAd(panel));
    driver.Wait(1);
    EXPECT_TRUE(Ads().GetNativeAd(panel));
}

}  // namespace
}  // namespace marzipan
