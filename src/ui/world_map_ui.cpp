/*
 * Keeps the map's gold, stars, bank and free-gold button up to date and presents newly won gold.
 * GoldSetting notes the amount, locks the input and shows the flying coins; AddMyCoin then starts
 * the count, and its end, or leaving the map, releases the input. Update works out the state of
 * the free-gold button each frame and redraws the button when that state differs from the one
 * shown. The star reward draws two boosters and holds on to them until it is claimed.
 */
#include "ui/world_map_ui.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/sound_manager.h"
#include "core/stage_theme.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/tween_components.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "services/in_app_purchaser.h"
#include "ui/free_gold.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/counting_step.h"
#include "ui/windows/ad_reward_window.h"

namespace marzipan {
namespace {

constexpr float kCountingFontSize = 40;
constexpr Color kUnavailable = Color::Rgb(0xa8a8b4);

void SetPulsing(TweenComponent& pulse, bool pulsing) {
    // The reset comes first, so that a pulse switched off in mid-swing doesn't leave its icon
    // enlarged or shifted.
    pulse.ResetToBeginning();
    pulse.SetEnabled(pulsing);
}

// GoldSetting clears this flag until the new gold has been counted, so the buttons that ask here
// ignore presses during that time.
bool TakesInput() {
    return GameManager::Instance->IsTouch;
}

}  // namespace

void WorldMapUI::OnEnable() {
    // PresentCoinSetting doesn't return NONE, so the first Update after this is certain to draw
    // the button.
    m_coinCoolSetting = CoinSetting::NONE;
    UpdateAdRemoveBtn();
}

void WorldMapUI::Update() {
    const CoinSetting setting = PresentCoinSetting();
    // Drawing resets the pulse, so doing it every frame would hold the button at the start of its
    // movement.
    if (setting != m_coinCoolSetting) ShowCoinSetting(setting);
    if (setting != CoinSetting::COOL) return;
    const TimeSpan left = TimeManager::Instance->GetAdCoinCoolTime();
    m_adCoinCoolTime->SetText(CountdownText(left));
}

// The map may be left while the coins fly or are counted, and the lock must not outlast it.
void WorldMapUI::OnDisable() {
    m_coinAniSprite->SetActive(false);
    m_addedCoin = 0;
    EndCounting();
}

void WorldMapUI::SetBackground(int stageIndex) {
    m_background->SetSpriteName(BackgroundOfStage(m_backSpriteName, stageIndex));
}

void WorldMapUI::UpdateAssets() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    m_myCoin->SetText(assets.GetCoinSting());
    m_myStar->SetText(fmt::format("{}/{}", assets.GetStarSting(), assets.GetMaxExchangesStar()));

    std::string reserves = assets.GetReservesCoinSting();
    if (!assets.IsMaxReservesCoin()) reserves += '/' + Device::GroupDigits(PlayerAssetManager::RESERVES_COIN_MAX);
    m_reservesCoin->SetText(reserves);
    SetPulsing(*m_reserveGoinTween, assets.IsMaxReservesCoin());
    SetPulsing(*m_statGiftTween, assets.IsExchangesStar());
}

void WorldMapUI::ShopEvent(bool bCheck) {
    // Repeated calls with the same state must not restart the pulse.
    if (m_shopEventIcon->ActiveSelf() == bCheck) return;
    m_shopEventIcon->SetActive(bCheck);
    SetPulsing(*m_shopIconTween, bCheck);
}

void WorldMapUI::UpdateAdRemoveBtn() {
    const GameData* data = ProgressIfLoaded();
    // Until the progress has been loaded, the button is shown as if nothing had been bought.
    m_adRemoveBtn->SetActive(!data || !data->IsAdFree());
}

WorldMapUI::CoinSetting WorldMapUI::PresentCoinSetting() {
    // The cooling time is asked first, so it wins even when a video is ready.
    if (TimeManager::Instance->IsAdCoinCoolTime()) return CoinSetting::COOL;
    return AdManager::Instance && AdManager::Instance->IsAdRewardedReady() ? CoinSetting::READY : CoinSetting::NO_READY;
}

void WorldMapUI::AdCoinSetting() {
    ShowCoinSetting(PresentCoinSetting());
}

void WorldMapUI::ShowCoinSetting(CoinSetting setting) {
    m_coinCoolSetting = setting;
    const bool ready = setting == CoinSetting::READY;
    m_adCoinSprite->color = m_adCoinButton->defaultColor = m_adCoinButton->hover = ready ? kWhite : kUnavailable;
    SetPulsing(*m_adCoinTween, ready);
    m_adCoinCoolTime->Object().Parent()->SetActive(setting == CoinSetting::COOL);
}

