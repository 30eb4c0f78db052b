/*
 * Settles a won stage at opening and then shows it. `OnInit` clears what the last opening left,
 * records score and stars, grants the rewards, and only then schedules the star animation, so the
 * rewards do not depend on how much of it is seen. `RecordResult` has to come before
 * `GrantRewards`, which pays for the difference between `m_beforeStarCnt` and `m_starCnt`. The
 * ways to the next stage and to the map wait for the animation through `Admit`; a restart does
 * not.
 */
#include "ui/windows/game_result_window.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "engine/match_manager.h"
#include "platform/render/particle_system.h"
#include "platform/system/device.h"
#include "platform/widgets/button.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"
#include "ui/stage_item_manager.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_world_map.h"

namespace marzipan {
namespace {

constexpr float kFirstStarDelay = 0.8f;
constexpr std::array kStarGold = {PlayerAssetManager::RESULT_StAR_COIN1, PlayerAssetManager::RESULT_StAR_COIN2,
                                  PlayerAssetManager::RESULT_StAR_COIN3};

}  // namespace

void GameResultWindow::Awake() {
    // Taken while the coins are still where the layout put them; `ResetOpening` sends them back
    // there.
    for (int i = 0; i < kStars; ++i) m_moveCoinPos[i] = m_moveCoin[i]->LocalPosition();
}

void GameResultWindow::OnInit() {
    AdManager::Instance->Banner_Top_Hide();
    ResetOpening();
    RecordResult();
    UpdateReservesCoin();  // before the new stars fill the bank: their coins count it up as they arrive
    GrantRewards();

    // Both ad buttons need gold from this opening. A stage won again with no more stars than
    // before leaves them off.
    const bool newStar = m_totalRewardGold > 0;
    m_adGoldBtn->SetInteractable(newStar);
    m_adItemBtn->SetInteractable(newStar && !TimeManager::Instance->IsAdGiftCoolTime());
    PlaceNativeAd();
    UpdateAssets();
    Invoke(kFirstStarDelay, [this] { ResultStarNext(); });
}

void GameResultWindow::ResetOpening() {
    onAniEndEvent = nullptr;
    m_aniEnd = false;
    m_nowCnt = nowgold = addgold = m_totalRewardGold = 0;
    m_titleTxt->SetText(fmt::format("Level {}", StageItemManager::Instance->NowPlayStage));
    m_rewardGold->SetText("+0");
    m_adItemCoolLabel->Object().SetActive(false);

    // The last opening may have been closed in the middle of any of its animations.
    Object().SetLocalPosition(Vector2(0));
    m_rewardGold->Object().SetLocalScale(1);
    m_ReservesCoinBtn->SetLocalScale(1);
    for (int i = 0; i < kStars; ++i) {
        m_resultStar[i]->SetActive(false);
        m_effectStar[i]->Clear();
        m_moveCoin[i]->SetActive(false);
        m_moveCoin[i]->SetLocalPosition(m_moveCoinPos[i]);
    }
}

void GameResultWindow::RecordResult() {
    GameManager& game = *GameManager::Instance;
    const MatchManager& match = *MatchManager::Instance;
    m_nowScore = match.GameScore;
    m_starCnt = match.m_CSD->StarsFor(m_nowScore);
    m_myScore->SetText(Device::GroupDigits(m_nowScore));

    StageSaveData& record = *game.m_GameData->SSD_GetData(match.m_StageIndex);
    // Read before `SetBestStarCount` can raise it, or new stars would no longer show as a
    // difference.
    m_beforeStarCnt = record.m_bestStartCnt;
    record.SetBestScore(m_nowScore, false);
    record.SetBestStarCount(m_starCnt, false);
    record.Save();

    if (int& best = game.m_GameData->gameAchivenment.BestScore; best < m_nowScore) {
        best = m_nowScore;  // saved with the rewards
        game.GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, m_nowScore);
    }
    if (match.isFirstClear) {
        StageItemManager::Instance->IsNewStageClear = true;
        game.GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::BsetStage, match.m_StageIndex);
        game.GPGS_AchivenmentCompare(GameManager::Achivenment::StageClear, match.m_StageIndex);
    }
}

