#pragma once

#include "core/base_window.h"

namespace marzipan {

class UIButton;
class UILabel;

/// The bank that new stars fill with gold. Once it is full, it is for sale.
class ReservesCoinWindow : public BackBaseWindow {
public:
    UILabel* m_btnLabel = nullptr;
    UILabel* m_noticLabel = nullptr;
    UILabel* m_CoinLabel = nullptr;
    UIButton* m_button = nullptr;

    void ButtonClick();
    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }
};

}  // namespace marzipan
