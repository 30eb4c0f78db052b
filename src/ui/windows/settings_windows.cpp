/*
 * Runs the settings, the language choice and the how-to-play pages. A cloud save or load goes from
 * a question to a routine that signs in, and the saved game is opened only after authentication. A
 * language change runs OnInit again on the language window and, if it is found, on the settings,
 * so OnInit can run several times in one opening and must stand being repeated.
 */
#include "ui/windows/settings_windows.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "core/text_localization.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "platform/system/device.h"
#include "platform/system/window.h"
#include "platform/text/fonts.h"
#include "platform/widgets/widgets.h"
#include "ui/links.h"
#include "ui/windows/message_windows.h"

namespace marzipan {

void OptionWindow::OnInit() {
    for (FontManager* font : Object().GetAllInChildren<FontManager>()) font->FontSetting();
    m_title->SetText(Localize(Text::Settings));
    m_howtoplay->SetText(Localize(Text::HowToPlay));
    m_language->SetText(Localize(Text::Language));
    m_privacyPolicy->SetText(Localize(Text::PrivacyPolicy));
    m_termsofService->SetText(Localize(Text::TermsOfService));
    m_save->SetText(Localize(Text::Save));
    m_load->SetText(Localize(Text::Load));
    m_notification->Object().SetActive(TimeManager::Instance->IsNotification());
    FollowReadingDirection();
    CloseSupport();

    // The version line is put in front of the label's own text, so a second run would add it
    // twice. The flag is not reset, so this happens once in the life of the object.
    if (std::exchange(initOnce, true)) return;
    m_licenceLabel->SetText(
        fmt::format("ver- {} / {}\n{}", MARZIPAN_VERSION, Window::GraphicsVersion(), m_licenceLabel->GetText()));
}

// A row that reads from the right has its icon at the right end, the caption beside it, set from the right as a
// right-to-left text is, and the switch at the left end.
void OptionWindow::FollowReadingDirection() {
    // The exchange stores the new direction and returns the old one, so the rows are mirrored only
    // on a change. A part at x = -200 moves to 200, and the same negation brings it back later.
    if (std::exchange(m_readsFromRight, IsRightToLeft()) == IsRightToLeft()) return;
    for (SceneObject* row : m_switchRows) {
        for (const auto& part : row->Children()) part->SetLocalX(-part->LocalPosition().x);
    }
}

// The routine that would have taken the spinner away ends with the window.
void OptionWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // The flag is set only while SignInThen has the spinner up, so closing the settings at another
    // time leaves a spinner from elsewhere alone.
    if (std::exchange(m_signingIn, false) && Loading::Instance) Loading::Instance->SetShow(false);
}

void OptionWindow::LanguageClick() {
    WindowManager::Instance->Open(WindowIds::language_window);
}

void OptionWindow::displayhowtoplay() {
    WindowManager::Instance->Open(WindowIds::game_info_window);
}

void OptionWindow::OnNotification() {
    TimeManager& time = *TimeManager::Instance;
    time.SetNotification(!time.IsNotification());
    m_notification->Object().SetActive(time.IsNotification());
}

void OptionWindow::Offer(Text question, GPGS_Manager::SaveGameType type) {
    NoticeWindow::Show(question, [this, type] { StartRoutine(SignInThen(type)); });
}

Routine OptionWindow::SignInThen(GPGS_Manager::SaveGameType type) {
    GPGS_Manager& services = *GPGS_Manager::Instance;
    m_signingIn = true;
    Loading::Instance->SetShow(true, LoadingType::Circle);
    services.LoginGPGS();
    // The check comes before each wait, so a player who is already signed in passes without delay.
    // Otherwise it looks once a second, up to kSignInSeconds times.
    for (int waited = 0; waited < kSignInSeconds && !services.IsAuthenticated(); ++waited) co_await Seconds(1);
    m_signingIn = false;
    Loading::Instance->SetShow(false);

    // The state is asked again instead of the counter, so a sign-in that completes during the last
    // second still counts.
    if (services.IsAuthenticated()) {
        services.OpenSavedGame(GPGS_Manager::kSavedGameName, type, true, true, LoadingType::Circle);
    } else {
        NoticeWindow::Show("Could not sign in to the game services.");
    }
}

void OptionWindow::PrivacyPolicy() {
    Device::OpenUrl(Links::PrivacyPolicy());
}

void OptionWindow::TermsofService() {
    if (!GameManager::Instance->ModeCheck()) Device::OpenUrl(Links::TermsOfService());
}

void OptionWindow::Support() {
    Device::OpenUrl(Links::SupportMail());
}

void OptionWindow::CloseSupport() {
    m_licence->SetActive(false);
}

void LanguageWindow::OnInit() {
    m_nowLanguageindex = static_cast<int>(TableDataManager::Instance->CurrentLanguage());
    // The index advances past null marks too, which keeps each position equal to its language's
    // number.
    for (int index = 0; UISprite * mark : m_languageList) {
        if (mark) mark->Object().SetActive(index == m_nowLanguageindex);
        ++index;
    }
    m_titletxt->SetText(Localize(Text::Language));
    m_titletxt->Object().Get<FontManager>()->FontSetting();
}

void LanguageWindow::Choose(std::string_view code) {
    // The language must be set first, because both OnInit calls below read their texts from it.
    TableDataManager::Instance->LocalTextSetting(code);
    OnInit();
    if (auto* settings = WindowManager::Instance->GetWindow<OptionWindow>(WindowIds::option_window)) settings->OnInit();
    TextLocalization::ChangeCall.Raise();
}

void GameinfoWindow::OnInit() {
    m_title->SetText(Localize(Text::HowToPlay));
    m_nexTlabel->SetText(Localize(Text::NextPage));
    // The page texts need consecutive ids in the order of m_infoPage: the third page takes
    // HowToPlayPage1 + 2.
    for (int id = static_cast<int>(Text::HowToPlayPage1); SceneObject * page : m_infoPage) {
        page->GetInChildren<UILabel>()->SetText(Localize(static_cast<Text>(id++)));
    }
    ShowPage(0);
}

void GameinfoWindow::NextPage() {
    // With 4 pages, a press on the last one gives 3 + 1 >= 4 and closes the window.
    if (nowpage + 1 >= PageCount()) return Close();
    ShowPage(nowpage + 1);
    SoundManager::Instance->PlayEffect("button_click");
}

void GameinfoWindow::ShowPage(int page) {
    nowpage = page;
    for (int i = 0; i < PageCount(); ++i) m_infoPage[i]->SetActive(i == page);
    m_nowPageLabel->SetText(fmt::format("{}/{}", page + 1, PageCount()));
}

}  // namespace marzipan