void WorldMapUI::freecoinclick() {
    if (!TakesInput()) return;
    OfferFreeGold(*this, PlayerAssetManager::HOT_TIME_COIN, "WorldMap", [this] {
        VideoRewardResultSetting();
        AdsRewardResult();
    });
}

void WorldMapUI::AdsRewardResult() {
    PlayerAssetManager::Instance->AddCoin(PlayerAssetManager::HOT_TIME_COIN, /*isSave=*/true);
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    m_addedCoin = rewardmoney;
    if (!GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) return;
    // A count that is still running works on m_addedCoin too, and would release the input at its
    // end while the new coins fly. It has to stop before the lock is taken.
    StopRoutine(m_counting);
    m_locksInput = true;
    GameManager::Instance->IsTouch = false;
    m_coinAniSprite->SetActive(true);
}

void WorldMapUI::AddMyCoin() {
    m_coinAniSprite->SetActive(false);
    SoundManager::Instance->PlayEffect("coin");
    StopRoutine(m_counting);
    // The gold must already be in the player's assets here. With 1500 owned and 500 of it new, the
    // label starts at 1000.
    const std::int64_t before = std::int64_t{PlayerAssetManager::Instance->GetCoin()} - m_addedCoin;
    m_counting = StartRoutine(CO_CoinAddAni(before, CountingStep(m_addedCoin)));
}

Routine WorldMapUI::CO_CoinAddAni(std::int64_t nowCoin, int step) {
    m_myCoin->Style().size = kCountingFontSize;
    // The last step may overshoot: 10 gold in steps of 4 shows +4, +8 and +12, and the line after
    // the loop puts the exact amount in place.
    while (m_addedCoin > 0) {
        m_addedCoin -= step;
        nowCoin += step;
        m_myCoin->SetText(std::to_string(nowCoin));
        co_await NextFrame();
    }
    m_myCoin->SetText(PlayerAssetManager::Instance->GetCoinSting());
    EndCounting();
}

void WorldMapUI::EndCounting() {
    m_myCoin->Style().size = kCoinFontSize;
    // The input is released only if GoldSetting locked it, so leaving the map without a count
    // doesn't undo a lock set elsewhere. Clearing the flag makes a second call harmless.
    if (std::exchange(m_locksInput, false)) GameManager::Instance->IsTouch = true;
}

void WorldMapUI::OnClickExchangesStar() {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    if (!assets.IsExchangesStar()) return;
    // A negative value means that no pair is waiting. A drawn pair stays until the reward is
    // claimed, so closing the window and pressing again can't draw better boosters.
    if (m_exchangesItme0 < 0) {
        m_exchangesItme0 = Random::Range(0, kBoosterKinds);
        // An offset from 1 to kBoosterKinds - 1 can't wrap round to the first booster, so the two
        // differ. With 3 kinds, a first of 2 and an offset of 2 give 4 % 3 = 1.
        m_exchangesItme1 = (m_exchangesItme0 + Random::Range(1, kBoosterKinds)) % kBoosterKinds;
    }
    auto* window = WindowManager::Instance->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!window) return;
    using Slot = AdRewardWindow::ItemType;
    window->SetItem(Localize(Text::RewardBoxTitle), Localize(Text::RewardBoxInfo), Slot{m_exchangesItme0},
                    Slot{m_exchangesItme1}, 1, 1, [this, &assets](int, int, int) {
                        // The stars are paid when the reward is claimed, not when the window
                        // opens. Only the second call asks for a UI update, so the display is
                        // refreshed after both changes.
                        assets.SubStar(assets.GetMaxExchangesStar(), /*uiUpdate=*/false, /*isSave=*/true);
                        assets.AddExchangesStar(1, /*uiUpdate=*/true);
                        m_exchangesItme0 = m_exchangesItme1 = -1;
                    });
}

void WorldMapUI::OnClickCoinPlus() {
    if (!TakesInput()) return;
    SoundManager::Instance->PlayEffect("button_click");
    WindowManager::Instance->Open(WindowIds::shop_window);
}

void WorldMapUI::OnClickAdRmove() {
    InAppPurchaser::Instance->BuyProduct(ProductKind::free_ads);
}

void WorldMapUI::OnClickReservesCoin() {
    WindowManager::Instance->Open(WindowIds::reserves_coin_window);
}

}  // namespace marzipan
