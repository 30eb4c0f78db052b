#pragma once

#include "ui/windows/stage_window.h"

namespace marzipan {

class UILabel;

/// The end of a failed stage: reports it, and leads to another try or to the map.
class GameOverWindow : public StageWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_infoTxt = nullptr;

    void ReplayClick();
    void GameOverExit();

    void OnInit() override;
    void BackButtonClick() override { GameOverExit(); }
};

}  // namespace marzipan
