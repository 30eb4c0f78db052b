/*
 * Lays out the shop from the shop table and shows the player's gold and boosters. GridSetting
 * deals the rows out by sale type to the grid's entries, and Rearrange then sizes the scroll range
 * by the children that are still active. Gold from a watched video is added to the player's assets
 * at once, and a routine counts the label up to it afterwards, so the label may lag behind the
 * real amount. In a stage, opening the shop stops touches on the board and closing it resumes
 * them.
 */
#include "ui/windows/shop_window.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/player_asset_manager.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "core/time_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/system/log.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "services/ad_manager.h"
#include "services/firebase_manager.h"
#include "ui/free_gold.h"
#include "ui/ui_three_match.h"
#include "ui/widgets/count_pulse.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/counting_step.h"
#include "ui/windows/game_continue_window.h"
#include "ui/windows/shop_item.h"
#include "ui/world_map_ui.h"

namespace marzipan {
namespace {

/// What the gold's font grows by while it counts.
constexpr float kCountingFontGrowth = 20;

}  // namespace

void ShopWindow::Awake() {
    // Taken before any count enlarges the font. Both the enlarging and the reset work from this
    // value, so counts that interrupt each other don't make the text grow further.
    m_defultFontSize = m_nowGold->Style().size;
}

void ShopWindow::OnInit() {
    FirebaseManager::Instance->LogEvent_AdLocation(0, "Shop_Validate");
    GridSetting();
    Rearrange();
    m_titleTxt->SetText(Localize(Text::Shop));
    ShowGoldAtRest();

    // The remembered counts are refreshed first, so UpdateItemCount finds no difference and
    // opening the shop pulses nothing.
    m_itemCounts = PlayerAssetManager::Instance->GetItemCountList();
    for (UILabel* label : m_itemCountLabels) label->Object().SetLocalScale(1);
    UpdateItemCount();
}

void ShopWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    AdManager::Instance->Banner_Top_Hide();
    if (InStage()) MatchManager::Instance->m_TouchState = TouchState::NotTouch;
}

void ShopWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    if (!InStage()) return;
    if (!Progress().IsAdFree()) UI_ThreeMatch::Instance->ShowBanner();
    UI_ThreeMatch::Instance->ResumeTouches();
}

// The list.

std::vector<ShopList> ShopWindow::GetShopList(int saletype) {
    // This filters a copy, so the table itself stays whole. The rows that remain keep the table's
    // order, which decides the entry each one lands in.
    std::vector<ShopList> rows = TableDataManager::Instance->m_ShopList;
    std::erase_if(rows, [saletype](const ShopList& row) { return row.saletype != saletype; });
    return rows;
}

void ShopWindow::GridSetting() {
    const std::vector<ShopList> adFree = GetShopList(kAdFree);
    Restore& restore = *m_grid->Object().GetInChildren<Restore>();
    restore.Object().SetActive(!adFree.empty());
    if (!adFree.empty()) {
        // Init must come before PaySetting, which looks the row up by this number. It is used as a
        // position in the whole table, so a row's index has to equal its place there.
        restore.Init(adFree.front().index);
        restore.PaySetting(adFree.front().price);
    }

    bool agree = !adFree.empty();
    const std::vector<ShopItem*> entries = m_grid->Object().GetAllInChildren<ShopItem>();
    for (SaleType type : {kFreeGold, kPack, kGold}) {
        const std::vector<ShopList> rows = GetShopList(type);
        // This counts entries, not rows. For 3 rows, 4 entries end at 4 with the last one hidden,
        // and 2 entries end at 2 with one row left out; either way the warning follows.
        std::size_t count = 0;
        for (ShopItem* entry : entries) {
            if (entry->saletype != type) continue;
            entry->Object().SetActive(count < rows.size());
            if (count < rows.size()) entry->Init(rows[count]);
            ++count;
        }
        agree &= count == rows.size();
    }
    if (!agree) Log::Warning("The shop table and the shop's entries disagree; showing the offers that fit");
    RestoreSetting();
}

