#include <set>

#include <fmt/format.h>

#include "core/player_asset_manager.h"
#include "core/table_data_manager.h"
#include "core/text_localization.h"
#include "core/time_manager.h"
#include "core/ui_main.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/online/faults.h"
#include "platform/system/clock.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widgets.h"
#include "scenes/kit/pane.h"
#include "scenes/kit/style.h"
#include "services/ad_manager.h"
#include "services/gpgs_manager.h"
#include "services/in_app_purchaser.h"
#include "playtest/layout_probe.h"
#include "support/map_fixture.h"
#include "support/top_window.h"
#include "ui/menu_manager.h"
#include "ui/stand_ins/placeholder_ads.h"
#include "ui/stand_ins/sheet.h"
#include "ui/ui_three_match.h"
#include "ui/ui_world_map.h"
#include "ui/windows/ad_reward_window.h"
#include "ui/windows/agreement_window.h"
#include "ui/windows/game_continue_window.h"
#include "ui/windows/game_result_window.h"
#include "ui/windows/item_buy_window.h"
#include "ui/windows/message_windows.h"
#include "ui/windows/mission_window.h"
#include "ui/windows/prompt_windows.h"
#include "ui/windows/settings_windows.h"

namespace marzipan {
namespace {

/// A notch, or the camera in a hole, takes this share of the screen's height at the top.
constexpr float kNotchShare = 0.04f;

/// Portrait phones and tablets, from 3:4 to 9:21.
constexpr PixelSize kSizes[] = {{768, 1024},  {480, 854},   {640, 1136}, {1080, 2340},
                                {1080, 2400}, {1080, 2520}, {1440, 3200}};

/// The result window is as high as the game fixes it, which leaves no room inside for its two counters and its two
/// video offers: they stand above and below its frame.
constexpr std::string_view kBeyondResultFrame[] = {"game_result_window/SafeMiddle/Body/Head/StarGift",
                                                   "game_result_window/SafeMiddle/Body/Head/Bank",
                                                   "game_result_window/SafeMiddle/Body/Foot"};

/// More than any window takes to open or to move.
constexpr int kRestFrames = 40;
/// The result window's stars have landed by then.
constexpr int kStarsFrames = 3 * Time::kFramesPerSecond;

/// Beyond the first twenty, a continue costs a video and then gold.
constexpr int kPaidStage = 21;
constexpr int kFreeStage = 2;
/// As many goals as a stage can have.
constexpr int kFourGoalStage = 100;

void Reshape(PixelSize size, bool notched) {
    Screen::Resize(size.width, size.height);
    const int band = notched ? static_cast<int>(std::lround(kNotchShare * static_cast<float>(size.height))) : 0;
    Screen::SetUnsafeBands(band, 0);
}

/// Every screen and window in all their forms, at every portrait shape, in one language.
class LayoutTest : public MapFixture, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        // Long amounts, as a player who has played for a while has them.
        progress.gameAsset = {.MyGold = 1234567, .MyStar = 999, .MyReservesGold = 2900, .MyItemCnt = {99, 99, 99}};
        progress.gameAsset.CashItemCover = {};
    }

    void TearDown() override {
        Reshape({Screen::kLayoutWidth, Screen::kLayoutHeight}, false);
        ServiceFaults::Set("all", ServiceFault::ok);
    }

    static GameData& Data() { return *GameManager::Instance->m_GameData; }

    /// Looks at `view` at every shape.
    void Check(const std::string& what, const SceneObject& view) {
        for (const PixelSize size : kSizes) {
            for (const bool notched : {false, true}) {
                Reshape(size, notched);
                driver.Wait(2);
                for (const std::string& fault : FindLayoutFaults(view, kBeyondResultFrame)) {
                    ADD_FAILURE() << what << " at " << size.width << "x" << size.height
                                  << (notched ? " with a notch" : "") << " in " << GetParam() << ": " << fault;
                }
            }
        }
        Reshape({Screen::kLayoutWidth, Screen::kLayoutHeight}, false);
        driver.Wait(2);
    }

