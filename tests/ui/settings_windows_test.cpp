/*
 * Drives the game's windows as a player would, with taps on named buttons and the back key, and
 * checks what follows: which windows are open, what their labels read, which links were opened and
 * what was stored. Most tests begin with `OpenMap`, while those on consent only let the app
 * settle, so that the agreement window is still up. `WindowsTest` lets the app settle after each
 * step it wraps; tests call the driver directly where frames must be counted from the tap or the
 * app is about to quit. Stored results are read back through a fresh load, so a change made only
 * in memory does not pass.
 */
#include "ui/windows/settings_windows.h"

#include <glm/common.hpp>

#include "core/table_data_manager.h"
#include "platform/online/faults.h"
#include "platform/storage/preferences.h"
#include "platform/widgets/widgets.h"
#include "playtest/layout_probe.h"
#include "scenes/windows/window_templates.h"
#include "support/map_fixture.h"
#include "support/scratch.h"
#include "ui/windows/agreement_window.h"
#include "ui/windows/message_windows.h"
#include "ui/windows/prompt_windows.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

/// Units that rounding may add or take.
constexpr float kTolerance = 0.01f;

class WindowsTest : public MapFixture {
protected:
    // The window is dereferenced unchecked, so `T` must be the type that `id` opens. Settling
    // comes before the return, so a caller measures or taps a window that has come to rest.
    template <class T>
    T& Open(WindowIds id) {
        T& window = *Windows().Open<T>(id);
        driver.Settle();
        return window;
    }
    OptionWindow& OpenSettings() { return Open<OptionWindow>(WindowIds::option_window); }

    void Tap(std::string_view name) {
        driver.Tap(name);
        driver.Settle();
    }
    void Back() {
        driver.Back();
        driver.Settle();
    }
};

TEST_F(WindowsTest, TheBackKeyLeavesOneLayerAtATimeAndNeverQuits) {
    OpenMap();
    OpenSettings();
    for (const char* button : {"Language", "HowToPlay", "Save"}) {
        // The set of buttons stands for the layer on show: a tap must change it, and one press of
        // the back key must bring the same set back.
        const auto before = Driver::Buttons();
        Tap(button);
        EXPECT_NE(Driver::Buttons(), before) << button;
        Back();
        EXPECT_EQ(Driver::Buttons(), before) << button;
    }
    // The first press closes the settings, the second asks on the bare map whether to quit, and
    // the third below only dismisses that question.
    Back();
    Back();
    EXPECT_THAT(Driver::Windows(), ElementsAre("game_quit_window"));
    Back();
    EXPECT_THAT(Driver::Windows(), IsEmpty());
    EXPECT_FALSE(driver.App().QuitRequested());
}

TEST_F(WindowsTest, EachLanguageButtonMovesTheMarkAndRewritesTheSettings) {
    OpenMap();
    const OptionWindow& settings = OpenSettings();
    // A copy, to be compared once the label has been through every language.
    const std::string versionLine = settings.m_licenceLabel->GetText();
    EXPECT_THAT(versionLine, StartsWith("ver- " MARZIPAN_VERSION " / "));
    const auto& window = Open<LanguageWindow>(WindowIds::language_window);

    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        driver.Tap("Language_" + std::string(kLanguageCodes[i]));
        // The index serves three lists at once, so `kLanguageCodes`, `Language` and
        // `m_languageList` must keep the same order.
        ASSERT_EQ(TableDataManager::Instance->CurrentLanguage(), static_cast<Language>(i));
        for (const UISprite* mark : window.m_languageList) {
            EXPECT_EQ(mark->Object().ActiveSelf(), mark == window.m_languageList[i]);
        }
        EXPECT_EQ(settings.m_title->GetText(), Localize(Text::Settings));
    }
    EXPECT_EQ(settings.m_licenceLabel->GetText(), versionLine);
}

/// A row of an icon, a caption and a switch, across the window in its own units: how far the caption's ink lies from
/// the icon and from the switch, and which end the icon takes.
struct SwitchRow {
    // The name of the row's parent, used only to tell rows apart in a failure message.
    std::string name;
    // Either gap is negative where the ink overlaps the picture.
    float iconGap, switchGap;
    bool iconOnTheRight;
};

