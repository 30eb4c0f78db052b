/*
 * Asks for consent in two forms, a window and a panel, that share one stored flag. Both save it
 * before they raise `OnComplete`, so a subscriber that calls `HasConsent` already finds it given.
 */
#include "ui/windows/agreement_window.h"

#include <fmt/core.h>

#include "core/security_player_prefs.h"
#include "core/table_data_manager.h"
#include "platform/scene/application.h"
#include "platform/widgets/widgets.h"
#include "ui/links.h"

namespace marzipan {
namespace {

constexpr std::string_view kConsentKey = "GamePlayAgreement";

void StoreConsent() {
    SecurityPlayerPrefs::SetInt(kConsentKey, 1);
    SecurityPlayerPrefs::Save();
}

std::string Section(Text heading, const std::string& url, Text consent) {
    // The label's markup turns the link yellow and then sets the colour back to white for the
    // consent text.
    return fmt::format("{}\n\n[url={}][FFFF00]{}[FFFFFF][/url]\n\n{}\n", Localize(heading), url,
                       Localize(Text::ReadMore), Localize(consent));
}

}  // namespace

bool HasConsent() {
    return SecurityPlayerPrefs::GetInt(kConsentKey, 0) == 1;
}

void AgreementWindow::OnInit() {
    uILabel->SetText(Section(Text::PrivacyPolicy, Links::PrivacyPolicy(), Text::PrivacyConsent) + "\n\n\n" +
                     Section(Text::TermsOfService, Links::TermsOfService(), Text::TermsConsent));
}

void AgreementWindow::SetUI(Action onComplete) {
    if (onComplete) OnComplete.Subscribe(*this, std::move(onComplete));
}

void AgreementWindow::OnClickOk() {
    StoreConsent();
    Close();
    OnComplete.RaiseOnce();
}

void AgreementWindow::OnClickCancel() {
    Application::Current().Quit();
}

void Agreement::Init(Action onComplete) {
    // With consent stored, the callback runs without the panel being touched or the event being
    // subscribed to.
    if (HasConsent()) {
        if (onComplete) onComplete();
        return;
    }
    // A panel shown again starts without ticks, and the cover has to match before it becomes
    // visible.
    isAgreePrivacy = isAgreeService = false;
    ShowTicks();
    Object().SetActive(true);
    if (onComplete) OnComplete.Subscribe(*this, std::move(onComplete));
}

void Agreement::OnClickAgreePrivacy() {
    isAgreePrivacy = !isAgreePrivacy;
    ShowTicks();
}

void Agreement::OnClickAgreeService() {
    isAgreeService = !isAgreeService;
    ShowTicks();
}

void Agreement::OnClickContinue() {
    StoreConsent();
    Object().SetActive(false);
    OnComplete.RaiseOnce();
}

void Agreement::ShowTicks() {
    PrivacyCheck->SetActive(isAgreePrivacy);
    ServiceCheck->SetActive(isAgreeService);
    // One tick is not enough: with privacy true and service false the cover stays.
    ButtonCover->SetActive(!(isAgreePrivacy && isAgreeService));
}

}  // namespace marzipan
