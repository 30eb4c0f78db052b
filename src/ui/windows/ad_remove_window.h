#pragma once

#include "core/base_window.h"

namespace marzipan {

class UILabel;

/// Offers the game without banners and interstitials.
class AdRemoveWindow : public BackBaseWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_adFreeInfo = nullptr;
    UILabel* m_btnLabel = nullptr;

    void okbtnclick();
    void EXitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }
};

}  // namespace marzipan