void GameResultWindow::GrantRewards() {
    GameManager& game = *GameManager::Instance;
    PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    for (int i = 0; i < kStars; ++i) {
        // With a best of 1 star and 3 now, the entries are 0 and the gold of the second and third
        // star, and the total is the sum of those two. With 2 now, the third entry is still filled
        // but not added.
        m_rewardStarList[i] = i < m_beforeStarCnt ? 0 : kStarGold[i];
        if (i < m_starCnt) m_totalRewardGold += m_rewardStarList[i];
    }
    assets.AddCoin(m_totalRewardGold, false);

    // Taken before the deposit below, so it leaves out the coins of the new stars.
    m_beforeReservesCoin = assets.GetReservesCoin();
    // A worse result makes the difference negative, and an equal one makes it zero; neither
    // touches stars or bank.
    if (const int newStars = m_starCnt - m_beforeStarCnt; newStars > 0) {
        assets.AddStar(newStars, false);
        assets.AddReservesCoin(newStars * PlayerAssetManager::RESERVES_COIN, false);
        game.GPGS_AchivenmentCompare(GameManager::Achivenment::StartCollector, assets.GetStar());
        game.GPGS_LeaderBoardUpdate(GameManager::LeaderBoard::StartCollector, assets.GetStar());
    }
    game.m_GameData->SaveData();
}

void GameResultWindow::PlaceNativeAd() {
    // The ad-free check comes first, so `GetNativeAd` is not called for a player who has no ads.
    m_adChk = !Progress().IsAdFree() && AdManager::Instance->GetNativeAd(m_ad);
    m_ad.adParent->SetActive(m_adChk);
    PlaceParts();
}

void GameResultWindow::PlaceParts() {
    const float height = m_adChk ? kTallHeight : kShortHeight;
    // The gift's clock shows while the gift cools down, from the opening on or from when it is taken.
    m_placedCooling = TimeManager::Instance->IsAdGiftCoolTime();
    // The two parts sit at the frame's edges: with a height of 600 and a drop of 20 they stand at
    // 280 and -320, around a middle of -20. While the gift cools down, the drop shrinks by half of
    // `m_coolDownHang`, which shifts all three alike.
    const float drop = m_frameDrop - (m_placedCooling ? m_coolDownHang / 2 : 0);
    m_back->size.y = height;
    m_back->Object().SetLocalY(-drop);
    m_upperPart->SetLocalY(height / 2 - drop);
    m_lowerPart->SetLocalY(-height / 2 - drop);
}

void GameResultWindow::OnDisable() {
    StageWindow::OnDisable();
    if (!Progress().IsAdFree()) AdManager::Instance->LoadNativeAd();
    if (nowgold > 0)
        FirebaseManager::Instance->LogEvent_AdLocation(MatchManager::Instance->m_StageIndex, "AdditionalCoin_Validate");
}

// A click before the animation has ended is refused but kept in `onAniEndEvent`, where a later one
// replaces it. While the window is busy, none is kept.
bool GameResultWindow::Admit(Click click) {
    if (IsBusy()) return false;
    if (!m_aniEnd) onAniEndEvent = click;
    return m_aniEnd;
}

void GameResultWindow::nextlevelclick() {
    if (!Admit(&GameResultWindow::nextlevelclick)) return;
    SoundManager::Instance->PlayEffect("play_click");
    UI_WorldMap::Instance->isNextLevel = true;
    CloseAfterAdBreak(GoToNextStage);
}

void GameResultWindow::GoToNextStage() {
    if (!InStage()) return;
    const StageItemManager& stages = *StageItemManager::Instance;
    // With 12 as the last completed stage, winning 12 starts 13, while a replay of 5 goes back to
    // the map, as does the last stage of all.
    if (stages.isLastStage() || stages.CompleteStage != stages.NowPlayStage) return ReturnToMap();

    if (TutorialManager::Instance->isTutorial) TutorialManager::Instance->Tutorial_End();
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance->GameStart(stages.CompleteStage + 1);
}

void GameResultWindow::restartclick() {
    if (IsBusy()) return;
    // Set before `Close`, so that it is in place whenever the closing asks for it.
    CloseCall = RestartStage;
    Close();
    SoundManager::Instance->PlayEffect("play_click");
}

void GameResultWindow::PlayExit() {
    if (Admit(&GameResultWindow::PlayExit)) CloseAfterAdBreak(ReturnToMap);
}

}  // namespace marzipan
