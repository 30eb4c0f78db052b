/*
 * Runs the rewarded ad offer of the match screen and brings in its top banner. A piece is drawn,
 * shown on the button's badge and offered on a click; after the ad it is handed to the match and
 * the next one is drawn. `m_adRewardItem` carries the choice through all these steps, so it must
 * not change between the offer and the reward. The banner has a routine of its own that polls once
 * a second.
 */
#include "core/screen_fitting.h"
#include "core/sound_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/system/check.h"
#include "platform/system/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/tween_components.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "ui/ui_three_match.h"
#include "ui/windows/message_windows.h"

namespace marzipan {
namespace {

/// By `m_adRewardItem`: row, column, cross, bomb and rainbow.
constexpr std::array<const char*, 5> kRewardPictures = {"Mission_L", "Mission_L", "Mission_C", "Mission_B",
                                                        "Mission_R"};
constexpr int kBannerTries = 100;

/// These windows take the banner down, since they need its room.
bool IsBannerUnwanted() {
    const WindowManager& windows = *WindowManager::Instance;
    return windows.IsActive(WindowIds::game_result_window) || windows.IsActive(WindowIds::pause_window) ||
           windows.IsActive(WindowIds::shop_window);
}

}  // namespace

void UI_ThreeMatch::DrawAdRewardItem() {
    SetAdRewardItem(Random::Range(0, static_cast<int>(kRewardPictures.size())));
}

void UI_ThreeMatch::SetAdRewardItem(int item) {
    MZ_CHECK(item >= 0 && item < std::ssize(kRewardPictures), "no such reward piece");
    m_adRewardItem = item;
    // The badge promises what the offer and reward windows show, so all three take the same picture.
    if (m_adRewardPicture) m_adRewardPicture->SetSpriteName(kRewardPictures[m_adRewardItem]);
}

// A call to show the button hides it when no rewarded ad is ready. While the button is up, further
// calls to show it return early, so its entrance does not start over.
void UI_ThreeMatch::SetAdBtn(bool bActive) {
    SceneObject& button = m_adBtn->Object();
    if (!bActive || !AdManager::Instance->IsAdRewardedReady()) {
        button.SetLocalScale(1);
        button.SetActive(false);
        return;
    }
    if (button.ActiveSelf()) return;

    SoundManager::Instance->PlayEffect("bear_jump");
    TweenScale* pulse = button.Get<TweenScale>();
    // The pulse and the entrance both drive the scale, so the pulse rests until the sequence ends,
    // after 0.3 + 0.5 + 0.2 = 1 second.
    if (pulse) pulse->SetEnabled(false);
    button.SetLocalScale(0);
    button.SetActive(true);
    Sequence(button)
        .Append(Tweens::Scale(button, 1.2f, 0.3f).SetEase(Ease::OutQuart))
        .AppendInterval(0.5f)
        .Append(Tweens::Scale(button, 1, 0.2f).SetEase(Ease::InQuart))
        .OnComplete([pulse] {
            if (pulse) pulse->SetEnabled(true);
        });
}

void UI_ThreeMatch::AdClick() {
    const MatchManager& match = *MatchManager::Instance;
    if (!match.IsResting() || AdManager::Instance->IsShowAd || !match.GetNormalItemBoard()) return;
    // Comes last, so a click that the match refuses never asks for a video.
    if (!AdManager::Instance->RequireRewardedVideo()) return;
    if (auto* offer = WindowManager::Instance->Open<TwoButtonWindow>(WindowIds::two_button_window)) {
        offer->SetUI(Text::FreeRewardTitle, Text::FreeRewardInfo, 1, kRewardPictures[m_adRewardItem],
                     [this] { StartRoutine(ShowAd()); }, {});
    }
}

Routine UI_ThreeMatch::ShowAd() {
    co_await NextFrame();
    AdManager::Instance->ShowRewardedVideo("InGame", [this] { AdReward(); });
}

void UI_ThreeMatch::AdReward() {
    SetAdBtn(false);
    if (auto* reward = WindowManager::Instance->Open<OneButtonWindow>(WindowIds::one_button_window)) {
        reward->SetUI(Text::RewardTitle, Text::BoosterReceived, 1, kRewardPictures[m_adRewardItem], [this] {
            // The piece must be given before the draw, which overwrites `m_adRewardItem`.
            MatchManager::Instance->AdReward_Item(m_adRewardItem);
            DrawAdRewardItem();
        });
    }
}

bool UI_ThreeMatch::ShowBanner() {
    if (!AdManager::Instance->Banner_Top_Show()) return false;
    if (auto* topBar = Object().GetInChildren<AdsHightController>()) topBar->UpdateHight();
    return true;
}

Routine UI_ThreeMatch::Co_Banner() {
    for (int tries = 0; tries <= kBannerTries;) {
        co_await Seconds(1);
        // Seconds spent under such a window use up no try; a banner that is wanted but not ready
        // does.
        if (IsBannerUnwanted()) continue;
        if (!AdManager::Instance->IsBannerTopReady()) {
            ++tries;
        } else if (ShowBanner()) {
            co_return;
        }
    }
}

}  // namespace marzipan
