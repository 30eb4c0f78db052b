/*
 * Draws the local network's banners, full-screen advertisements and native ones from the game's
 * own sprites and texts. A reward callback makes a full-screen advertisement a video: a tween
 * drives its bar and countdown, and the reward comes when the tween completes, apart from the
 * sheet's closing.
 */
#include "ui/stand_ins/placeholder_ads.h"

#include <cmath>

#include "core/table_data_manager.h"
#include "platform/tween/tween.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/widgets.h"
#include "ui/stand_ins/sheet.h"

namespace marzipan {

void PlaceholderAds::Awake() {
    // Kept before the first video shrinks the bar, as the full width cannot be read from it
    // afterwards.
    m_progressWidth = m_progress->size.x;
}

UISprite& PlaceholderAds::BannerOf(AdFormat format) const {
    return format == AdFormat::TopBanner ? *m_topBanner : *m_bottomBanner;
}

void PlaceholderAds::SetBannerShown(AdFormat banner, bool shown) {
    BannerOf(banner).Object().SetActive(shown);
}

float PlaceholderAds::BannerHeightInPixels(AdFormat banner) const {
    // From layout units to pixels: a banner 100 units high, on a screen of 1920 pixels that shows
    // 1280 units, takes 150.
    return BannerOf(banner).size.y * Screen::Size().y / m_root->VisibleSize().y;
}

void PlaceholderAds::ShowFullScreen(Action rewardEarned, Action closed) {
    m_fullScreen->Open([closed](bool) { closed(); });
    m_videoControls->SetActive(rewardEarned != nullptr);
    if (rewardEarned) PlayVideo(std::move(rewardEarned));
}

void PlaceholderAds::PlayVideo(Action rewardEarned) {
    const auto show = [this](float played) {
        // The bar's round ends need this much.
        m_progress->size.x = std::lerp(m_progress->size.y, m_progressWidth, played);
        // Rounded up, so that 4.5 seconds left read as 5 and 0 appears only at the very end.
        m_countdown->SetText(std::to_string(static_cast<int>(std::ceil(kVideoSeconds * (1 - played)))));
    };
    // Resets the bar and the countdown that an earlier video left behind.
    show(0);
    m_videoHint->SetText(Localize(Text::VideoRunning));
    Tweens::Value(*m_videoControls, 0, 1, kVideoSeconds, show).SetEase(Ease::Linear).OnComplete([this, rewardEarned] {
        m_countdown->SetText("");
        m_videoHint->SetText(Localize(Text::VideoFinished));
        rewardEarned();
    });
}

void PlaceholderAds::HideFullScreen() {
    // Goes past Sheet::Close, so the `closed` callback does not run.
    m_fullScreen->Object().SetActive(false);
}

void PlaceholderAds::FillNative(NativeAd& ad) {
    ad.images = {FindSprite("placeholder_ad")};
    ad.icon = FindSprite("shop_stall");
    ad.choicesLogo = FindSprite("icon_info");
    ad.headline = Localize(Text::PlaceholderHeadline);
    ad.body = Localize(Text::PlaceholderBody);
    ad.callToAction = Localize(Text::PlaceholderAction);
}

}  // namespace marzipan