void ShopWindow::RestoreSetting() {
    if (!Progress().IsAdFree()) return;
    m_grid->Object().GetInChildren<Restore>()->Object().SetActive(false);
    Rearrange();
}

void ShopWindow::Rearrange() {
    m_grid->Reposition();
    const auto shown = std::ranges::count_if(m_grid->Object().Children(), &SceneObject::ActiveSelf);
    // The range grows by one cell for each active child after the first. With contentTop 300, a
    // cell height of 150 and 5 children shown, the bottom is -300 - 600 = -900. Entries must be
    // shown or hidden before this runs.
    m_scrollView->contentBottom = -m_scrollView->contentTop - m_grid->cellSize.y * static_cast<float>(shown - 1);
    m_scrollView->SetScrollValue(0);
}

// Free gold.

void ShopWindow::Update() {
    const TimeSpan left = TimeManager::Instance->GetAdCoinCoolTime();
    const bool cooling = left > TimeSpan{};
    m_freeCoinTime->Object().SetActive(cooling);
    if (cooling) m_freeCoinTime->SetText(CountdownText(left));
}

void ShopWindow::freecoinclick() {
    OfferFreeGold(*this, PlayerAssetManager::SHOP_AD_COIN, "Shop", [this] {
        VideoRewardResultSetting();
        AdsRewardResult();
    });
}

void ShopWindow::VideoRewardResultSetting() {
    m_freeCoinTime->Object().SetActive(true);
}

void ShopWindow::AdsRewardResult() {
    GoldSetting(PlayerAssetManager::SHOP_AD_COIN);
}

// What the player owns.

void ShopWindow::GoldSetting(int rewardmoney) {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance;
    // The count starts from the former amount, so it has to be read before AddCoin.
    const int before = assets.GetCoin();
    assets.AddCoin(rewardmoney, true);
    if (GameManager::EqualCurrentGameState(GAMESTATE::WorldMap)) {
        WorldMapUI::Instance->m_myCoin->SetText(assets.GetCoinSting());
    }
    AddMyGold(before, rewardmoney);
    if (auto* offer = WindowManager::Instance->GetWindow<GameContinueWindow>(WindowIds::game_continue_window)) {
        offer->nowGoldSetting();
    }
}

void ShopWindow::AddMyGold(int before, int added) {
    m_nowGold->Style().size = m_defultFontSize + kCountingFontGrowth;
    SoundManager::Instance->PlayEffect("coin");
    // A count that is still running would write to the same label in turn with the new one.
    StopRoutine(m_coinAni);
    m_coinAni = StartRoutine(CO_CoinAni(before, added));
}

Routine ShopWindow::CO_CoinAni(int nowCoin, int addCoin) {
    const int step = CountingStep(addCoin);
    // The last step may overshoot: adding 100 in steps of 7 ends at 105, and ShowGoldAtRest then
    // writes the real amount. The 64-bit counter keeps the sum from overflowing near the top of
    // int.
    for (std::int64_t counted = 0; counted < addCoin;) {
        counted += step;
        m_nowGold->SetText(std::to_string(nowCoin + counted));
        co_await NextFrame();
    }
    ShowGoldAtRest();
}

void ShopWindow::ShowGoldAtRest() {
    m_nowGold->SetText(PlayerAssetManager::Instance->GetCoinSting());
    m_nowGold->Style().size = m_defultFontSize;
}

void ShopWindow::UpdateItemCount() {
    for (int i = 0; i < kBoosterKinds; ++i) {
        const int count = PlayerAssetManager::Instance->GetItemCount(i);
        m_itemCountLabels[i]->SetText(std::to_string(count));
        // The exchange stores the new count while returning the old one, so a change pulses its
        // label once.
        if (std::exchange(m_itemCounts[i], count) != count) PulseCount(m_itemCountLabels[i]->Object());
    }
}

}  // namespace marzipan
