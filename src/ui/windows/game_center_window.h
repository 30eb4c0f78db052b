#pragma once

#include "core/base_window.h"

namespace marzipan {

class UIGrid;
class UILabel;

/// The way to the leaderboards and achievements, and out of the game centre.
class GameCenterWindow : public BackBaseWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_leaderboard = nullptr;
    UILabel* m_achievement = nullptr;
    UILabel* m_logoutText = nullptr;
    SceneObject* m_logout = nullptr;
    UIGrid* m_btnGrid = nullptr;

    void PopUpSetting();

    /// These two sign the player in first, if need be.
    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();

    void OnInit() override { PopUpSetting(); }
    void BackButtonClick() override { Close(); }
};

}  // namespace marzipan