    /// Opens a window, lets `arrange` put it in one of its forms, and looks at it once it has come to rest.
    template <class T = BaseWindow>
    void CheckWindow(WindowIds id, std::string_view form, const std::function<void(T&)>& arrange = {}) {
        T* window = Windows().Open<T>(id);
        ASSERT_TRUE(window) << NameOf(id);
        if (arrange) arrange(*window);
        driver.Wait(kRestFrames);
        Check(fmt::format("{} ({})", NameOf(id), form), window->Object());
        m_seen.insert(id);
        Windows().CloseAll();
        driver.Wait(2);
    }

    void CheckTitle() {
        Game().SetGameState(GAMESTATE::Main);
        UI_Main& title = *UI_Main::Instance;
        title.ProgressLoading();
        title.ProgresstxtDisplay();
        driver.Wait(kRestFrames);
        Check("title (loading)", title.Object());
        Game().SetGameState(GAMESTATE::WorldMap);
        driver.Settle();
    }

    void CheckMap() {
        SceneObject& map = UI_WorldMap::Instance->Object();
        Check("world map", map);
        MenuManager& menu = *map.GetInChildren<MenuManager>();
        menu.moveToOption();
        driver.Wait(kRestFrames);
        Check("world map (menu open)", map);
        menu.moveToOption();
        driver.Wait(kRestFrames);
        // Once taken, the free gold shows on its clock the time until the next.
        TimeManager::Instance->SetAdCoinCoolTime();
        driver.Wait(kRestFrames);
        Check("world map (free gold taken)", map);
    }

    void CheckMapWindows() {
        using enum WindowIds;
        for (const WindowIds id :
             {ad_free_window, game_info_window, language_window, rate_window, shop_window, reserves_coin_window})
            CheckWindow(id, "plain");
        CheckWindow<AgreementWindow>(agreement_window, "plain", [](auto& window) { window.SetUI([] {}); });
        CheckDailyReward();
        CheckHowToPlay();
        CheckSettings();
        CheckGameCentre();
        CheckQuit();
        CheckMessages();
        CheckGifts();
        CheckBank();
    }

    void CheckDailyReward() {
        auto& rows = TableDataManager::Instance->m_DailyReward;
        const auto kept = rows;
        rows = {{.index = 0, .type = 0, .reward = 1500}};
        CheckWindow(WindowIds::daily_reward_window, "gold");
        for (int booster = 0; booster < kBoosterKinds; ++booster) {
            rows = {{.index = 0, .type = 1, .reward = booster}};
            CheckWindow(WindowIds::daily_reward_window, fmt::format("booster {}", booster));
        }
        rows = kept;
    }

    void CheckHowToPlay() {
        const auto* window = Windows().Open<GameinfoWindow>(WindowIds::game_info_window);
        const std::size_t pages = window->m_infoPage.size();
        Windows().CloseAll();
        for (std::size_t page = 1; page < pages; ++page) {
            CheckWindow<GameinfoWindow>(WindowIds::game_info_window, fmt::format("page {}", page + 1),
                                        [page](auto& info) {
                                            for (std::size_t i = 0; i < page; ++i) info.NextPage();
                                        });
        }
    }

    void CheckSettings() {
        for (const bool on : {true, false}) {
            CheckWindow<OptionWindow>(WindowIds::option_window, on ? "notifications on" : "notifications off",
                                      [on](auto& window) {
                                          if (TimeManager::Instance->IsNotification() != on) window.OnNotification();
                                      });
        }
        CheckWindow<OptionWindow>(WindowIds::option_window, "about",
                                  [](auto& window) { window.m_licence->SetActive(true); });
    }

    void CheckGameCentre() {
        GPGS_Manager& services = *GPGS_Manager::Instance;
        services.LogoutGPGS();
        CheckWindow(WindowIds::game_center_window, "signed out");
        services.LoginGPGS();
        ASSERT_TRUE(driver.WaitUntil([&] { return services.IsAuthenticated(); }));
        CheckWindow(WindowIds::game_center_window, "signed in");
    }

    /// The next native advertisement fails to load: closing a window that shows one asks for it.
    static void FailNextNativeAd() { ServiceFaults::Set(ServiceCall::ads_load_native, ServiceFault::fail); }
    void RestoreNativeAds() {
        ServiceFaults::Set(ServiceCall::ads_load_native, ServiceFault::ok);
        AdManager::Instance->LoadNativeAd();
        driver.Wait(kRestFrames);
    }

