/*
 * Holds the logic of the quit, rating, daily reward and gift prompts. The quit prompt fits its
 * frame to a native advertisement and sets the banners right when the player stays. The rating
 * prompt records an answer whichever way it is left through its buttons. The daily reward is
 * granted as its window initialises, the special gift only when GiftGodeSetting is called.
 */
#include "ui/windows/prompt_windows.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "platform/scene/application.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "ui/boosters.h"
#include "ui/links.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

// Values of a daily reward's type. They decide how its reward is read: as an amount of gold or as
// a booster's index.
constexpr int kGoldReward = 0, kBoosterReward = 1;

/// Null for a player who has had advertisements removed, and while the scene is going down.
AdManager* Advertising() {
    const GameData* progress = ProgressIfLoaded();
    return progress && !progress->IsAdFree() ? AdManager::Instance : nullptr;
}

void RecordRatingAnswer() {
    GameData& data = Progress();
    data.gameOption.RateRecodeChk = true;
    data.SaveData();
}

}  // namespace

void GameQuitWindow::OnInit() {
    m_title->SetText(Localize(Text::QuitTitle));
    m_info->SetText(Localize(Text::QuitInfo));
    m_quit->SetText(Localize(Text::Quit));
    m_keepGame->SetText(Localize(Text::KeepPlaying));

    AdManager* ads = Advertising();
    const bool showsAd = ads && ads->GetNativeAd(m_ad);
    m_ad.adParent->SetActive(showsAd);
    SetHeight(showsAd ? kTallHeight : kShortHeight);
}

// Half of the change goes to each end. From 400 to 600 the top parts rise by 100 and the bottom
// parts sink by 100; going back reverses it. The change is measured from the present height, so
// asking for the same height again moves nothing.
void GameQuitWindow::SetHeight(float height) {
    const float growth = (height - m_back->size.y) / 2;
    m_back->size.y = height;
    for (SceneObject* part : m_topParts) part->SetLocalY(part->LocalPosition().y + growth);
    for (SceneObject* part : m_bottomParts) part->SetLocalY(part->LocalPosition().y - growth);
}

void GameQuitWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // Asks for the next advertisement as this window goes, so that a later opening can have one.
    if (AdManager* ads = Advertising()) ads->LoadNativeAd();
}

void GameQuitWindow::GameQuit() {
    // Saving comes first, since nothing here runs after the application has quit.
    SecurityPlayerPrefs::Save();
    Application::Current().Quit();
}

void GameQuitWindow::KeepPlay() {
    Close();
    AdManager* ads = Advertising();
    if (!ads) return;
    // The bottom banner goes in any case; the top one returns only inside a stage.
    ads->Banner_Bottom_Hide();
    if (InStage()) ads->Banner_Top_Show();
}

void GameQuitWindow::OnMoreGameClick() {
    Device::OpenUrl(Links::MoreGames());
}

void RateWindow::OnInit() {
    m_title->SetText(Localize(Text::RateTitle));
    m_info->SetText(Localize(Text::RateInfo));
    m_btnTxt->SetText(Localize(Text::RateButton));
}

void RateWindow::moveToRate() {
    // Recorded before the store page opens, as the player may not come back to the game.
    RecordRatingAnswer();
    Device::OpenUrl(Links::StorePage());
    Close();
}

void RateWindow::ExitClick() {
    RecordRatingAnswer();
    Close();
}

void DailyRewardWindow::OnInit() {
    m_title->SetText(Localize(Text::DailyRewardTitle));
    m_button->SetText(Localize(Text::Ok));
    // Clears the last reward, so nothing old is shown if the table is empty or the row grants
    // nothing.
    m_dailyRewardSpr->sprite = nullptr;
    m_dailyRewardLabel->SetText({});

    // Called before the draw, so the day is marked whatever the table yields.
    TimeManager::Instance->SetDailyReward();
    const std::vector<DailyReward>& rows = TableDataManager::Instance->m_DailyReward;
    if (rows.empty()) return;
    const DailyReward& row = Random::Pick(rows);
    if (row.type == kGoldReward) GrantGold(row.reward);
    if (row.type == kBoosterReward) GrantBooster(row.reward);
}

void DailyRewardWindow::GrantGold(int amount) {
    m_dailyRewardSpr->SetSpriteName("gold_02");
    m_dailyRewardLabel->SetText(std::to_string(amount));
    PlayerAssetManager::Instance->AddCoin(amount, true);
}

void DailyRewardWindow::GrantBooster(int index) {
    const BoosterLook* booster = FindBoosterLook(index);
    // An unknown index grants nothing and leaves the picture and the label blank.
    if (!booster) return;
    m_dailyRewardSpr->SetSpriteName(booster->sprite);
    m_dailyRewardLabel->SetText(fmt::format("{} x1", Localize(booster->name)));
    PlayerAssetManager::Instance->AddItem(index, 1);
}

void SpecialGiftWindow::OnInit() {
    m_title->SetText(Localize(Text::GiftTitle));
    m_info->SetText(Localize(Text::GiftInfo));
    m_btnTxt->SetText(Localize(Text::Ok));
}

// Each call grants the gold again, so it belongs once to an opening. It needs the world map, which
// is told the amount now but adds it to its own display only on closing.
void SpecialGiftWindow::GiftGodeSetting() {
    m_goldLabel->SetText(fmt::format("+{}", Gold));
    PlayerAssetManager::Instance->AddCoin(Gold, true);
    WorldMapUI::Instance->m_addedCoin = Gold;
    CloseCall = [] {
        // Checked again because the map may be gone by the time the window closes.
        if (WorldMapUI::Instance) WorldMapUI::Instance->AddMyCoin();
    };
}

}  // namespace marzipan