/// Every row of the window that holds an icon, a caption and a switch side by side, as the layout check sees them.
std::vector<SwitchRow> SwitchRows(const SceneObject& window) {
    const std::vector<LayoutPart> parts = ProbeLayout(window);
    std::vector<SwitchRow> rows;
    for (const LayoutPart& caption : parts) {
        // A caption without ink has no extent to measure, and `front()` below needs at least one
        // line.
        if (caption.kind != LayoutPart::Kind::Text || caption.ink.empty()) continue;
        const SceneObject* row = caption.object->Parent();
        // Finds the first part beside the caption whose name starts with the prefix. The pointer
        // leads into `parts`, which is not changed while it is in use.
        const auto picture = [&](std::string_view prefix) -> const Rect* {
            for (const LayoutPart& part : parts) {
                if (part.object->Parent() == row && part.object->name.starts_with(prefix)) return &part.rect;
            }
            return nullptr;
        };
        const Rect *icon = picture("icon_"), *toggle = picture("toggle_");
        if (!icon || !toggle) continue;
        Rect ink = caption.ink.front();
        // A caption of several lines counts as one block: lines from 50 to 180 and from 50 to 120
        // give ink from 50 to 180.
        for (const Rect& line : caption.ink) ink = {glm::min(ink.min, line.min), glm::max(ink.max, line.max)};
        const bool iconOnTheRight = icon->min.x > toggle->max.x;
        const Rect& left = iconOnTheRight ? *toggle : *icon;
        const Rect& right = iconOnTheRight ? *icon : *toggle;
        // With an icon ending at 40, ink from 52 to 200 and a switch starting at 230, the left gap
        // is 12 and the right 30. The icon is on the left, so `iconGap` is 12 and `switchGap` 30;
        // in a mirrored row the two swap.
        const float leftGap = ink.min.x - left.max.x, rightGap = right.min.x - ink.max.x;
        rows.push_back({row->Parent()->name, iconOnTheRight ? rightGap : leftGap, iconOnTheRight ? leftGap : rightGap,
                        iconOnTheRight});
    }
    return rows;
}

// Arabic reads from the right, so there a row begins with its icon at the right end, and the caption starts beside it
// as far from it as in English. Letters differ in their side bearings by a unit or two.
TEST_F(WindowsTest, ARowWithASwitchReadsFromTheRightInArabicWithTheGapsOfEnglish) {
    constexpr float kBearings = 2;
    OpenMap();
    OptionWindow& settings = OpenSettings();
    // The language window opens over the settings and is closed again before measuring, so each
    // call reads the same settings object, rewritten in the new language.
    const auto choose = [&](std::string_view code) {
        Open<LanguageWindow>(WindowIds::language_window);
        Tap("Language_" + std::string(code));
        Back();
        return SwitchRows(settings.Object());
    };
    const std::vector<SwitchRow> english = SwitchRows(settings.Object());
    const std::vector<SwitchRow> arabic = choose("ar");
    // Without a row the loop below would check nothing and still pass.
    ASSERT_FALSE(english.empty());
    ASSERT_EQ(arabic.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        const SwitchRow &ltr = english[i], &rtl = arabic[i];
        EXPECT_FALSE(ltr.iconOnTheRight) << ltr.name;
        EXPECT_TRUE(rtl.iconOnTheRight) << rtl.name;
        EXPECT_NEAR(rtl.iconGap, ltr.iconGap, kBearings) << rtl.name;
        // The caption may come no closer to the switch than English keeps it to the icon, less the
        // bearings: an English icon gap of 12 asks for at least 10 here.
        EXPECT_GE(rtl.switchGap, ltr.iconGap - kBearings) << rtl.name << " leaves too little room before its switch";
        EXPECT_GE(ltr.switchGap, ltr.iconGap - kBearings) << ltr.name << " leaves too little room before its switch";
    }
    // The same letters are measured again, so only rounding is allowed for, not side bearings.
    const std::vector<SwitchRow> again = choose("en");
    ASSERT_EQ(again.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_FALSE(again[i].iconOnTheRight) << again[i].name;
        EXPECT_NEAR(again[i].iconGap, english[i].iconGap, kTolerance) << again[i].name;
    }
}

TEST_F(WindowsTest, HowToPlayClosesAfterItsLastPageAndBeginsAgainAtTheFirst) {
    OpenMap();
    const auto& window = Open<GameinfoWindow>(WindowIds::game_info_window);
    // Five taps lead from page 1 to page 6; the sixth, below, closes the window.
    for (int page = 1; page < 6; ++page) Tap("Next");
    EXPECT_EQ(window.m_nowPageLabel->GetText(), "6/6");
    Tap("Next");
    EXPECT_THAT(Driver::Windows(), IsEmpty());
    EXPECT_EQ(Open<GameinfoWindow>(WindowIds::game_info_window).m_nowPageLabel->GetText(), "1/6");
}