    void CheckQuit() {
        const auto expectHeight = [](float height) {
            return [height](GameQuitWindow& window) { ASSERT_EQ(window.m_back->size.y, height); };
        };
        CheckWindow<GameQuitWindow>(WindowIds::game_quit_window, "tall, with a native advertisement",
                                    [&](GameQuitWindow& window) {
                                        expectHeight(GameQuitWindow::kTallHeight)(window);
                                        FailNextNativeAd();
                                    });
        CheckWindow<GameQuitWindow>(WindowIds::game_quit_window, "short, without one",
                                    expectHeight(GameQuitWindow::kShortHeight));
        RestoreNativeAds();
    }

    void CheckMessages() {
        using enum WindowIds;
        CheckWindow<NoticeWindow>(notice_window, "no video",
                                  [](auto& window) { window.notice_setting(Localize(Text::NoAdReady), {}); });
        CheckWindow<NoticeWindow>(notice_window, "cloud",
                                  [](auto& window) { window.notice_setting(Localize(Text::CloudLoadQuestion), {}); });
        CheckWindow<OneButtonWindow>(one_button_window, "booster",
                                     [](auto& window) { window.SetUIByItemGet(1, 2, {}); });
        CheckWindow<TwoButtonWindow>(two_button_window, "free gold", [](auto& window) {
            window.SetUIByCoin(Text::FreeRewardTitle, Text::FreeRewardInfo, 10, {});
        });
    }

    void CheckGifts() {
        using Slot = AdRewardWindow::ItemType;
        struct Gift {
            std::string_view form;
            Text title, info;
            Slot first, second;
            Slot extra = Slot::None;
        };
        const Gift gifts[] = {
            {"hot-time gift", Text::HotTimeGiftTitle, Text::HotTimeGiftInfo, Slot::Gold, Slot::None},
            {"reward box", Text::RewardBoxTitle, Text::RewardBoxInfo, Slot::Gold, Slot::Item2},
            {"star exchange", Text::RewardBoxTitle, Text::RewardBoxInfo, Slot::Item1, Slot::Item3, Slot::Item2},
        };
        for (const Gift& gift : gifts) {
            const auto fill = [&gift](AdRewardWindow& window) {
                window.SetItem(Localize(gift.title), Localize(gift.info), gift.first, gift.second, 150, 1, {});
                if (gift.extra != Slot::None) window.SetAdItem(gift.extra, 1);
            };
            CheckWindow<AdRewardWindow>(WindowIds::ad_reward_window, fmt::format("{}, closed", gift.form), fill);
            const auto open = [&](AdRewardWindow& window) {
                fill(window);
                window.OnClickOpen();
                driver.Wait(3 * kRestFrames);
            };
            CheckWindow<AdRewardWindow>(WindowIds::ad_reward_window, fmt::format("{}, open", gift.form), open);
            CheckWindow<AdRewardWindow>(WindowIds::ad_reward_window, fmt::format("{}, after the video", gift.form),
                                        [&](AdRewardWindow& window) {
                                            open(window);
                                            window.OnClickAd();
                                            WatchVideo();
                                        });
        }
    }

    void CheckBank() {
        PlayerAssetManager::Instance->UpdateReservesCoin(PlayerAssetManager::RESERVES_COIN_MAX, false);
        CheckWindow(WindowIds::reserves_coin_window, "full");
        PlayerAssetManager::Instance->UpdateReservesCoin(2900, false);
    }

    void CheckHotTime() {
        // The morning hot time begins two hours after the clock's start.
        Clock::Jump(TimeSpan::FromHours(2));
        ASSERT_TRUE(TimeManager::Instance->IsHotTime());
        Windows().CloseAll();
        UI_WorldMap::Instance->UpdateUI();
        Check("world map (hot time)", UI_WorldMap::Instance->Object());
        CheckWindow(WindowIds::shop_window, "hot time");
        Clock::Jump(TimeSpan::FromHours(-2));
        UI_WorldMap::Instance->UpdateUI();
    }

    void WatchVideo() {
        ASSERT_TRUE(AdManager::Instance->IsShowAd);
        driver.Wait(static_cast<int>(PlaceholderAds::kVideoSeconds * Time::kFramesPerSecond) + kRestFrames);
        driver.Tap("Close");
        driver.Wait(kRestFrames);
    }

