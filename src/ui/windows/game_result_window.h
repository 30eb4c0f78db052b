#pragma once

#include "core/base_window.h"

namespace marzipan {

/// The stars, score and gold of a cleared stage.
class GameResultWindow : public BackBaseWindow {
public:
    void UpdateReservesCoin();

    void OnInit() override;
    void BackButtonClick() override;
};

}  // namespace marzipan
