#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace marzipan {

class UIButton;
class UILabel;
class UISprite;
class TweenComponent;

/// The map's counters of gold, stars and reserve coins, and its offers: free gold, the star exchange and the shop.
class WorldMapUI : public Component, public SceneInstance<WorldMapUI> {
public:
    enum class CoinSetting { NONE, COOL, READY, NO_READY };

    static constexpr float kCoinFontSize = 30;

    WorldMapUI() : SceneInstance(this) {}

    UILabel* m_myCoin = nullptr;
    UILabel* m_myStar = nullptr;
    UILabel* m_reservesCoin = nullptr;
    TweenComponent* m_reserveGoinTween = nullptr;

    /// The free-gold button: its picture, its pulse, and its clock, which is shown together with its parent.
    UIButton* m_adCoinButton = nullptr;
    UISprite* m_adCoinSprite = nullptr;
    TweenComponent* m_adCoinTween = nullptr;
    UILabel* m_adCoinCoolTime = nullptr;
    /// Plays the flight of the coins when it is activated, and calls `AddMyCoin` at its end.
    SceneObject* m_coinAniSprite = nullptr;

    TweenComponent* m_statGiftTween = nullptr;
    TweenComponent* m_shopIconTween = nullptr;
    SceneObject* m_shopEventIcon = nullptr;
    SceneObject* m_adRemoveBtn = nullptr;
    UISprite* m_background = nullptr;
    /// One picture for every ten stages, cycling.
    std::vector<std::string> m_backSpriteName;

    /// The gold that the counter has yet to count up.
    int m_addedCoin = 0;

    void SetBackground(int stageIndex);
    void UpdateAssets();
    /// Shows or hides the mark of the hot time.
    void ShopEvent(bool bCheck);
    void UpdateAdRemoveBtn();

    /// Gives the free-gold button the look of its state.
    void AdCoinSetting();
    void VideoRewardResultSetting() { ShowCoinSetting(CoinSetting::COOL); }
    void AdsRewardResult();

    /// Announces gold that has just been added; on the map it flies in, with input locked, and is counted up.
    void GoldSetting(int rewardmoney);
    void AddMyCoin();

    void freecoinclick();
    void OnClickCoinPlus();
    void OnClickExchangesStar();
    void OnClickAdRmove();
    void OnClickReservesCoin();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static CoinSetting PresentCoinSetting();
    void ShowCoinSetting(CoinSetting setting);
    Routine CO_CoinAddAni(std::int64_t nowCoin, int step);
    void EndCounting();

    /// The two boosters of the next exchange. They are drawn once, so that reopening the offer changes nothing.
    int m_exchangesItme0 = -1, m_exchangesItme1 = -1;
    CoinSetting m_coinCoolSetting = CoinSetting::NONE;
    RoutineId m_counting = RoutineId::None;
    bool m_locksInput = false;
};

/// Passes the end of the coins' flight on to the map.
class dailyrewardgoldani : public Component {
public:
    WorldMapUI* m_worldmap = nullptr;

    void rewardgoldaniend() { m_worldmap->AddMyCoin(); }
};

}  // namespace marzipan