    /// The interstitial, and the video while it runs and once it has run.
    void CheckFullScreenAds() {
        PlaceholderAds& ads = *Scene::Current().Root().GetInChildren<PlaceholderAds>();
        const SceneObject& sheet = ads.m_fullScreen->Object();
        ads.ShowFullScreen({}, [] {});
        driver.Wait(kRestFrames);
        Check("full-screen advertisement (interstitial)", sheet);
        ads.HideFullScreen();
        ads.ShowFullScreen([] {}, [] {});
        driver.Wait(kRestFrames);
        Check("full-screen advertisement (video running)", sheet);
        driver.Wait(static_cast<int>(PlaceholderAds::kVideoSeconds * Time::kFramesPerSecond));
        Check("full-screen advertisement (video watched)", sheet);
        ads.HideFullScreen();
        driver.Wait(2);
    }

    void StartStage(int number) {
        ASSERT_TRUE(driver.WaitUntil([] { return AdManager::Instance->IsAdRewardedReady(); }));
        driver.StartStage(number);
    }

    void CheckStage() {
        ASSERT_NO_FATAL_FAILURE(StartStage(kFreeStage));
        ASSERT_THAT(ProbeBanners(), testing::SizeIs(1)) << "the top banner";
        Check("top banner", Scene::Current().Root().GetInChildren<PlaceholderAds>()->m_topBanner->Object());
        UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
        Check("stage display", display.Object());
        display.SetAdBtn(true);
        driver.Wait(kRestFrames);
        Check("stage display (video offer)", display.Object());
        for (const auto& [hint, what] : {std::pair(display.m_jellyMonText, "stage display (jelly monster's hint)"),
                                         std::pair(display.m_MatchPause, "stage display (bonus time's hint)")}) {
            hint->SetActive(true);
            driver.Wait(2);
            Check(what, *hint);
            hint->SetActive(false);
        }
        CheckStageWindows();

        ASSERT_NO_FATAL_FAILURE(StartStage(kFourGoalStage));
        Check("stage display (four goals)", display.Object());
        CheckFullScreenAds();
        CheckWindow<MissionWindow>(WindowIds::mission_window, "four goals", ShowGoals);
        CheckContinues();
    }

    static void ShowGoals(MissionWindow& window) {
        window.MissioninfoSetting(MissionManager::Instance->List_MsInfo_PC);
    }

    void CheckStageWindows() {
        using enum WindowIds;
        CheckWindow<MissionWindow>(mission_window, "one goal", ShowGoals);
        CheckWindow(pause_window, "with the large banner");
        for (int booster = 0; booster < kBoosterKinds; ++booster) {
            CheckWindow<ItemBuyWindow>(item_buy_window, fmt::format("booster {}", booster),
                                       [booster](auto& window) { window.SetItem(booster); });
        }
        CheckWindow(game_over_window, "plain");
        CheckWindow<BaseWindow>(game_result_window, "tall, with a native advertisement", [this](BaseWindow&) {
            driver.Wait(kStarsFrames);
            FailNextNativeAd();
        });
        CheckWindow<BaseWindow>(game_result_window, "short, without one",
                                [this](BaseWindow&) { driver.Wait(kStarsFrames); });
        RestoreNativeAds();
        CheckWindow<OneButtonWindow>(one_button_window, "video reward", [](auto& window) {
            window.SetUI(Text::RewardTitle, Text::BoosterReceived, 1, "Mission_B", {});
        });
        CheckWindow<TwoButtonWindow>(two_button_window, "video offer", [](auto& window) {
            window.SetUI(Text::FreeRewardTitle, Text::FreeRewardInfo, 1, "Mission_R", {}, {});
        });
    }

    void CheckContinues() {
        struct Mode {
            std::string_view name;
            int stage, failCount;
        };
        for (const Mode mode :
             {Mode{"free", kFreeStage, 1}, Mode{"video", kPaidStage, 1}, Mode{"gold", kPaidStage, 2}}) {
            if (MatchManager::Instance->m_StageIndex != mode.stage) ASSERT_NO_FATAL_FAILURE(StartStage(mode.stage));
            for (const GameContinueType type : MembersOf<GameContinueType>()) {
                CheckWindow<GameContinueWindow>(WindowIds::game_continue_window,
                                                fmt::format("{}, {}", mode.name, NameOf(type)),
                                                [&](auto& window) { window.SetUI(type, mode.failCount); });
            }
        }
        CheckWindow(WindowIds::shop_window, "over a stage");
    }

