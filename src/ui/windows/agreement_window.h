#pragma once

#include "core/base_window.h"

namespace marzipan {

/// Asks for consent to the privacy policy and the terms.
class AgreementWindow : public BackBaseWindow {
public:
    /// `onComplete` runs when the player has accepted.
    void SetUI(Action onComplete);
    void OnClickOk();

    void OnInit() override;
    void BackButtonClick() override;
};

}  // namespace marzipan
