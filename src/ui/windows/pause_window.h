#pragma once

#include "core/base_window.h"

namespace marzipan {

/// Resumes, restarts or leaves a stage.
class PauseWindow : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override;
};

}  // namespace marzipan
