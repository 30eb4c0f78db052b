/*
 * Runs a gift box from closed to received. `OnInit` goes back to a closed box, `SetItem` and
 * perhaps `SetAdItem` fill the slots, and the open button starts the rattle that leads through
 * `ViewItem` to the slots and buttons. A video watched to its end sets `isAdShow`, which
 * `OnClickRecv` combines with `isAditem` to work out the amounts. Nothing is granted before that
 * last click, so the labels and the final sums have to follow the same rule.
 */
#include "ui/windows/ad_reward_window.h"

#include "core/player_asset_manager.h"
#include "core/sound_manager.h"
#include "core/table_data_manager.h"
#include "platform/widgets/widgets.h"
#include "services/ad_manager.h"
#include "ui/boosters.h"
#include "ui/widgets/count_pulse.h"
#include "ui/widgets/rattle.h"

namespace marzipan {
namespace {

constexpr float kButtonX = 120, kButtonY = -290;
/// Beside the third reward's picture.
constexpr Vector2 kAdItemCountBesideIcon{55, -2};
constexpr float kSlotX = 170, kSlotY = 250, kSlotFlightSeconds = 0.1f;
constexpr int kVideoFactor = 2;

std::string Times(int count) {
    return "x" + std::to_string(count);
}

}  // namespace

void AdRewardWindow::Awake() {
    // `SetAdItem` moves this label, and `OnInit` needs the place from the layout to put it back.
    m_adItemCountPos = m_adItemCount->Object().LocalPosition();
}

void AdRewardWindow::OnInit() {
    isAdShow = false;
    isAditem = false;
    // An earlier opening may have ended in the middle of a shake. Its tweens go before the angle
    // is reset, as a live one would turn the box again.
    Tweens::Kill(m_boxSprite->Object());
    Tweens::Kill(m_boxOpenSprite->Object());
    m_boxSprite->Object().SetLocalAngle(0);
    m_boxSprite->Object().SetActive(true);
    m_boxOpenSprite->Object().SetActive(false);
    for (Slot& slot : m_slots) {
        slot.itemType = ItemType::None;
        slot.object->SetActive(false);
        slot.object->SetLocalPosition(Vector3(0));
        slot.itemLabel->Object().SetLocalScale(1);
    }

    m_openBtn->SetActive(true);
    m_RecvBtn->SetActive(false);
    m_adsBtn->SetActive(false);
    m_RecvBtn->SetLocalPosition(Vector2(-kButtonX, kButtonY));
    m_adsBtn->SetLocalPosition(Vector2(kButtonX, kButtonY));
    m_adItemCount->Object().SetLocalPosition(m_adItemCountPos);
    m_adItemCount->SetText(Times(kVideoFactor));
    m_adItemSptite->Object().SetActive(false);
}

void AdRewardWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // Closed from outside while the box shakes, it would rattle on for ever.
    if (m_rattling) SoundManager::Instance->StopEffect("box_open");
    m_rattling = false;
}

void AdRewardWindow::SetItemSprite(ItemType type, UISprite& sprite) {
    const BoosterLook* booster = FindBoosterLook(static_cast<int>(type));
    sprite.SetSpriteName(booster ? booster->sprite : "coin");
}

void AdRewardWindow::Fill(Slot& slot, ItemType type, int count) {
    slot.itemType = type;
    slot.itemCount = count;
    SetItemSprite(type, *slot.item);
    slot.itemLabel->SetText(Times(count));
}

void AdRewardWindow::SetItem(const std::string& titleText, const std::string& infoText, ItemType slotType1,
                             ItemType slotType2, int count1, int count2, Receipt recvCall) {
    m_titleLabel->SetText(titleText);
    m_infoLabel->SetText(infoText);
    Fill(m_slots[0], slotType1, count1);
    Fill(m_slots[1], slotType2, count2);
    m_recvCall = std::move(recvCall);
}

void AdRewardWindow::SetAdItem(ItemType slotType3, int count3) {
    isAditem = true;
    Fill(m_slots[2], slotType3, count3);
    SetItemSprite(slotType3, *m_adItemSptite);
    m_adItemSptite->Object().SetActive(true);
    m_adItemCount->SetText(Times(count3));
    m_adItemCount->Object().SetLocalPosition(kAdItemCountBesideIcon);
}

void AdRewardWindow::OnClickOpen() {
    OpenBox();
    isAdShow = false;
    m_openBtn->SetActive(false);
}

