/*
 * Works out what going on with a failed stage costs, and collects it. `SetUI` keeps the kind of
 * failure and the number of continues; `CurrentCost` derives the cost from that number and the
 * stage, for the display and for the click alike, so the two agree. Each way of paying ends in
 * `Continue`, which closes the window and hands the bonus to `MissionManager`.
 */
#include "ui/windows/game_continue_window.h"

#include <fmt/core.h>

#include "core/player_asset_manager.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "engine/mission_manager.h"
#include "platform/system/device.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"

namespace marzipan {
namespace {

/// The first two continues have the price rows of their numbers; all others this one.
constexpr int kLastContinuePriceRow = 3;

}  // namespace

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt) {
    m_continueType = continueType;
    m_failCnt = failCnt;
    // Counts 1 and 2 read rows 1 and 2; a count of 5 reads row 3.
    m_continueGold = PriceInRow(failCnt == 1 || failCnt == 2 ? failCnt : kLastContinuePriceRow);

    m_title->SetText(fmt::format("{} {}", Localize(Text::Stage), MatchManager::Instance->GetStageText()));
    // The kinds below `Bomb_MovePlus` get the text about moves, so the order of the enum matters
    // here, as it does for `ShowOnly`, which takes the value as an index.
    m_infoTxt->SetText(
        Localize(continueType < GameContinueType::Bomb_MovePlus ? Text::OutOfMoves : Text::TimeBombWentOff));
    m_Endgame->SetText(Localize(Text::EndGame));
    m_keepPlay->SetText(Localize(Text::KeepPlaying));
    ShowOnly(m_continueList, static_cast<int>(continueType));

    const Cost cost = CurrentCost();
    m_continueGoldLabel->SetText(cost == Cost::Free ? "FREE" : Device::GroupDigits(m_continueGold));
    m_continuGold->SetActive(cost != Cost::Advertisement);
    m_freeContinue->SetActive(cost == Cost::Advertisement);
    m_nowgold->Object().Parent()->SetActive(cost == Cost::Gold);
    nowGoldSetting();
}

void GameContinueWindow::nowGoldSetting() {
    m_nowgold->SetText(PlayerAssetManager::Instance->GetCoinSting());
}

GameContinueWindow::Cost GameContinueWindow::CurrentCost() const {
    if (MatchManager::Instance->m_StageIndex <= MatchDefine::GameContinueFreeStageMax) return Cost::Free;
    // Past the free stages the first continue takes an advertisement, and continues 2, 3 and on
    // take gold.
    return m_failCnt == 1 ? Cost::Advertisement : Cost::Gold;
}

void GameContinueWindow::Click_Continue() {
    if (IsBusy()) return;
    SoundManager::Instance->PlayEffect("play_click");
    const Cost cost = CurrentCost();
    if (cost == Cost::Gold) {
        PayGold();
    } else if (cost == Cost::Advertisement && AdManager::Instance->IsAdRewardedReady()) {
        ShowRewardedAd("Continue", [this] { Continue(); });
    } else {
        // Free stages come here, and so does an advertisement that is not ready: the player goes
        // on without watching one.
        Continue();
    }
}

void GameContinueWindow::PayGold() {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    // Too little gold opens the shop and takes nothing. This window is not closed here, so the
    // offer stands.
    if (!assets.IsCoin(m_continueGold)) {
        WindowManager::Instance->Open(WindowIds::shop_window);
        return;
    }
    assets.SubCoin(m_continueGold, true);
    Continue();
    FirebaseManager::Instance->LogEvent_UseGold(MatchManager::Instance->m_StageIndex, "Continu", m_continueGold);
}

void GameContinueWindow::Continue() {
    Close();
    MissionManager::Instance->ContinueBonus(m_continueType);
}

void GameContinueWindow::Click_EndGame() {
    if (IsBusy()) return;
    SoundManager::Instance->PlayEffect("play_click");
    SoundManager::Instance->PlayEffect("buy");
    Close();
    WindowManager::Instance->Open(WindowIds::game_over_window);
}

}  // namespace marzipan