TEST_F(WindowsTest, TheLinksLeadToShippedPagesAndAnEscapedMail) {
    OpenMap();
    OpenSettings();
    for (const char* button : {"PrivacyPolicy", "TermsOfService", "Support"}) Tap(button);
    const auto& urls = driver.OpenedUrls();
    // Asserted, since the lines below index the list. It also holds each button to exactly one
    // link, in the order of the taps.
    ASSERT_THAT(urls, ElementsAre(EndsWith("/privacy.html"), EndsWith("/terms.html"), StartsWith("mailto:")));
    EXPECT_THAT(urls[0], StartsWith("file:///"));
    EXPECT_THAT(urls[2], testing::HasSubstr("?subject=Marzipan&body=Support%20Mail.%0AApp%20Version%3A%20"));
}

TEST_F(WindowsTest, TheCloudSaveSignsInFirstAndGivesUpOnASignInThatFailsOrNeverComes) {
    OpenMap();
    OpenSettings();
    const auto saveAndReadNotice = [&](int seconds) {
        Tap("Save");
        // Tapped without settling, so that the wait below counts its seconds from the tap.
        driver.Tap("OK");
        driver.Wait(seconds * Time::kFramesPerSecond);
        EXPECT_FALSE(Loading::Instance->m_isShow);
        // Copied out before the tap on OK dismisses the notice.
        std::string notice = Windows().GetWindow<NoticeWindow>(WindowIds::notice_window)->m_noticeTxt->GetText();
        Tap("OK");
        return notice;
    };
    // Signed out, so that saving has to sign in first.
    GPGS_Manager::Instance->LogoutGPGS();
    ServiceFaults::Set(ServiceCall::games_signin, ServiceFault::silent);
    // A silent service gives no answer, so only the window's own time limit can end the wait;
    // three seconds more let the notice appear.
    EXPECT_THAT(saveAndReadNotice(OptionWindow::kSignInSeconds + 3), StartsWith("Could not sign in"));
    ServiceFaults::Set(ServiceCall::games_signin, ServiceFault::fail);
    EXPECT_THAT(saveAndReadNotice(OptionWindow::kSignInSeconds + 3), StartsWith("Could not sign in"));
    ServiceFaults::Set(ServiceCall::games_signin, ServiceFault::ok);
    EXPECT_EQ(saveAndReadNotice(5), Localize(Text::CloudSaved));
}

TEST_F(WindowsTest, TheBackKeyWaitsForTheSignInAsTouchesDo) {
    OpenMap();
    OpenSettings();
    GPGS_Manager::Instance->LogoutGPGS();
    ServiceFaults::Set(ServiceCall::games_signin, ServiceFault::silent);
    Tap("Save");
    driver.Tap("OK");
    driver.Wait(Time::kFramesPerSecond);
    ASSERT_TRUE(Loading::Instance->m_isShow);
    driver.Back();
    driver.Wait(Time::kFramesPerSecond);
    EXPECT_TRUE(Windows().IsActive(WindowIds::option_window));
    EXPECT_TRUE(Loading::Instance->m_isShow);
    // Two seconds have passed already, so this full limit on top surely runs past the end of the
    // sign-in.
    driver.Wait(OptionWindow::kSignInSeconds * Time::kFramesPerSecond);
    EXPECT_THAT(Windows().GetWindow<NoticeWindow>(WindowIds::notice_window)->m_noticeTxt->GetText(),
                StartsWith("Could not sign in"));
}

TEST_F(WindowsTest, TheQuitWindowGrowsOnlyForAnAdvertisement) {
    OpenMap();
    EXPECT_EQ(Open<GameQuitWindow>(WindowIds::game_quit_window).m_back->size.y, 700);
    Tap("KeepPlaying");
    Progress().gameOption.AdsFree = true;
    EXPECT_EQ(Open<GameQuitWindow>(WindowIds::game_quit_window).m_back->size.y, 350);
    driver.Tap("Quit");
    EXPECT_TRUE(driver.App().QuitRequested());
}

TEST_F(WindowsTest, EitherAnswerToTheRatingPromptIsStored) {
    OpenMap();
    for (const char* answer : {"NoThanks", "Rate"}) {
        // Cleared and saved before each answer, so that the flag loaded below can only come from
        // that answer.
        Progress().gameOption.RateRecodeChk = false;
        Progress().SaveData();
        Open<RateWindow>(WindowIds::rate_window);
        Tap(answer);
        EXPECT_TRUE(GameData::LoadData()->gameOption.RateRecodeChk) << answer;
    }
    // One link after two answers: declining opens none.
    EXPECT_THAT(driver.OpenedUrls(), ElementsAre(StartsWith("market://details?id=com.")));
}

