#pragma once

#include "core/base_window.h"

namespace marzipan {

/// The end of a failed stage.
class GameOverWindow : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override;
};

}  // namespace marzipan
