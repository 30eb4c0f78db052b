/*
 * Puts the texts of one language after another into the running game and checks that no label has
 * to shrink below a set share of its styled size. One test runs per language code: it opens the
 * map, switches the language, then goes through the map's windows, the sheets, the tutorial and a
 * stage. The stops call Look, which checks the labels under the scene root and remembers in m_seen
 * what it has already judged. The tutorial has to come before the stage, which begins by skipping
 * it.
 */
#include <set>

#include "core/table_data_manager.h"
#include "core/text_localization.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/widgets/widgets.h"
#include "support/legibility.h"
#include "support/map_fixture.h"
#include "ui/stand_ins/game_center_views.h"
#include "ui/stand_ins/placeholder_ads.h"
#include "ui/stand_ins/store_sheet.h"
#include "ui/tutorial_manager.h"
#include "ui/windows/ad_reward_window.h"
#include "ui/windows/agreement_window.h"
#include "ui/windows/game_continue_window.h"
#include "ui/windows/item_buy_window.h"
#include "ui/windows/message_windows.h"
#include "ui/windows/mission_window.h"

namespace marzipan {
namespace {

/// Shows everything that carries a text, in one language.
class LanguagesTest : public MapFixture, public testing::WithParamInterface<std::string_view> {
protected:
    static SceneObject& Root() { return Scene::Current().Root(); }

    // A miss is reported without ending the test, so one run can name several labels.
    static void ExpectLegible(UILabel& label) {
        EXPECT_GE(label.FittedSize(), kLeastShare * label.Style().size) << label.GetText();
    }

    /// Hidden labels count too, which covers further pages and the captions that only pass by.
    void Look() {
        driver.Wait(45);
        for (UILabel* label : Root().GetAllInChildren<UILabel>()) {
            // Change runs before the text is read, so that the text judged and remembered is the
            // one the label has afterwards.
            if (auto* localization = label->Object().Get<TextLocalization>()) localization->Change();
            // The key is the label together with its text: a label that stays on screen is judged
            // once, and again as soon as it shows something else.
            if (m_seen.emplace(label, label->GetText()).second) ExpectLegible(*label);
        }
    }

    // The fill runs between opening and looking, so that texts set by code are judged too. Without
    // one the window is judged as it opens. Closing everything afterwards lets the next visit
    // start without this window.
    template <class T = BaseWindow>
    void Visit(
        WindowIds id, const std::function<void(T&)>& fill = [](T&) {}) {
        fill(*Windows().Open<T>(id));
        Look();
        Windows().CloseAll();
    }

    // Expects the sheet to be open already, since each sheet is opened by its own call with its
    // own arguments.
    void VisitSheet(Sheet& sheet) {
        Look();
        sheet.Close(false);
    }

    void VisitMapWindows() {
        using enum WindowIds;
        for (const WindowIds id :
             {ad_free_window, daily_reward_window, game_center_window, game_info_window, game_quit_window,
              language_window, option_window, rate_window, shop_window, reserves_coin_window})
            Visit(id);
        // The windows from here on get their content through a typed fill, as they are opened with
        // arguments in place of fixed texts.
        Visit<AgreementWindow>(agreement_window, [](auto& window) { window.SetUI([] {}); });
        Visit<OneButtonWindow>(one_button_window, [](auto& window) { window.SetUIByItemGet(1, 2, {}); });
        Visit<TwoButtonWindow>(two_button_window, [](auto& window) {
            window.SetUIByCoin(Text::FreeRewardTitle, Text::FreeRewardInfo, 10, {});
        });
        for (const auto& texts : {std::pair(Text::RewardBoxTitle, Text::RewardBoxExtra),
                                  std::pair(Text::HotTimeGiftTitle, Text::HotTimeGiftInfo)}) {
            Visit<AdRewardWindow>(ad_reward_window, [&](auto& window) {
                using Slot = AdRewardWindow::ItemType;
                window.SetItem(Localize(texts.first), Localize(texts.second), Slot::Gold, Slot::None, 10, 0, {});
            });
        }
        NoticeWindow::Show(Text::CloudLoadQuestion);
        Visit(notice_window);
    }

    void VisitSheets() {
        auto& ads = *Root().GetInChildren<PlaceholderAds>();
        ads.ShowFullScreen([] {}, [] {});
        Look();
        ads.HideFullScreen();

        auto& store = *Root().GetInChildren<StoreSheet>();
        store.Ask({.id = "pack_1", .localizedPriceString = "$4.99"}, {});
        VisitSheet(store);

        auto& centre = *Root().GetInChildren<GameCenterViews>();
        centre.ShowLeaderboards({});
        VisitSheet(*centre.m_leaderboards.sheet);
        centre.ShowAchievements({});
        VisitSheet(*centre.m_achievements.sheet);
        // No Look follows here; the next one comes in VisitTutorial.
        centre.AnnounceSignIn({});
    }

    void VisitStage() {
        using enum WindowIds;
        // VisitTutorial leaves the tutorial waiting for the player, so it is skipped before
        // another stage starts.
        TutorialManager::Instance->OnClick_Skip();
        driver.StartStage(2);
        Look();
        Visit<MissionWindow>(mission_window,
                             [](auto& window) { window.MissioninfoSetting(MissionManager::Instance->List_MsInfo_PC); });
        for (const GameContinueType type : {GameContinueType{}, GameContinueType::Bomb_MovePlus})
            Visit<GameContinueWindow>(game_continue_window, [&](auto& window) { window.SetUI(type, 1); });
        Visit<ItemBuyWindow>(item_buy_window, [](auto& window) { window.SetItem(1); });
        for (const WindowIds id : {pause_window, game_over_window, game_result_window}) Visit(id);
    }

    void VisitTutorial() {
        GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
        MatchManager::Instance->StartGame(1);
        // A failed ASSERT_TRUE leaves this method but not the test, which goes on to VisitStage.
        ASSERT_TRUE(driver.WaitUntil([] { return TutorialManager::Instance->AwaitsPlayer(); }));
        Look();
        const TutorialManager& tutorial = *TutorialManager::Instance;
        // The pages are not played through: each page's text is put straight into the one label
        // that shows them, and judged there without m_seen. Pages without a text are passed over.
        for (const TutorialInfo& page : tutorial.List_TutoInfo) {
            if (!page.m_TextTableIndex) continue;
            tutorial.TalkLabel->SetText(Localize(*page.m_TextTableIndex));
            ExpectLegible(*tutorial.TalkLabel);
        }
    }

private:
    std::set<std::pair<const UILabel*, std::string>> m_seen;
};

TEST_P(LanguagesTest, NoTextShrinksTooFarToBeRead) {
    OpenMap();
    TableDataManager::Instance->LocalTextSetting(GetParam());
    // Raised after the new texts are chosen, since listeners that fetched theirs earlier would
    // still show the old language.
    TextLocalization::ChangeCall.Raise();
    Look();
    VisitMapWindows();
    VisitSheets();
    VisitTutorial();
    VisitStage();
}

// The code becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, LanguagesTest, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace marzipan
