#pragma once

#include "core/base_window.h"
#include "services/ad_base.h"

namespace marzipan {

class UILabel;
class UISprite;

/// Asks before the application ends, and has room for a native advertisement.
class GameQuitWindow : public BackBaseWindow {
public:
    static constexpr float kShortHeight = 350, kTallHeight = 700;

    UILabel* m_title = nullptr;
    UILabel* m_info = nullptr;
    UILabel* m_quit = nullptr;
    UILabel* m_keepGame = nullptr;
    UISprite* m_back = nullptr;
    NativeAdObjects m_ad;
    /// What lies on the frame's top and bottom edge, and moves with it.
    std::vector<SceneObject*> m_topParts, m_bottomParts;

    void GameQuit();
    void KeepPlay();
    void OnMoreGameClick();

    void OnInit() override;
    void OnDisable() override;
    void BackButtonClick() override { KeepPlay(); }

private:
    void SetHeight(float height);
};

/// Asks for a rating. Either answer is final.
class RateWindow : public BackBaseWindow {
public:
    UILabel* m_title = nullptr;
    UILabel* m_info = nullptr;
    UILabel* m_btnTxt = nullptr;

    void moveToRate();
    void ExitClick();

    void OnInit() override;
    void BackButtonClick() override { ExitClick(); }
};

/// Draws the day's reward and grants it as it opens.
class DailyRewardWindow : public BackBaseWindow {
public:
    UILabel* m_title = nullptr;
    UISprite* m_dailyRewardSpr = nullptr;
    UILabel* m_dailyRewardLabel = nullptr;
    UILabel* m_button = nullptr;

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    void GrantGold(int amount);
    void GrantBooster(int index);
};

/// A gift of gold, which the map counts up once the window has gone.
class SpecialGiftWindow : public BackBaseWindow {
public:
    int Gold = 0;
    UILabel* m_goldLabel = nullptr;
    UILabel* m_title = nullptr;
    UILabel* m_info = nullptr;
    UILabel* m_btnTxt = nullptr;

    void GiftGodeSetting();

    void OnInit() override;
    void BackButtonClick() override { Close(); }
};

}  // namespace marzipan
