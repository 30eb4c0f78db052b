#include "playtest/gallery.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/data/table_rows.h"
#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/security_player_prefs.h"
#include "core/table_data_manager.h"
#include "core/text_localization.h"
#include "core/time_manager.h"
#include "core/ui_main.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/online/faults.h"
#include "platform/scene/template.h"
#include "platform/system/clock.h"
#include "platform/system/settings.h"
#include "platform/widgets/widgets.h"
#include "playtest/driver.h"
#include "playtest/layout_probe.h"
#include "services/ad_manager.h"
#include "services/gpgs_manager.h"
#include "services/in_app_purchaser.h"
#include "ui/combo_text.h"
#include "ui/menu_manager.h"
#include "ui/reward_box.h"
#include "ui/stand_ins/game_center_views.h"
#include "ui/stand_ins/placeholder_ads.h"
#include "ui/stand_ins/sheet.h"
#include "ui/stand_ins/store_sheet.h"
#include "ui/tutorial_manager.h"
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

/// The scene that the splash leads to.
constexpr const char* kGameScene = "Threematch";

/// More than any window takes to open or to move.
constexpr int kRestFrames = 40;
/// The result window's stars have landed by then.
constexpr int kStarsFrames = 3 * Time::kFramesPerSecond;

/// Beyond the first twenty, a continue costs a video and then gold.
constexpr int kPaidStage = 21;
/// As many goals as a stage can have.
constexpr int kFourGoalStage = 100;

/// The morning hot time begins two hours after the clock's start.
constexpr int kHotTimeHours = 2;

/// The map shows a cleared stage with each count of stars, the current one, and locked ones after it.
constexpr int kStarsOfClearedStages[] = {1, 2, 3};
/// The lowest stage not yet cleared. Its continues are free, and its result window gives new stars.
constexpr int kFreeStage = std::ssize(kStarsOfClearedStages) + 1;
/// Long enough for a caption to have come in, and short enough that it stays through a look that takes half a second.
constexpr int kCaptionFrames = 20;
/// A pop-up of the game services has come and gone by then.
constexpr int kPopupGoneFrames = 3 * Time::kFramesPerSecond;
/// The stage-clear caption's ribbon has sprung up by then.
constexpr int kStageClearFrames = 40;
/// As the moves count shows when it warns.
constexpr int kFewMoves = 3;
/// A badge's pop, and the stars of a stage on the map, take half a second.
constexpr int kPopFrames = 40;

/// Long amounts, as a player who has played for a while has them.
GameData SeasonedPlayer() {
    GameData progress{.gameInfo = {.currentStage = kFreeStage}, .gameOption = {.GamePlayFirst = false}};
    progress.gameAsset = {.MyGold = 1234567, .MyStar = 999, .MyReservesGold = 2900, .MyItemCnt = {99, 99, 99}};
    progress.gameAsset.CashItemCover = {};
    return progress;
}

void Require(bool holds, std::string_view what) {
    if (!holds) throw PlaytestError(fmt::format("the gallery could not bring about {}", what));
}

GameManager& Game() {
    return *GameManager::Instance;
}
WindowManager& Windows() {
    return *WindowManager::Instance;
}

std::string TopWindow() {
    const std::vector<std::string> open = Driver::Windows();
    return open.empty() ? "" : open.back();
}

/// Brings the game to each view in turn. Each step leaves the game as it found it, or as the next step needs it.
class Walk {
public:
    Walk(Driver& driver, const GalleryOptions& options, const std::function<void(const GalleryView&)>& look)
        : m_driver(driver), m_options(options), m_look(look) {}

    void Run() {
        TheSplash();
        Open();
        Title();
        Map();
        MapWindows();
        HotTime();
        Stages();
        AdFree();
        Lessons();
    }

private:
    /// The studio's logo, once it has come in. It stays while it is looked at, and then the game goes on as it would.
    void TheSplash() {
        Splash& splash = *Scene::Current().Root().GetInChildren<Splash>();
        splash.CancelInvoke();
        m_driver.Wait(kRestFrames);
        Show("splash", "plain", splash.Object());
        Application::Current().LoadScene(kGameScene);
    }