void AdRewardWindow::OpenBox() {
    m_infoLabel->SetText("");
    SoundManager::Instance->PlayEffect("box_open", true);
    m_rattling = true;

    Rattle(m_boxSprite->Object()).OnComplete([this] {
        m_boxSprite->Object().SetActive(false);
        m_boxOpenSprite->Object().SetActive(true);
        ViewItem();
    });
}

void AdRewardWindow::ViewItem() {
    SoundManager::Instance->StopEffect("box_open");
    m_rattling = false;
    SoundManager::Instance->PlayEffect("reward");
    ShowSlots(2);
    // Waits until the slots have landed. The call belongs to the open box's object, whose tweens
    // `OnInit` kills, so it does not bring up the buttons of a later opening.
    Tweens::DelayedCall(m_boxOpenSprite->Object(), kSlotFlightSeconds, [this] {
        m_RecvBtn->SetActive(true);
        m_adsBtn->SetActive(true);
        m_infoLabel->SetText(Localize(isAditem ? Text::RewardBoxExtra : Text::RewardBoxOpened));
    });
}

void AdRewardWindow::ShowSlots(int count) {
    std::vector<SceneObject*> shown;
    for (int i = 0; i < count; ++i) {
        // Empty slots are left out before places are given: with slot 1 empty, slots 0 and 2 go
        // left and right; all three go left, right and middle.
        if (m_slots[i].itemType != ItemType::None) shown.push_back(m_slots[i].object);
    }
    // Two stand left and right; one alone, or a third, in the middle.
    constexpr float kPlaces[] = {-kSlotX, kSlotX, 0};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetActive(true);
        // `shown` holds at most one object for each slot, and there is a place for each slot. The analyzer does not
        // know how long the vector is, and reads a fourth place.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        const Vector3 place{shown.size() == 1 ? 0 : kPlaces[i], kSlotY, 0};
        Tweens::LocalMove(*shown[i], place, kSlotFlightSeconds).SetEase(Ease::Linear);
    }
}

void AdRewardWindow::OnClickAd() {
    if (!AdManager::Instance->RequireRewardedVideo()) return;
    // The callback may come after the window has closed and opened again, so it carries the life
    // of this opening and does nothing once that has ended.
    AdManager::Instance->ShowRewardedVideo("AdRewardWindow", [this, opening = Object().CurrentLife()] {
        if (!opening.Ended()) OnVideoWatched();
    });
}

void AdRewardWindow::OnVideoWatched() {
    isAdShow = true;
    m_RecvBtn->SetLocalX(0);
    m_adsBtn->SetActive(false);
    m_infoLabel->SetText("");
    // The first two slots are placed again with the third, since the number shown decides the
    // places: one that stood alone in the middle moves to the left.
    if (isAditem) return ShowSlots(3);

    // The list holds copies of the slots, but their pointers lead to the same labels. `itemCount`
    // stays as it was, since `OnClickRecv` multiplies it itself.
    for (const Slot& slot : {m_slots[0], m_slots[1]}) {
        slot.itemLabel->SetText(Times(slot.itemCount * kVideoFactor));
        PulseCount(slot.itemLabel->Object());
    }
}

void AdRewardWindow::OnClickRecv() {
    // A video that is on its way still has something to add.
    if (IsClosing() || AdManager::Instance->IsShowAd) return;

    // Counts of 3 and 50 become 6 and 100 after a video without an extra reward. With one, they
    // stay 3 and 50 and the third count joins them; without a video that third count is 0.
    const int factor = isAdShow && !isAditem ? kVideoFactor : 1;
    const std::array counts{m_slots[0].itemCount * factor, m_slots[1].itemCount * factor,
                            isAdShow && isAditem ? m_slots[2].itemCount : 0};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] != 0) UpdateReward(m_slots[i].itemType, counts[i]);
    }
    // Emptied before the call, so that a receipt runs once and a new one set from inside it is
    // kept.
    if (const Receipt receipt = std::exchange(m_recvCall, {})) receipt(counts[0], counts[1], counts[2]);
    SoundManager::Instance->PlayEffect("coin");
    Close();
}

void AdRewardWindow::UpdateReward(ItemType type, int addCount) {
    if (type == ItemType::Gold) PlayerAssetManager::Instance->AddCoin(addCount, true);
    // Booster types double as item numbers 0 to 2. `None` at -1 and `Gold` at 4 fall outside the
    // range.
    if (type >= ItemType::Item1 && type <= ItemType::Item3) UpdateItem(static_cast<int>(type), addCount);
}

void AdRewardWindow::UpdateItem(int type, int addCount) {
    PlayerAssetManager::Instance->AddItem(type, addCount);
}

}  // namespace marzipan
