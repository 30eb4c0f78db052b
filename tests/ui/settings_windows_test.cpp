#include "ui/windows/settings_windows.h"

#include "core/table_data_manager.h"
#include "platform/online/faults.h"
#include "platform/storage/preferences.h"
#include "platform/widgets/widgets.h"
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

class WindowsTest : public MapFixture {
protected:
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
        const auto before = Driver::Buttons();
        Tap(button);
        EXPECT_NE(Driver::Buttons(), before) << button;
        Back();
        EXPECT_EQ(Driver::Buttons(), before) << button;
    }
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
    const std::string versionLine = settings.m_licenceLabel->GetText();
    EXPECT_THAT(versionLine, StartsWith("ver- " MARZIPAN_VERSION " / "));
    const auto& window = Open<LanguageWindow>(WindowIds::language_window);

    for (std::size_t i = 0; i < kLanguageCodes.size(); ++i) {
        driver.Tap("Language_" + std::string(kLanguageCodes[i]));
        ASSERT_EQ(TableDataManager::Instance->CurrentLanguage(), static_cast<Language>(i));
        for (const UISprite* mark : window.m_languageList) {
            EXPECT_EQ(mark->Object().ActiveSelf(), mark == window.m_languageList[i]);
        }
        EXPECT_EQ(settings.m_title->GetText(), Localize(Text::Settings));
    }
    EXPECT_EQ(settings.m_licenceLabel->GetText(), versionLine);
}

TEST_F(WindowsTest, HowToPlayClosesAfterItsLastPageAndBeginsAgainAtTheFirst) {
    OpenMap();
    const auto& window = Open<GameinfoWindow>(WindowIds::game_info_window);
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
    ASSERT_THAT(urls, ElementsAre(EndsWith("/privacy.html"), EndsWith("/terms.html"), StartsWith("mailto:")));
    EXPECT_THAT(urls[0], StartsWith("file:///"));
    EXPECT_THAT(urls[2], testing::HasSubstr("?subject=Marzipan&body=Support%20Mail.%0AApp%20Version%3A%20"));
}

TEST_F(WindowsTest, TheCloudSaveSignsInFirstAndGivesUpOnASignInThatFailsOrNeverComes) {
    OpenMap();
    OpenSettings();
    const auto saveAndReadNotice = [&](int seconds) {
        Tap("Save");
        driver.Tap("OK");
        driver.Wait(seconds * Time::kFramesPerSecond);
        EXPECT_FALSE(Loading::Instance->m_isShow);
        std::string notice = Windows().GetWindow<NoticeWindow>(WindowIds::notice_window)->m_noticeTxt->GetText();
        Tap("OK");
        return notice;
    };
    GPGS_Manager::Instance->LogoutGPGS();
    ServiceFaults::Set(ServiceCall::games_signin, ServiceFault::silent);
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
        Progress().gameOption.RateRecodeChk = false;
        Progress().SaveData();
        Open<RateWindow>(WindowIds::rate_window);
        Tap(answer);
        EXPECT_TRUE(GameData::LoadData()->gameOption.RateRecodeChk) << answer;
    }
    EXPECT_THAT(driver.OpenedUrls(), ElementsAre(StartsWith("market://details?id=com.")));
}

TEST_F(WindowsTest, TheDailyRewardIsSavedAsItsWindowOpens) {
    struct Case {
        DailyReward row;
        std::string label;
        int gold, bombs;
    };
    OpenMap();
    for (const Case& c : {Case{{0, 0, 70}, "70", 70, 2}, {{0, 1, 1}, "Bomb x1", 70, 3}, {{0, 7, 1}, "", 70, 3}}) {
        TableDataManager::Instance->m_DailyReward = {c.row};
        EXPECT_EQ(Open<DailyRewardWindow>(WindowIds::daily_reward_window).m_dailyRewardLabel->GetText(), c.label);
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, c.gold);
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyItemCnt[1], c.bombs);
        Tap("OK");
    }
}

TEST_F(WindowsTest, AGiftEndsUpOnTheMapsCounter) {
    OpenMap();
    auto& gift = *Windows().m_windowRoot->BuildChild("Gift", BuildSpecialGiftWindow).Get<SpecialGiftWindow>();
    gift.OnInit();
    gift.GiftGodeSetting();
    gift.Close();
    driver.Wait(300);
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
        const float y = bounds.max.y - bounds.Size().y * row / kRows;
        driver.TapAt(camera.WorldToScreen(text.Object().TransformPoint({0, y, 0})));
    }
    ASSERT_THAT(driver.OpenedUrls(), testing::Not(IsEmpty()));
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
    panel.Init([&] { ++completed; });

    panel.OnClickAgreePrivacy();
    EXPECT_TRUE(panel.ButtonCover->ActiveSelf());
    panel.OnClickAgreeService();
    EXPECT_FALSE(panel.ButtonCover->ActiveSelf());
    panel.OnClickAgreePrivacy();
    EXPECT_TRUE(panel.ButtonCover->ActiveSelf());

    // Opening the store again forgets what was not flushed, as a crash would.
    const ScratchFolder folder;
    Preferences::Open(folder / "prefs.db");
    panel.OnClickContinue();
    Preferences::Open(folder / "prefs.db");
    EXPECT_TRUE(HasConsent());
    panel.Init([&] { ++completed; });
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(object.ActiveSelf());
    Preferences::OpenInMemory();
}

}  // namespace
}  // namespace marzipan
