/*
 * Reports a lost stage as soon as it opens, then leaves by one of two ways, to another try or to
 * the map. Both go through an ad break, with the next step handed over as a function, and both
 * drop clicks while `IsBusy` holds.
 */
#include "ui/windows/game_over_window.h"

#include <fmt/core.h>

#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "engine/match_manager.h"
#include "platform/widgets/widgets.h"
#include "ui/stage_item_manager.h"

namespace marzipan {

void GameOverWindow::OnInit() {
    m_title->SetText(fmt::format("{} {}", Localize(Text::Stage), StageItemManager::Instance->NowPlayStage));
    m_infoTxt->SetText(Localize(Text::GameOverInfo));
    MatchManager::Instance->Analytics_GameEnd(false);
    MatchManager::Instance->PlayTimeCheck();
}

void GameOverWindow::ReplayClick() {
    if (IsBusy()) return;
    SoundManager::Instance->PlayEffect("play_click");
    CloseAfterAdBreak(RestartStage);
}

void GameOverWindow::GameOverExit() {
    if (!IsBusy()) CloseAfterAdBreak(ReturnToMap);
}

}  // namespace marzipan