    /// A player who has played before, without network time so that no daily reward is in the way.
    void Open() {
        SeasonedPlayer().SaveData();
        for (int stage = 1; const int stars : kStarsOfClearedStages) {
            StageSaveData{.m_stageIdx = stage++, .m_bestStartCnt = stars}.Save();
        }
        SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(Language::EN));
        SecurityPlayerPrefs::SetInt("GamePlayAgreement", 1);
        Settings::OverrideWithText(R"({"timeServer": ""})");
        m_driver.StartUp();
        m_driver.Settle();
        TableDataManager::Instance->LocalTextSetting(m_options.language);
        TextLocalization::ChangeCall.Raise();
        m_driver.Settle();
        Windows().CloseAll();
    }

    void Show(std::string_view shows, std::string_view form, const SceneObject& root,
              std::span<const std::string_view> beyondFrame = {}) {
        GalleryView view{.name = fmt::format("{}.{}", shows, form),
                         .shows = std::string(shows),
                         .root = &root,
                         .beyondFrame = beyondFrame};
        if (!m_options.wanted || m_options.wanted(view.name)) m_look(view);
    }

    /// Opens a window, lets `arrange` put it in one of its forms, and shows it once it has come to rest.
    template <class T = BaseWindow>
    void ShowWindow(WindowIds id, std::string_view form, const std::function<void(T&)>& arrange = {}) {
        T* window = Windows().Open<T>(id);
        Require(window != nullptr, NameOf(id));
        if (arrange) arrange(*window);
        m_driver.Wait(kRestFrames);
        Show(NameOf(id), form, window->Object(),
             id == WindowIds::game_result_window ? std::span(kBeyondResultFrame) : std::span<const std::string_view>{});
        Windows().CloseAll();
        m_driver.Wait(2);
    }

    void Title() {
        Game().SetGameState(GAMESTATE::Main);
        UI_Main& title = *UI_Main::Instance;
        title.ProgressLoading();
        title.ProgresstxtDisplay();
        m_driver.Wait(kRestFrames);
        Show("title", "loading", title.Object());
        Game().SetGameState(GAMESTATE::WorldMap);
        m_driver.Settle();
    }

    void Map() {
        SceneObject& map = UI_WorldMap::Instance->Object();
        Show("world_map", "plain", map);
        MenuManager& menu = *map.GetInChildren<MenuManager>();
        menu.moveToOption();
        m_driver.Wait(kRestFrames);
        Show("world_map", "menu_open", map);
        menu.moveToOption();
        m_driver.Wait(kRestFrames);
        ShowWindow(WindowIds::shop_window, "free_gold_ready");
        // Once taken, the free gold shows on its clock the time until the next.
        TimeManager::Instance->SetAdCoinCoolTime();
        m_driver.Wait(kRestFrames);
        Show("world_map", "free_gold_taken", map);
    }

    void MapWindows() {
        using enum WindowIds;
        for (const WindowIds id : {ad_free_window, language_window, rate_window, shop_window, reserves_coin_window})
            ShowWindow(id, "plain");
        ShowWindow<AgreementWindow>(agreement_window, "plain", [](auto& window) { window.SetUI([] {}); });
        DailyReward();
        HowToPlay();
        SettingsWindow();
        GameCentre();
        Quit();
        Messages();
        Gifts();
        Bank();
    }

    void DailyReward() {
        auto& rows = TableDataManager::Instance->m_DailyReward;
        const auto kept = rows;
        rows = {{.index = 0, .type = 0, .reward = 1500}};
        ShowWindow(WindowIds::daily_reward_window, "gold");
        for (int booster = 0; booster < kBoosterKinds; ++booster) {
            rows = {{.index = 0, .type = 1, .reward = booster}};
            ShowWindow(WindowIds::daily_reward_window, fmt::format("booster_{}", booster));
        }
        rows = kept;
    }

    void HowToPlay() {
        const auto* window = Windows().Open<GameinfoWindow>(WindowIds::game_info_window);
        const std::size_t pages = window->m_infoPage.size();
        Windows().CloseAll();
        for (std::size_t page = 0; page < pages; ++page) {
            ShowWindow<GameinfoWindow>(WindowIds::game_info_window, fmt::format("page_{}", page + 1),
                                       [page](auto& info) {
                                           for (std::size_t i = 0; i < page; ++i) info.NextPage();
                                       });
        }
    }

    void SettingsWindow() {
        for (const bool on : {true, false}) {
            ShowWindow<OptionWindow>(WindowIds::option_window, on ? "notifications_on" : "notifications_off",
                                     [on](auto& window) {
                                         if (TimeManager::Instance->IsNotification() != on) window.OnNotification();
                                     });
        }
        ShowWindow<OptionWindow>(WindowIds::option_window, "about",
                                 [](auto& window) { window.m_licence->SetActive(true); });
    }

    void GameCentre() {
        GPGS_Manager& services = *GPGS_Manager::Instance;
        services.LogoutGPGS();
        ShowWindow(WindowIds::game_center_window, "signed_out");
        services.LoginGPGS();
        Require(m_driver.WaitUntil([&] { return services.IsAuthenticated(); }), "the sign-in");
        m_driver.Wait(kPopupGoneFrames);
        ShowWindow(WindowIds::game_center_window, "signed_in");
        ServiceSheets();
        ServicePopups();
    }

    void ServiceSheets() {
        GPGS_Manager& services = *GPGS_Manager::Instance;
        GameCenterViews& views = *Scene::Current().Root().GetInChildren<GameCenterViews>();
        for (const auto& [list, open] : {std::pair(&views.m_leaderboards, &GPGS_Manager::ShowLeaderboardUI),
                                         std::pair(&views.m_achievements, &GPGS_Manager::ShowAchievementsUI)}) {
            const SceneObject& sheet = list->sheet->Object();
            (services.*open)();
            Require(m_driver.WaitUntil([&sheet] { return sheet.ActiveSelf(); }), sheet.name);
            m_driver.Wait(kRestFrames);
            Show(sheet.name, "plain", sheet);
            list->sheet->Close();
            m_driver.Wait(kRestFrames);
        }
    }

    /// What the game services announce, at the top and at the foot of the screen.
    void ServicePopups() {
        GameCenterViews& views = *Scene::Current().Root().GetInChildren<GameCenterViews>();
        using enum GameServices::PopupPlace;
        for (const auto& [place, form] : {std::pair(Top, "signed_in_top"), std::pair(Bottom, "signed_in_bottom")}) {
            views.AnnounceSignIn(place);
            m_driver.Wait(kRestFrames);
            Show("service_popup", form, *views.m_popup);
            m_driver.Wait(kPopupGoneFrames);
        }
        views.AnnounceAchievement(Settings::Strings("achievements.stageClear").front(), Top);
        m_driver.Wait(kRestFrames);
        Show("service_popup", "achievement", *views.m_popup);
        m_driver.Wait(kPopupGoneFrames);
    }

    /// The next native advertisement fails to load: closing a window that shows one asks for it.
    static void FailNextNativeAd() { ServiceFaults::Set(ServiceCall::ads_load_native, ServiceFault::fail); }
    void RestoreNativeAds() {
        ServiceFaults::Set(ServiceCall::ads_load_native, ServiceFault::ok);
        AdManager::Instance->LoadNativeAd();
        m_driver.Wait(kRestFrames);
    }

    void Quit() {
        const auto requireHeight = [](float height) {
            return [height](GameQuitWindow& window) {
                Require(window.m_back->size.y == height, "the quit window's height");
            };
        };
        ShowWindow<GameQuitWindow>(WindowIds::game_quit_window, "tall_native_ad", [&](GameQuitWindow& window) {
            requireHeight(GameQuitWindow::kTallHeight)(window);
            FailNextNativeAd();
        });
        ShowWindow<GameQuitWindow>(WindowIds::game_quit_window, "short", requireHeight(GameQuitWindow::kShortHeight));
        RestoreNativeAds();
    }

    void Messages() {
        using enum WindowIds;
        ShowWindow<NoticeWindow>(notice_window, "no_video",
                                 [](auto& window) { window.notice_setting(Localize(Text::NoAdReady), {}); });
        ShowWindow<NoticeWindow>(notice_window, "cloud",
                                 [](auto& window) { window.notice_setting(Localize(Text::CloudLoadQuestion), {}); });
        ShowWindow<OneButtonWindow>(one_button_window, "booster",
                                    [](auto& window) { window.SetUIByItemGet(1, 2, {}); });
        ShowWindow<TwoButtonWindow>(two_button_window, "free_gold", [](auto& window) {
            window.SetUIByCoin(Text::FreeRewardTitle, Text::FreeRewardInfo, 10, {});
        });
    }

    void Gifts() {
        using Slot = AdRewardWindow::ItemType;
        struct Gift {
            std::string_view form;
            Text title, info;
            Slot first, second;
            Slot extra = Slot::None;
        };
        const Gift gifts[] = {
            {"hot_time_gift", Text::HotTimeGiftTitle, Text::HotTimeGiftInfo, Slot::Gold, Slot::None},
            {"reward_box", Text::RewardBoxTitle, Text::RewardBoxInfo, Slot::Gold, Slot::Item2},
            {"star_exchange", Text::RewardBoxTitle, Text::RewardBoxInfo, Slot::Item1, Slot::Item3, Slot::Item2},
        };
        for (const Gift& gift : gifts) {
            const auto fill = [&gift](AdRewardWindow& window) {
                window.SetItem(Localize(gift.title), Localize(gift.info), gift.first, gift.second, 150, 1, {});
                if (gift.extra != Slot::None) window.SetAdItem(gift.extra, 1);
            };
            ShowWindow<AdRewardWindow>(WindowIds::ad_reward_window, fmt::format("{}.closed", gift.form), fill);
            const auto open = [&](AdRewardWindow& window) {
                fill(window);
                window.OnClickOpen();
                m_driver.Wait(3 * kRestFrames);
            };
            ShowWindow<AdRewardWindow>(WindowIds::ad_reward_window, fmt::format("{}.open", gift.form), open);
            ShowWindow<AdRewardWindow>(WindowIds::ad_reward_window, fmt::format("{}.after_video", gift.form),
                                       [&](AdRewardWindow& window) {
                                           open(window);
                                           window.OnClickAd();
                                           WatchVideo();
                                       });
        }
    }

    void Bank() {
        PlayerAssetManager::Instance->UpdateReservesCoin(PlayerAssetManager::RESERVES_COIN_MAX, false);
        ShowWindow(WindowIds::reserves_coin_window, "full");
        PlayerAssetManager::Instance->UpdateReservesCoin(SeasonedPlayer().gameAsset.MyReservesGold, false);
    }

    void HotTime() {
        Clock::Jump(TimeSpan::FromHours(kHotTimeHours));
        Require(TimeManager::Instance->IsHotTime(), "the hot time");
        Windows().CloseAll();
        UI_WorldMap::Instance->UpdateUI();
        Show("world_map", "hot_time", UI_WorldMap::Instance->Object());
        ShowWindow(WindowIds::shop_window, "hot_time");
        Clock::Jump(TimeSpan::FromHours(-kHotTimeHours));
        UI_WorldMap::Instance->UpdateUI();
    }

    void WatchVideo() {
        Require(AdManager::Instance->IsShowAd, "a video");
        m_driver.Wait(static_cast<int>(PlaceholderAds::kVideoSeconds * Time::kFramesPerSecond) + kRestFrames);
        m_driver.Tap("Close");
        m_driver.Wait(kRestFrames);
    }

    /// The interstitial, and the video while it runs and once it has run.
    void FullScreenAds() {
        PlaceholderAds& ads = *Scene::Current().Root().GetInChildren<PlaceholderAds>();
        const SceneObject& sheet = ads.m_fullScreen->Object();
        ads.ShowFullScreen({}, [] {});
        m_driver.Wait(kRestFrames);
        Show("full_screen_ad", "interstitial", sheet);
        ads.HideFullScreen();
        ads.ShowFullScreen([] {}, [] {});
        m_driver.Wait(kRestFrames);
        Show("full_screen_ad", "video_running", sheet);
        m_driver.Wait(static_cast<int>(PlaceholderAds::kVideoSeconds * Time::kFramesPerSecond));
        Show("full_screen_ad", "video_watched", sheet);
        ads.HideFullScreen();
        m_driver.Wait(2);
    }

    void StartStage(int number) {
        Require(m_driver.WaitUntil([] { return AdManager::Instance->IsAdRewardedReady(); }), "a video ready");
        m_driver.StartStage(number);
    }

    /// With few moves left, the count swells and rocks: here held where it is largest and turned furthest.
    void FewMoves(UI_ThreeMatch& display) {
        constexpr float kPulse = 1.14f, kRock = -6;
        const std::string moves = display.m_moveLabel->GetText();
        display.m_moveLabel->SetText("3");
        SceneObject& count = *display.m_moveLabel->Object().Parent();
        count.SetLocalScale(kPulse);
        count.SetLocalAngle(kRock);
        m_driver.Wait(2);
        Show("stage_display", "few_moves", display.Object());
        display.m_moveLabel->SetText(moves);
        count.SetLocalScale(1);
        count.SetLocalAngle(0);
    }

    void Stages() {
        StartStage(kFreeStage);
        Require(ProbeBanners().size() == 1, "the top banner");
        Show("top_banner", "plain", Scene::Current().Root().GetInChildren<PlaceholderAds>()->m_topBanner->Object());
        UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
        Show("stage_display", "plain", display.Object());
        display.SetAdBtn(true);
        m_driver.Wait(kRestFrames);
        Show("stage_display", "video_offer", display.Object());
        FewMoves(display);
        // The jelly monster's hint, and the layer that lets the player skip the bonus time.
        for (SceneObject* hint : {display.m_jellyMonText, display.m_MatchPause}) {
            hint->SetActive(true);
            m_driver.Wait(2);
            Show(hint->name, "plain", *hint);
            hint->SetActive(false);
        }
        StageWindows();
        RewardBoxFlight();
        Captions();
        BottomBar();
        FullGauge();

        StartStage(kFourGoalStage);
        Show("stage_display", "four_goals", display.Object());
        FullScreenAds();
        ShowWindow<MissionWindow>(WindowIds::mission_window, "four_goals", ShowGoals);
        Continues();
    }

    /// The reward box, hovering beside the board halfway through its flight.
    void RewardBoxFlight() {
        RewardBox& box = *Scene::Current().Root().GetInChildren<RewardBox>();
        box.PlayRewardBox(false);
        m_driver.Wait(box.VisibleTime * Time::kFramesPerSecond + kRestFrames);
        Show(box.Object().name, "hovering", box.Object());
        box.ResetTime();
        m_driver.Wait(2);
    }

    /// The active instance of a caption that the display has taken from its pool.
    static const SceneObject* Pooled(const Template& source) {
        const SceneObject* found = nullptr;
        for (const auto& child : UI_ThreeMatch::Instance->m_objPanel->Children()) {
            if (child->ActiveSelf() && child->name == source.Name()) found = child.get();
        }
        return found;
    }

    /// Lets `start` bring in a caption, and shows it while it stands; then waits until it has gone.
    void Caption(const Template* source, std::string_view form, const std::function<void()>& start) {
        start();
        m_driver.Wait(kCaptionFrames);
        const SceneObject* caption = Pooled(*source);
        Require(caption != nullptr, source->Name());
        Show(source->Name(), form, *caption);
        Require(m_driver.WaitUntil([source] { return Pooled(*source) == nullptr; }), "a caption's end");
    }

    void Captions() {
        UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
        // Each praise in turn, from the first combo that earns one.
        const std::size_t praises = display.PF_ComboText->Prototype().Get<ComboText>()->text_ArchedText.size();
        int combo = 0;
        while (!display.SetComboText(++combo)) {
        }
        for (std::size_t praise = 0; praise < praises; ++praise) {
            Caption(display.PF_ComboText, fmt::format("praise_{}", praise + 1), [&] {
                if (praise > 0) display.SetComboText(++combo);
            });
        }
        Caption(display.PF_ScoreText, "plain", [&] { display.ScoreText(12345, Vector3(0), ColorType::RED); });
        Caption(display.PF_MoveWarning, "plain", [&] { display.MoveWarning(); });
        Caption(display.PF_ShufflingText, "plain", [&] { display.SetShuffling(); });
        Caption(display.PF_BonusTime, "plain", [&] { display.SetBonusTime(); });

        SceneObject& clear = *display.m_StageClear;
        display.StartRoutine(display.StageClearEvent());
        m_driver.Wait(kStageClearFrames);
        Show(clear.name, "plain", clear);
        Require(m_driver.WaitUntil([&clear] { return !clear.ActiveSelf(); }), "the stage-clear caption's end");
    }

    /// The boosters used up, each with a plus badge in place of its count; locked; and one armed.
    void BottomBar() {
        UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
        std::array<int, kBoosterKinds>& counts = PlayerAssetManager::Instance->GetItemCountList();
        const std::array<int, kBoosterKinds> kept = counts;
        const auto update = [&] {
            for (int booster = 0; booster < kBoosterKinds; ++booster) display.CashItemUpdate(booster);
            m_driver.Wait(kPopFrames);
        };
        counts.fill(0);
        update();
        Show("stage_display", "boosters_used_up", display.Object());
        counts = kept;
        for (SceneObject* cover : display.m_cashItemCovers) cover->SetActive(true);
        update();
        Show("stage_display", "boosters_locked", display.Object());
        for (SceneObject* cover : display.m_cashItemCovers) cover->SetActive(false);
        update();
        // Armed by a touch, which raises its button over the shade.
        m_driver.Tap("C_Item1");
        m_driver.Wait(kRestFrames);
        Show("stage_display", "booster_armed", display.Object());
        m_driver.Tap("C_Item1");
        m_driver.Wait(2);
    }

    /// All three stars earned, with a few moves left.
    void FullGauge() {
        UI_ThreeMatch& display = *UI_ThreeMatch::Instance;
        display.ScoreUpdate(static_cast<int>(MatchManager::Instance->m_CSD->scoreStar3));
        display.MoveLimitSetting(kFewMoves);
        m_driver.Wait(kRestFrames);
        Show("stage_display", "gauge_full_few_moves", display.Object());
    }

    static void ShowGoals(MissionWindow& window) {
        window.MissioninfoSetting(MissionManager::Instance->List_MsInfo_PC);
    }

    void StageWindows() {
        using enum WindowIds;
        ShowWindow<MissionWindow>(mission_window, "two_goals", ShowGoals);
        ShowWindow(pause_window, "large_banner");
        GameOption& sound = Game().m_GameData->gameOption;
        const GameOption kept = sound;
        sound.Effect_Snd = sound.Bg_Snd = false;
        ShowWindow(pause_window, "sounds_off");
        sound = kept;
        for (int booster = 0; booster < kBoosterKinds; ++booster) {
            ShowWindow<ItemBuyWindow>(item_buy_window, fmt::format("booster_{}", booster),
                                      [booster](auto& window) { window.SetItem(booster); });
        }
        ShowWindow(game_over_window, "plain");
        ShowWindow<BaseWindow>(game_result_window, "tall_native_ad", [this](BaseWindow&) {
            m_driver.Wait(kStarsFrames);
            FailNextNativeAd();
        });
        ShowWindow<BaseWindow>(game_result_window, "short", [this](BaseWindow&) { m_driver.Wait(kStarsFrames); });
        // Short of full, the bank writes its count over what it holds at most, on two lines.
        PlayerAssetManager::Instance->UpdateReservesCoin(0, false);
        ShowWindow<BaseWindow>(game_result_window, "bank_filling",
                               [this](BaseWindow&) { m_driver.Wait(kStarsFrames); });
        PlayerAssetManager::Instance->UpdateReservesCoin(SeasonedPlayer().gameAsset.MyReservesGold, false);
        RestoreNativeAds();
        ResultWindows();
        ShowWindow<OneButtonWindow>(one_button_window, "video_reward", [](auto& window) {
            window.SetUI(Text::RewardTitle, Text::BoosterReceived, 1, "Mission_B", {});
        });
        ShowWindow<TwoButtonWindow>(two_button_window, "video_offer", [](auto& window) {
            window.SetUI(Text::FreeRewardTitle, Text::FreeRewardInfo, 1, "Mission_R", {}, {});
        });
    }

    /// More stars than one, and the offers as a later opening shows them: the gift cooling down, the bank full. The
    /// window reads the score as it opens.
    void ResultWindows() {
        MatchManager& match = *MatchManager::Instance;
        const auto result = [&](std::string_view form, std::int64_t score) {
            match.GameScore = static_cast<int>(score);
            ShowWindow<BaseWindow>(WindowIds::game_result_window, form,
                                   [this](BaseWindow&) { m_driver.Wait(kStarsFrames); });
        };
        result("two_stars", match.m_CSD->scoreStar2);
        result("three_stars", match.m_CSD->scoreStar3);
        TimeManager::Instance->SetAdGiftCoolTime();
        result("gift_cooling", match.m_CSD->scoreStar3);
        PlayerAssetManager& assets = *PlayerAssetManager::Instance;
        const int banked = assets.GetReservesCoin();
        assets.UpdateReservesCoin(PlayerAssetManager::RESERVES_COIN_MAX, false);
        result("bank_full", match.m_CSD->scoreStar3);
        assets.UpdateReservesCoin(banked, false);

        // The extra gold of a video, counted on to the stars' gold: it is offered for new stars only.
        match.GameScore = 0;
        Game().m_GameData->SSD_GetData(match.m_StageIndex)->m_bestStartCnt = 0;
        ShowWindow<GameResultWindow>(WindowIds::game_result_window, "gold_video_watched",
                                     [this](GameResultWindow& window) {
                                         m_driver.Wait(kStarsFrames);
                                         window.OnClickAdGold();
                                         WatchVideo();
                                     });
    }

    void Continues() {
        struct Mode {
            std::string_view name;
            int stage, failCount;
        };
        for (const Mode mode :
             {Mode{"free", kFreeStage, 1}, Mode{"video", kPaidStage, 1}, Mode{"gold", kPaidStage, 2}}) {
            if (MatchManager::Instance->m_StageIndex != mode.stage) StartStage(mode.stage);
            for (const GameContinueType type : MembersOf<GameContinueType>()) {
                ShowWindow<GameContinueWindow>(WindowIds::game_continue_window,
                                               fmt::format("{}.{}", mode.name, NameOf(type)),
                                               [&](auto& window) { window.SetUI(type, mode.failCount); });
            }
        }
        ShowWindow(WindowIds::shop_window, "over_a_stage");
    }

    void AdFree() {
        InAppPurchaser::Instance->BuyProduct(ProductKind::free_ads);
        Require(m_driver.WaitUntil([] { return TopWindow() == "store_sheet"; }), "the store sheet");
        m_driver.Wait(kRestFrames);
        const SceneObject& sheet = Scene::Current().Root().GetInChildren<StoreSheet>()->Object();
        Show(sheet.name, "removing_ads", sheet);
        m_driver.Tap("Buy");
        Require(m_driver.WaitUntil([] { return Game().m_GameData->IsAdFree(); }), "the purchase");
        StartStage(kFreeStage);
        Require(ProbeBanners().empty(), "a stage without banners");
        ShowWindow(WindowIds::game_quit_window, "ad_free");
        ShowWindow(WindowIds::pause_window, "ad_free");
        ShowWindow<BaseWindow>(WindowIds::game_result_window, "ad_free",
                               [this](BaseWindow&) { m_driver.Wait(kStarsFrames); });
        Show("stage_display", "ad_free", UI_ThreeMatch::Instance->Object());
        ShowWindow(WindowIds::shop_window, "ad_free");
    }

    /// The first stage of each kind of lesson, at its first page. The kinds differ in where the chef stands, where
    /// the arrow points from, whether the lesson shows parts of the display or only cells, and whether it teaches a
    /// booster; the tutorial's own test goes through every page.
    void Lessons() {
        TutorialManager& tutorial = *TutorialManager::Instance;
        std::set<std::tuple<TutorialCharacterPosition, bool, bool>> kinds;
        std::set<int> stages;
        for (const TutorialInfo& page : tutorial.List_TutoInfo) {
            if (kinds.emplace(page.CharacterPosition, page.m_ArrowBottom, page.List_MaskTarget.empty()).second)
                stages.insert(page.m_Stage);
        }
        // Each booster's lesson, on the stage that unlocks it.
        for (const int stage : tutorial.TutorialItemUnlockStage) stages.insert(stage);
        for (const int stage : stages) {
            m_driver.StartTutorial(stage);
            Show(tutorial.Object().name, fmt::format("stage_{}", stage), tutorial.Object());
        }
    }

    Driver& m_driver;
    const GalleryOptions& m_options;
    const std::function<void(const GalleryView&)>& m_look;
};

}  // namespace

void WalkGallery(Driver& driver, const GalleryOptions& options, const std::function<void(const GalleryView&)>& look) {
    Walk(driver, options, look).Run();
}

bool ShootGallery(const GalleryShotOptions& options, std::ostream& out) {
    if (std::ranges::find(kLanguageCodes, options.language) == kLanguageCodes.end()) {
        throw PlaytestError(fmt::format("the game has no language {}", options.language));
    }
    std::filesystem::create_directories(options.outFolder);
    Driver driver({.size = options.size});
    const GalleryOptions walk{.language = options.language, .wanted = [&options](std::string_view name) {
                                  return options.view.empty() || name == options.view ||
                                         (name.starts_with(options.view) && name[options.view.size()] == '.');
                              }};
    int shots = 0;
    WalkGallery(driver, walk, [&](const GalleryView& view) {
        const std::filesystem::path file = std::filesystem::path(options.outFolder) / (view.name + ".png");
        driver.Shot(file.string());
        out << nlohmann::json{{"view", view.name}, {"shows", view.shows}, {"file", file.string()}}.dump() << '\n';
        ++shots;
    });
    return shots > 0;
}

}  // namespace marzipan
