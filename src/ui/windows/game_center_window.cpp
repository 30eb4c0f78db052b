/*
 * Shows the ways to leaderboard, achievements and sign-out, and passes clicks on to
 * `GPGS_Manager`. A click without a session leaves a flag there and starts the sign-in, so the
 * wish outlives the call.
 */
#include "ui/windows/game_center_window.h"

#include "core/table_data_manager.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/widgets.h"
#include "services/gpgs_manager.h"

namespace marzipan {

void GameCenterWindow::PopUpSetting() {
    m_title->SetText(GPGS_Manager::Instance->BrandName());
    m_leaderboard->SetText(Localize(Text::Leaderboard));
    m_achievement->SetText(Localize(Text::Achievements));
    m_logoutText->SetText(Localize(Text::SignOut));
    m_logout->SetActive(GPGS_Manager::Instance->IsAuthenticated());
    // Comes after the sign-out button is shown or hidden, so that the grid lays out what is there
    // now.
    m_btnGrid->Reposition();
}

void GameCenterWindow::GoToLeaderBoard() {
    GPGS_Manager& services = *GPGS_Manager::Instance;
    if (services.IsAuthenticated()) return services.ShowLeaderboardUI();
    // Set before the login starts, so that it is there however soon the login ends.
    services.IsLeadBoardOpen = true;
    services.LoginGPGS();
}

void GameCenterWindow::GotoAhievement() {
    GPGS_Manager& services = *GPGS_Manager::Instance;
    if (services.IsAuthenticated()) return services.ShowAchievementsUI();
    services.IsAchivementOpen = true;
    services.LoginGPGS();
}

void GameCenterWindow::logout() {
    GPGS_Manager::Instance->LogoutGPGS();
    PopUpSetting();
}

}  // namespace marzipan