TEST_F(WindowsTest, TheDailyRewardIsSavedAsItsWindowOpens) {
    struct Case {
        DailyReward row;
        std::string label;
        // Running totals, not the reward of one row: 70 gold comes with the first row, a third
        // bomb with the second, and the third row, whose kind is 7, adds nothing and leaves the
        // label blank.
        int gold, bombs;
    };
    OpenMap();
    for (const Case& c : {Case{{0, 0, 70}, "70", 70, 2}, {{0, 1, 1}, "Bomb x1", 70, 3}, {{0, 7, 1}, "", 70, 3}}) {
        TableDataManager::Instance->m_DailyReward = {c.row};
        EXPECT_EQ(Open<DailyRewardWindow>(WindowIds::daily_reward_window).m_dailyRewardLabel->GetText(), c.label);
        // Checked before the tap on OK, so the reward must be stored by the opening itself.
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, c.gold);
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyItemCnt[1], c.bombs);
        Tap("OK");
    }
}

TEST_F(WindowsTest, AGiftEndsUpOnTheMapsCounter) {
    OpenMap();
    // Built straight under the window root rather than opened by id, so the test makes the calls
    // to `OnInit` and `GiftGodeSetting` itself.
    auto& gift = *Windows().m_windowRoot->BuildChild("Gift", BuildSpecialGiftWindow).Get<SpecialGiftWindow>();
    gift.OnInit();
    gift.GiftGodeSetting();
    gift.Close();
    driver.Wait(300);
    // The counter must equal the gift alone, which holds only if it stood at zero before.
    EXPECT_EQ(WorldMapUI::Instance->m_myCoin->GetText(), std::to_string(gift.Gold));
    EXPECT_TRUE(Game().IsTouch);
}

TEST_F(WindowsTest, OnlyAcceptingGetsPastTheConsent) {
    driver.Settle();
    Back();
    EXPECT_THAT(Driver::Windows(), ElementsAre("agreement_window"));
    driver.Tap("Decline");
    EXPECT_TRUE(driver.App().QuitRequested());
    EXPECT_FALSE(HasConsent());
}

TEST_F(WindowsTest, ATouchOnAConsentLinkOpensItsPage) {
    driver.Settle();
    const UILabel& text = *Windows().GetWindow<AgreementWindow>(WindowIds::agreement_window)->uILabel;
    const Camera& camera = Scene::Current().GetCamera(Layer::Interface);
    // A touch at each of twenty heights down the text, from its top.
    constexpr int kRows = 20;
    const Rect bounds = text.Bounds();
    for (int row = 0; row < kRows; ++row) {
        // For a text 200 units high the touches fall 0, 10, 20 and so on to 190 units below its
        // top.
        const float y = bounds.max.y - bounds.Size().y * row / kRows;
        driver.TapAt(camera.WorldToScreen(text.Object().TransformPoint({0, y, 0})));
    }
    ASSERT_THAT(driver.OpenedUrls(), testing::Not(IsEmpty()));
    // Several touches may land on one link, so only the first and last pages are compared: privacy
    // stands above terms.
    EXPECT_THAT(driver.OpenedUrls().front(), EndsWith("/privacy.html"));
    EXPECT_THAT(driver.OpenedUrls().back(), EndsWith("/terms.html"));
}

TEST_F(WindowsTest, TheConsentPanelIsCoveredUnlessBothAreTickedAndStoresItsAnswerAtOnce) {
    driver.Settle();
    SceneObject& object = Windows().m_windowRoot->AddChild("Panel");
    auto& panel = object.Add<Agreement>();
    panel.PrivacyCheck = &object.AddChild("Privacy");
    panel.ServiceCheck = &object.AddChild("Service");
    panel.ButtonCover = &object.AddChild("Cover");
    int completed = 0;
    // The three objects are assigned before `Init`, so the panel is complete when it starts.
    panel.Init([&] { ++completed; });

    panel.OnClickAgreePrivacy();
    EXPECT_TRUE(panel.ButtonCover->ActiveSelf());
    panel.OnClickAgreeService();
    EXPECT_FALSE(panel.ButtonCover->ActiveSelf());
    // A second click takes the tick away again, and the cover returns.
    panel.OnClickAgreePrivacy();
    EXPECT_TRUE(panel.ButtonCover->ActiveSelf());

    // Opening the store again forgets what was not flushed, as a crash would.
    const ScratchFolder folder;
    Preferences::Open(folder / "prefs.db");
    panel.OnClickContinue();
    Preferences::Open(folder / "prefs.db");
    EXPECT_TRUE(HasConsent());
    panel.Init([&] { ++completed; });
    // Continuing completed the panel once; `Init`, finding consent stored, completes it again at
    // once and hides it.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(object.ActiveSelf());
    // The store leaves the scratch folder before `folder` goes out of scope.
    Preferences::OpenInMemory();
}

}  // namespace
}  // namespace marzipan