    void CheckAdFree() {
        InAppPurchaser::Instance->BuyProduct(ProductKind::free_ads);
        ASSERT_TRUE(driver.WaitUntil([] { return TopWindow() == "store_sheet"; }));
        driver.Wait(kRestFrames);
        driver.Tap("Buy");
        ASSERT_TRUE(driver.WaitUntil([] { return Data().IsAdFree(); }));
        ASSERT_NO_FATAL_FAILURE(StartStage(kFreeStage));
        ASSERT_THAT(ProbeBanners(), testing::IsEmpty());
        CheckWindow(WindowIds::game_quit_window, "advertisements removed");
        CheckWindow(WindowIds::pause_window, "advertisements removed");
        CheckWindow<BaseWindow>(WindowIds::game_result_window, "advertisements removed",
                                [this](BaseWindow&) { driver.Wait(kStarsFrames); });
        Check("stage display (advertisements removed)", UI_ThreeMatch::Instance->Object());
    }

    void ExpectEveryWindowSeen() {
        std::set<WindowIds> all;
        for (const WindowIds id : MembersOf<WindowIds>()) {
            if (id != WindowIds::none && id != WindowIds::end) all.insert(id);
        }
        EXPECT_EQ(m_seen, all);
    }

private:
    std::set<WindowIds> m_seen;
};

TEST_P(LayoutTest, EverythingFitsAtEveryShape) {
    OpenMap();
    TableDataManager::Instance->LocalTextSetting(GetParam());
    TextLocalization::ChangeCall.Raise();
    driver.Settle();
    Windows().CloseAll();
    CheckTitle();
    CheckMap();
    CheckMapWindows();
    CheckHotTime();
    CheckStage();
    CheckAdFree();
    ExpectEveryWindowSeen();
}

using LayoutCheckTest = MapFixture;

