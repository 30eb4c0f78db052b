#pragma once

#include "core/base_window.h"

namespace marzipan {

enum class GameContinueType;

/// Offers to go on with a stage that has failed.
class GameContinueWindow : public BackBaseWindow {
public:
    /// `failCnt` counts the continues of this play, from 1.
    void SetUI(GameContinueType continueType, int failCnt);

    void OnInit() override;
    void BackButtonClick() override;
};

}  // namespace marzipan
