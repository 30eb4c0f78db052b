#pragma once

#include "core/base_window.h"

namespace marzipan {

struct Stage;

/// Shows the goals before a stage begins, and starts the play when it has gone.
class MissionWindow : public BackBaseWindow {
public:
    void MissioninfoSetting(const Stage& stage);

    void OnInit() override;
    void BackButtonClick() override;
};

}  // namespace marzipan