/// The check itself, on views made for it: each breaks one rule, and the check names what does.
TEST_F(LayoutCheckTest, NamesTheThingsThatBreakARule) {
    OpenMap();
    Windows().CloseAll();
    using testing::HasSubstr;
    struct Case {
        std::string_view name;
        std::function<void(const Pane&)> build;
        std::vector<std::string_view> fault;
    };
    const auto framed = [](const Pane& view) { view.Picture("frame", {.width = 400, .height = 300}); };
    const Case cases[] = {
        {"everything in its place",
         [&](const Pane& view) {
             framed(view);
             view.Label("Text", {.literal = "Hello", .y = 60, .width = 300});
             view.Button("OK", {.literal = "OK", .y = -60}, {});
         },
         {}},
        {"a button below its frame",
         [&](const Pane& view) {
             framed(view);
             view.Button("Low", {.literal = "Low", .y = -160}, {});
         },
         {"button Case/Low", "hangs out of its frame Case/frame", "at the bottom"}},
        {"two buttons on each other",
         [](const Pane& view) {
             view.Button("Left", {.literal = "Left"}, {});
             view.Button("Right", {.literal = "Right", .x = 100}, {});
         },
         {"button Case/Left", "overlaps button Case/Right"}},
        {"a text on a button of another",
         [](const Pane& view) {
             view.Button("Button", {.literal = "Go"}, {});
             view.Label("Text", {.literal = "Over it", .width = 200});
         },
         {"text Case/Text", "lies on button Case/Button"}},
        {"a text that runs out of its panel",
         [](const Pane& view) {
             view.Picture("inset", {.width = 100, .height = 60});
             view.Label("Text", {.literal = "Far too long for it", .width = 400});
         },
         {"text Case/Text", "runs out of the panel Case/inset"}},
        {"a text against the picture after it",
         [](const Pane& view) {
             view.Label("Text", {.literal = "Up to here", .width = 200, .align = Align::Right});
             view.Picture("coin", {.x = 125, .width = 40, .height = 40});
         },
         {"text Case/Text", "of room beside picture Case/coin"}},
        {"a caption that wraps on its button",
         [](const Pane& view) {
             view.Button("Narrow", {.literal = "Far too many words", .width = 160}, {}).label->Style().wrap = true;
         },
         {"text Case/Narrow/Look/Caption", "wraps onto 3 lines on button Case/Narrow"}},
        {"ink at the edge of its panel",
         [](const Pane& view) {
             view.Picture("inset", {.width = 200, .height = 34});
             view.Label("Text", {.literal = "Jigsaw", .width = 180, .height = 34, .size = 30});
         },
         {"text Case/Text", "has ink on line 1", "past the margin of panel Case/inset"}},
        {"ink on a picture of its panel",
         [](const Pane& view) {
             view.Picture("inset", {.width = 400, .height = 100});
             view.Picture("coin", {.x = 40, .width = 40, .height = 40});
             view.Label("Text", {.literal = "Hello there", .width = 300});
         },
         {"text Case/Text", "has ink on line 1", "from the ink of picture Case/coin", "on panel Case/inset"}},
        {"two markers on each other",
         [](const Pane& view) {
             view.Picture("inset", {.width = 400, .height = 100});
             for (const float x : {0.f, 20.f}) view.Group("Marker", {x, 0}).Picture("star_empty", {.width = 36});
         },
         {"picture Case/Marker/star_empty", "overlaps picture Case/Marker/star_empty", "on panel Case/inset"}},
        {"a picture over the ink of a text",
         [](const Pane& view) {
             view.Label("Text", {.literal = "Hello there", .width = 300});
             view.Picture("coin", {.x = 40, .width = 40, .height = 40});
         },
         {"picture Interface/Case/coin", "lies over the ink of text Interface/Case/Text"}},
        {"a small picture on a line of text",
         [](const Pane& view) {
             view.Label("Text", {.literal = "Hello there", .width = 300});
             view.Picture("coin", {.width = 14, .height = 14});
         },
         {"picture Interface/Case/coin", "lies over the ink of text Interface/Case/Text"}},
        {"two pictures on each other",
         [](const Pane& view) {
             view.Picture("coin", {.width = 60, .height = 60});
             view.Picture("star", {.x = 30, .width = 60, .height = 60});
         },
         {"picture Interface/Case/star", "lies over picture Interface/Case/coin"}},
        {"a frame over its window's text",
         [](const Pane& view) {
             view.Label("Text", {.literal = "Hello", .y = 60, .width = 300});
             view.Picture("frame", {.width = 400, .height = 300});
         },
         {"frame Interface/Case/frame", "hides the ink of text Interface/Case/Text"}},
        {"a picture cut by a panel drawn after it",
         [](const Pane& view) {
             view.Picture("coin", {.width = 60, .height = 60});
             view.Picture("inset", {.x = 60, .width = 100, .height = 100});
         },
         {"panel Interface/Case/inset", "lies over picture Interface/Case/coin"}},
        {"a badge cut by a box",
         [](const Pane& view) {
             const Pane badge = view.Group("Badge", {0, -40});
             badge.Picture("badge_green");
             badge.Label("Count", {.literal = "3", .width = 34, .size = 23});
             view.Picture("talk_box", {.y = 20, .width = 300, .height = 100});
         },
         {"panel Interface/Case/talk_box", "lies over panel Interface/Case/Badge/badge_green"}},
        {"two lists that overlap",
         [](const Pane& view) {
             for (const auto& [name, y] : {std::pair("First", 60.f), std::pair("Second", -20.f)}) {
                 const UIScrollView& list = view.ScrollArea(name, {.y = y, .width = 300, .height = 120});
                 Pane(*list.content).Picture("inset", {.y = -60, .width = 280, .height = 100});
             }
         },
         {"panel Interface/Case/Second/Content/inset", "lies over panel Interface/Case/First/Content/inset"}},
        {"a layer of a button's face over its caption",
         [](const Pane& view) {
             view.Button("Go", {.literal = "Go on", .width = 300}, {})
                 .look.Picture("coin", {.width = 60, .height = 60});
         },
         {"picture Interface/Case/Go/Look/coin", "lies over the ink of text Interface/Case/Go/Look/Caption"}},
        {"a band over more of the chef than his feet",
         [](const Pane& view) {
             const Pane band = view.Group("mission_window").Group("Body").Group("Band");
             band.Picture("guide_talk", {.y = 60, .scale = 0.5f});
             band.Picture("banner", {.width = 400, .height = 140});
         },
         {"panel Interface/Case/mission_window/Body/Band/banner",
          "lies over picture Interface/Case/mission_window/Body/Band/guide_talk"}},
        {"a shade that leaves the top of the screen bare",
         [](const Pane& view) {
             view.Group("Low", {0, -40}).Shade("Shade");
         },
         {"Case/Low/Shade", "leaves the screen undimmed by 40.0 at the top"}},
        {"a button at the screen's edge",
         [](const Pane& view) {
             view.Button("Edge", {.literal = "", .icon = "icon_plus", .x = Screen::kLayoutWidth / 2.f - 42}, {});
         },
         {"button Case/Edge", "comes within 6 of the edge of the safe area"}},
        {"a window above the middle",
         [](const Pane& view) {
             view.Group("High", {0, 200}).Picture("frame", {.width = 400, .height = 300});
         },
         {"frame Case/High/frame", "leaves 218 above and 618 below"}},
        {"a button under the notch",
         [](const Pane& view) {
             Screen::SetUnsafeBands(Screen::Height() / 10, 0);
             view.Anchored("Top", ScreenAnchor::kTop).Button("High", {.literal = "High", .y = -50}, {});
         },
         {"button Case/Top/High", "reaches out of the safe area", "at the top"}},
    };
    SceneObject& interface = *Scene::Current().Root().Find("Interface");
    // Nothing of the map lies behind the views made for the check.
    SceneObject& map = UI_WorldMap::Instance->Object();
    map.SetActive(false);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& view = interface.AddChild("Case");
        test.build(Pane(view));
        driver.Wait(2);
        const std::vector<std::string> faults = FindLayoutFaults(view);
        if (test.fault.empty()) {
            EXPECT_THAT(faults, testing::IsEmpty());
        } else {
            std::vector<testing::Matcher<const std::string&>> parts;
            parts.reserve(test.fault.size());
            for (std::string_view part : test.fault) parts.push_back(HasSubstr(std::string(part)));
            EXPECT_THAT(faults, testing::Contains(testing::AllOfArray(parts)));
        }
        view.Destroy();
        Screen::SetUnsafeBands(0, 0);
        driver.Wait(1);
    }
    map.SetActive(true);
}

