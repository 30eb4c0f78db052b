#pragma once

#include <array>

#include "services/ad_base.h"
#include "ui/windows/stage_window.h"

namespace marzipan {

class ParticleSystem;
class UIButton;
class UILabel;
class UISprite;
class TweenComponent;

/// The stars, score and gold of a cleared stage. Everything is granted and saved the moment it opens; the stars and
/// coins that follow only show it. Every click but the replay waits until the last star has landed.
class GameResultWindow : public StageWindow {
public:
    static constexpr int kStars = 3;
    /// Of the frame, without and with a native advertisement.
    static constexpr float kShortHeight = 430, kTallHeight = 800;

    UISprite* m_back = nullptr;
    /// These two follow the frame's top and bottom edges.
    SceneObject* m_upperPart = nullptr;
    SceneObject* m_lowerPart = nullptr;
    /// How far the frame stands below the window's middle, so that the frame, with what stands above and below it,
    /// is in the middle.
    float m_frameDrop = 0;
    /// How far the gift's clock, while it shows, hangs below the offers.
    float m_coolDownHang = 0;
    /// Whether the parts stand for the gift's clock.
    bool m_placedCooling = false;
    UILabel* m_titleTxt = nullptr;
    UILabel* m_myScore = nullptr;
    UILabel* m_rewardGold = nullptr;
    std::array<SceneObject*, kStars> m_resultStar{};
    std::array<ParticleSystem*, kStars> m_effectStar{};
    std::array<SceneObject*, kStars> m_moveCoin{};

    NativeAdObjects m_ad;

    UIButton* m_adGoldBtn = nullptr;
    UIButton* m_adItemBtn = nullptr;
    UILabel* m_adItemCoolLabel = nullptr;
    SceneObject* m_ReservesCoinBtn = nullptr;
    UILabel* m_reservesCoinLabel = nullptr;
    TweenComponent* m_reservesCoinTween = nullptr;
    UILabel* m_starLabel = nullptr;
    TweenComponent* m_statGiftTween = nullptr;

    // Opening, granting and leaving: game_result_window.cpp.

    void Awake() override;
    void OnInit() override;
    void OnDisable() override;
    void BackButtonClick() override { PlayExit(); }

    void nextlevelclick();
    void restartclick();
    void PlayExit();

    // The steps of the stars' clips: game_result_window_stars.cpp.

    void ResultStarNext();
    void RewardGoldSetting(bool bSound);
    void starEffect();

    // Offers and counters: game_result_window_offers.cpp.

    void Update() override;
    void OnClickAdGold();
    void OnClickAdItem();
    void OnClickExchangesStar();
    void OnClickReservesCoin();
    void UpdateReservesCoin();

private:
    using Click = void (GameResultWindow::*)();
    static constexpr int kNotDrawn = -1;

    /// False when the click must not act now; one that comes too early is kept for the last star.
    bool Admit(Click click);
    void ResetOpening();
    void RecordResult();
    void GrantRewards();
    void PlaceNativeAd();
    /// Stands the frame with what is above and below it in the middle, the gift's clock with it if it shows.
    void PlaceParts();
    static void GoToNextStage();

    Routine Co_CountGold(bool bSound);
    void FlyCoin(SceneObject& coin);
    void CoinArrived(SceneObject& coin);

    void OpenAdGift();
    void ShowExtraGold(int gold, bool bSound);
    void ShowReserves(const std::string& banked, bool full);
    void UpdateAssets();

    int m_nowScore = 0;
    int m_starCnt = 1;        // earned in this play
    int m_beforeStarCnt = 0;  // the best before it
    int m_nowCnt = 0;         // shown so far
    /// The gold of each star; 0 for one that had been earned before.
    std::array<int, kStars> m_rewardStarList{};
    int m_totalRewardGold = 0;     // granted in this opening
    int nowgold = 0;               // shown
    int addgold = 0;               // what the next count-up adds
    int m_beforeReservesCoin = 0;  // what the bank shows while coins fly
    std::array<Vector3, kStars> m_moveCoinPos{};
    bool m_adChk = false;   // a native advertisement is placed
    bool m_aniEnd = false;  // the last star has landed
    Click onAniEndEvent = nullptr;

    /// The boosters drawn for a gift. They stay until one is received, so closing it does not draw again.
    int m_exchangesItme0 = kNotDrawn, m_exchangesItme1 = kNotDrawn;
};

/// Relays the events of a star's clip to the window.
class ResultStarAni : public Component {
public:
    explicit ResultStarAni(GameResultWindow& window) : m_gameresultpop(&window) {}

    void NextSartAni() { m_gameresultpop->ResultStarNext(); }
    void GoldPlusAni() { m_gameresultpop->RewardGoldSetting(false); }
    void starEffect() { m_gameresultpop->starEffect(); }

private:
    GameResultWindow* m_gameresultpop;
};

}  // namespace marzipan
