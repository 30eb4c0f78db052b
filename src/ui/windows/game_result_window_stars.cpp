/*
 * Plays the result step by step, driven by the events that ResultStarAni relays from the star
 * clips. ResultStarNext shows a star and sets its gold, RewardGoldSetting counts that gold up, and
 * starEffect marks the landing. They share m_nowCnt, which is already one past the star on show,
 * so a star's landing must come before the next star is shown.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/sound_manager.h"
#include "platform/render/particle_system.h"
#include "platform/system/device.h"
#include "platform/widgets/widgets.h"
#include "ui/windows/game_result_window.h"

namespace marzipan {
namespace {

constexpr float kCoinSwerve = 0.36f;  // in the interface camera's units

}  // namespace

void GameResultWindow::ResultStarNext() {
    if (m_nowCnt >= m_starCnt) return;
    addgold = m_rewardStarList[m_nowCnt];
    m_resultStar[m_nowCnt++]->SetActive(true);
}

void GameResultWindow::RewardGoldSetting(bool bSound) {
    StartRoutine(Co_CountGold(bSound));
}

// The state of addgold is read before the first wait, as the next star may change it meanwhile. It
// is not cleared here, so each run adds it once more. Stars worth 0, 20 and 30 show +0, +20 and
// +50, and the first does not enlarge the label.
Routine GameResultWindow::Co_CountGold(bool bSound) {
    const bool grows = addgold > 0;
    nowgold += addgold;
    co_await Seconds(0.2f);
    if (grows) m_rewardGold->Object().SetLocalScale({1.4f, 1.4f, 1});
    m_rewardGold->SetText(fmt::format("+{}", nowgold));
    if (bSound) SoundManager::Instance->PlayEffect("coin");
    co_await Seconds(0.5f);
    m_rewardGold->Object().SetLocalScale(1);
}

void GameResultWindow::starEffect() {
    if (m_nowCnt == 0) return;
    const int star = m_nowCnt - 1;
    m_effectStar[star]->Play();
    SoundManager::Instance->PlayEffect(fmt::format("star{}", m_nowCnt));
    Tweens::ShakePosition(Object(), 0.3f, {.strength = 10, .vibrato = 100});
    // Only newly earned stars send a coin: with a best of 1 and 3 stars now, those at index 1 and
    // 2 do.
    if (star >= m_beforeStarCnt) FlyCoin(*m_moveCoin[star]);

    if (m_nowCnt != m_starCnt) return;
    GameManager::Instance->GPGS_AchivenmentCompare(GameManager::Achivenment::Score, m_nowScore);
    // Set before the held click runs, so that Admit no longer holds it back. The exchange empties
    // the member first, so the click is replayed once.
    m_aniEnd = true;
    if (const Click held = std::exchange(onAniEndEvent, nullptr)) (this->*held)();
}

void GameResultWindow::FlyCoin(SceneObject& coin) {
    const Vector3 way = m_ReservesCoinBtn->Position() - coin.Position();
    // At right angles to the way and of fixed length, however far the bank is: a way of (0, 2, 0)
    // gives (0.36, 0, 0).
    const Vector3 side = Normalized(Vector3(way.y, -way.x, 0)) * kCoinSwerve;
    coin.SetLocalScale(0);
    coin.SetActive(true);
    // The two moves add up: the coin swings out to one side and ends on the bank.
    Sequence(coin)
        .Insert(0, Tweens::Scale(coin, 1, 0.2f))
        .Insert(0.8f, Tweens::Scale(coin, 0.5f, 0.2f))
        .Insert(0, Tweens::MoveBy(coin, way + side, 1).SetEase(Ease::InBack))
        .Insert(0, Tweens::MoveBy(coin, -side, 1))
        .OnComplete([this, &coin] { CoinArrived(coin); });
}

void GameResultWindow::CoinArrived(SceneObject& coin) {
    constexpr int kFull = PlayerAssetManager::RESERVES_COIN_MAX;
    // The cap makes the comparison with kFull below exact, even when the last coin would
    // overshoot.
    m_beforeReservesCoin = std::min(m_beforeReservesCoin + PlayerAssetManager::RESERVES_COIN, kFull);
    const bool full = m_beforeReservesCoin == kFull;
    const std::string banked = Device::GroupDigits(m_beforeReservesCoin);
    ShowReserves(full ? banked : fmt::format("[A0A0A0]{}[-]", banked), full);

    SoundManager::Instance->PlayEffect("coin");
    coin.SetActive(false);
    SceneObject& bank = *m_ReservesCoinBtn;
    Sequence(bank).Append(Tweens::Scale(bank, 1.2f, 0.1f)).Append(Tweens::Scale(bank, 1, 0.1f));
}

}  // namespace marzipan
