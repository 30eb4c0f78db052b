/*
 * Runs the offers and counters of the result window once the stars have landed. Each click handler
 * first asks Admit, passing itself so that an early click can be replayed by starEffect. The two
 * advertisement offers then go through ShowRewardedAd, and both gifts go through OpenGift, whose
 * receipt callback settles the shown gold or the stars. The two gifts share one pair of drawn
 * boosters, which a receipt clears for the next draw.
 */
#include <fmt/core.h>

#include "core/player_asset_manager.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/tween_components.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "ui/widgets/countdown.h"
#include "ui/windows/ad_reward_window.h"
#include "ui/windows/game_result_window.h"

namespace marzipan {
namespace {

using Slot = AdRewardWindow::ItemType;

constexpr const char* kPlacement = "AdditionalCoin";

int DrawBooster() {
    return Random::Range(0, kBoosterKinds);
}

// A pulse that already runs is left alone, since a reset at each refresh would keep throwing it
// back to its start. Switching off resets it first, so the object does not stay frozen halfway
// through a pulse.
void SetPulsing(TweenComponent& pulse, bool on) {
    if (on && pulse.Enabled()) return;
    pulse.ResetToBeginning();
    pulse.SetEnabled(on);
}

void OpenGift(Slot first, int firstCount, Slot second, std::function<void(int, int, int)> onReceipt) {
    if (auto* gift = WindowManager::Instance->Open<AdRewardWindow>(WindowIds::ad_reward_window)) {
        gift->SetItem(Localize(Text::RewardBoxTitle), Localize(Text::RewardBoxInfo), first, second, firstCount, 1,
                      std::move(onReceipt));
    }
}

}  // namespace

void GameResultWindow::Update() {
    const bool cooling = TimeManager::Instance->IsAdGiftCoolTime();
    m_adItemCoolLabel->Object().SetActive(cooling);
    // The parts move only when the clock's state differs from the one they were placed for, not on
    // each frame of the countdown.
    if (cooling != m_placedCooling) PlaceParts();
    if (!cooling) return;
    const TimeSpan left = TimeManager::Instance->GetAdGiftCoolTime();
    m_adItemCoolLabel->SetText(CountdownText(left));
}

// The button is switched off only in the reward callback, so an advertisement that brings no
// reward leaves the offer open.
void GameResultWindow::OnClickAdGold() {
    if (!Admit(&GameResultWindow::OnClickAdGold) || !m_adGoldBtn->IsInteractable()) return;
    if (!AdManager::Instance->RequireRewardedVideo()) return;
    ShowRewardedAd(kPlacement, [this] {
        m_adGoldBtn->SetInteractable(false);
        ShowExtraGold(PlayerAssetManager::RESULT_AD_COIN, true);
        PlayerAssetManager::Instance->AddCoin(PlayerAssetManager::RESULT_AD_COIN, true);
    });
}

// Changes only what is shown; adding coins to the player's assets is up to the caller. The counter
// jumps to the total, and addgold is zeroed because it still holds the last star's gold, which the
// count-up would add again. With 50 granted and 30 extra, nowgold becomes 80 and stays 80.
void GameResultWindow::ShowExtraGold(int gold, bool bSound) {
    m_totalRewardGold += gold;
    nowgold = m_totalRewardGold;
    addgold = 0;
    RewardGoldSetting(bSound);
}

void GameResultWindow::OnClickAdItem() {
    if (!Admit(&GameResultWindow::OnClickAdItem) || !m_adItemBtn->IsInteractable()) return;
    if (TimeManager::Instance->IsAdGiftCoolTime()) return;
    if (!AdManager::Instance->RequireRewardedVideo()) return;
    ShowRewardedAd(kPlacement, [this] { OpenAdGift(); });
}

void GameResultWindow::OpenAdGift() {
    m_adItemBtn->SetInteractable(false);
    if (m_exchangesItme0 == kNotDrawn) m_exchangesItme0 = DrawBooster();
    if (m_exchangesItme1 == kNotDrawn) m_exchangesItme1 = DrawBooster();
    m_ad.adParent->SetActive(false);
    // The gift pairs gold with the second drawn booster. The cool-down starts on receipt, not when
    // the gift opens.
    OpenGift(Slot::Gold, PlayerAssetManager::RESULT_AD_COIN, static_cast<Slot>(m_exchangesItme1),
             [this](int gold, int, int) {
                 ShowExtraGold(gold, false);
                 m_exchangesItme0 = m_exchangesItme1 = kNotDrawn;
                 m_ad.adParent->SetActive(m_adChk);
                 TimeManager::Instance->SetAdGiftCoolTime();
             });
}

void GameResultWindow::OnClickExchangesStar() {
    if (!Admit(&GameResultWindow::OnClickExchangesStar) || !PlayerAssetManager::Instance->IsExchangesStar()) return;
    if (m_exchangesItme0 == kNotDrawn) m_exchangesItme0 = DrawBooster();
    // Steps on from the first booster and wraps around, so an offset from 1 to kBoosterKinds - 1
    // never gives the same one twice. With 5 kinds, a first of 3 and an offset of 4, it is 7 % 5 =
    // 2.
    if (m_exchangesItme1 == kNotDrawn)
        m_exchangesItme1 = (m_exchangesItme0 + Random::Range(1, kBoosterKinds)) % kBoosterKinds;
    m_ad.adParent->SetActive(false);
    OpenGift(static_cast<Slot>(m_exchangesItme0), 1, static_cast<Slot>(m_exchangesItme1), [this](int, int, int) {
        PlayerAssetManager& assets = *PlayerAssetManager::Instance;
        // The stars are paid on receipt, not when the gift opens. UpdateAssets comes after both
        // changes so that the label and the pulse show the new state.
        assets.SubStar(assets.GetMaxExchangesStar(), false, true);
        assets.AddExchangesStar(1, false);
        UpdateAssets();
        m_exchangesItme0 = m_exchangesItme1 = kNotDrawn;
        m_ad.adParent->SetActive(m_adChk);
    });
}

void GameResultWindow::OnClickReservesCoin() {
    if (!Admit(&GameResultWindow::OnClickReservesCoin)) return;
    // The advertisement is hidden only if the bank did open, because its CloseCall is what brings
    // it back.
    if (BaseWindow* bank = WindowManager::Instance->Open(WindowIds::reserves_coin_window)) {
        m_ad.adParent->SetActive(false);
        bank->CloseCall = [this] { m_ad.adParent->SetActive(m_adChk); };
    }
}

void GameResultWindow::UpdateAssets() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    m_starLabel->SetText(fmt::format("{}/{}", assets.GetStarSting(), assets.GetMaxExchangesStar()));
    SetPulsing(*m_statGiftTween, assets.IsExchangesStar());
}

void GameResultWindow::UpdateReservesCoin() {
    ShowReserves(PlayerAssetManager::Instance->GetReservesCoinSting(),
                 PlayerAssetManager::Instance->IsMaxReservesCoin());
}

// Takes the amount and the full state from the caller, because while coins fly CoinArrived shows a
// count of its own instead of the player's real balance.
void GameResultWindow::ShowReserves(const std::string& banked, bool full) {
    m_reservesCoinLabel->SetText(
        full ? banked : fmt::format("{}\n/{}", banked, Device::GroupDigits(PlayerAssetManager::RESERVES_COIN_MAX)));
    SetPulsing(*m_reservesCoinTween, full);
}

}  // namespace marzipan
