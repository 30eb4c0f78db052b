#pragma once

#include "core/base_window.h"

namespace marzipan {

class UILabel;

/// Whether the player has accepted the privacy policy and the terms.
bool HasConsent();

/// Asks for consent to the privacy policy and the terms. Only its two buttons leave it.
class AgreementWindow : public BackBaseWindow {
public:
    UILabel* uILabel = nullptr;
    /// Raised when the player has accepted.
    Event<> OnComplete;

    void SetUI(Action onComplete);
    void OnClickOk();
    /// Ends the application.
    void OnClickCancel();

    void OnInit() override;
    void BackButtonClick() override {}
};

/// The same question as a panel, with a tick for each document.
class Agreement : public Component {
public:
    bool isAgreePrivacy = false;
    bool isAgreeService = false;
    SceneObject* PrivacyCheck = nullptr;
    SceneObject* ServiceCheck = nullptr;
    /// Lies over the continue button until both are ticked.
    SceneObject* ButtonCover = nullptr;
    Event<> OnComplete;

    /// Shows the panel or, when consent has been given before, runs `onComplete` at once.
    void Init(Action onComplete);

    void OnClickAgreePrivacy();
    void OnClickAgreeService();
    void OnClickContinue();

private:
    void ShowTicks();
};

}  // namespace marzipan