/// The picture rule looks at the whole screen: a window's picture may not cover a text of what the window is opened
/// over, dimmed or not, unless a panel of the window hides the text.
TEST_F(LayoutCheckTest, HoldsAWindowsPicturesAwayFromTheTextsOfTheScreenBehindIt) {
    OpenMap();
    Windows().CloseAll();
    SceneObject& interface = *Scene::Current().Root().Find("Interface");
    struct Case {
        std::string_view name;
        bool shade, panel, fault;
    };
    for (const Case test :
         {Case{"over the screen", false, false, true}, Case{"over a dimmed screen", true, false, true},
          Case{"over a panel of the window", true, true, false}}) {
        SCOPED_TRACE(test.name);
        SceneObject& screen = interface.AddChild("Behind");
        Pane(screen).Label("Score", {.literal = "12345", .width = 300});
        const Pane window = Pane(interface).Raised("Window", kWindowDepth);
        if (test.shade) window.Shade("Shade");
        if (test.panel) window.Picture("inset", {.width = 400, .height = 100});
        window.Picture("guide_happy", {.y = 60, .scale = 0.5f});
        driver.Wait(2);
        const testing::Matcher<const std::string&> fault =
            testing::AllOf(testing::HasSubstr("picture Interface/Window/guide_happy"),
                           testing::HasSubstr("lies over the ink of text Interface/Behind/Score"));
        const std::vector<std::string> faults = FindLayoutFaults(window.Object());
        if (test.fault) {
            EXPECT_THAT(faults, testing::Contains(fault));
        } else {
            EXPECT_THAT(faults, testing::Not(testing::Contains(fault)));
        }
        window.Object().Destroy();
        screen.Destroy();
        driver.Wait(1);
    }
}

INSTANTIATE_TEST_SUITE_P(All, LayoutTest, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace marzipan
