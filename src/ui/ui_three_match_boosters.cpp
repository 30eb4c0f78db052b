/*
 * Handles the pause button and the boosters of the match screen, from the tap on a button to the
 * effect on the board. A tap arms a booster: the block covers the screen, the button is lifted
 * above it and the match sends touches here. The next touched board starts the booster's scene and
 * ability, while the item is paid for and the booster disarmed at once. `SelectCashItem` says what
 * is armed, and `m_raisedButton` which button has to be lowered again.
 */
#include <algorithm>

#include "abilities/ability_manager.h"
#include "board/items/creature_items.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/player_asset_manager.h"
#include "core/window_manager.h"
#include "engine/match_manager.h"
#include "platform/tween/animator.h"
#include "platform/widgets/widgets.h"
#include "ui/ui_three_match.h"
#include "ui/windows/item_buy_window.h"

namespace marzipan {
namespace {

// The place in this list is the booster's number, which also indexes the item counts, covers and
// labels.
constexpr std::array<std::string_view, kBoosterKinds> kBoosterButtons = {"C_Item1", "C_Item2", "C_Item3"};
constexpr int kRaise = UI_ThreeMatch::kBlockDepth + 1;

// Moving all widgets of a button by the same amount keeps their order among themselves. Each raise
// needs one equal lowering, or the depths drift.
void ShiftDepths(SceneObject* button, int by) {
    if (!button) return;
    for (Drawable* widget : button->GetAllInChildren<Drawable>()) widget->depth += by;
}

void Pop(SceneObject& badge) {
    Sequence(badge)
        .Append(Tweens::Scale(badge, 1.3f, 0.3f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(badge, 1, 0.2f).SetEase(Ease::InBack));
}

}  // namespace

void UI_ThreeMatch::ButtonClick(SceneObject& obj) {
    const MatchManager& match = *MatchManager::Instance;
    if (obj.name == "Pause") {
        if (match.m_StepType == StepType::Wait && !match.isSwitching)
            WindowManager::Instance->Open(WindowIds::pause_window);
        return;
    }
    // An unknown name finds the end of the list, which is index `kBoosterKinds`.
    const int booster = static_cast<int>(std::ranges::find(kBoosterButtons, obj.name) - kBoosterButtons.begin());
    if (booster == kBoosterKinds) return;
    SelectCashItemObject = &obj;
    // A tap on the armed booster's own button puts it away. With 0 armed, "C_Item1" gives
    // `kNoBooster` and "C_Item2" gives 1.
    CashItemSelect(booster == SelectCashItem ? kNoBooster : booster);
}

void UI_ThreeMatch::CashItemSelect(int c_item) {
    MatchManager& match = *MatchManager::Instance;
    if (match.m_StepType != StepType::Wait || c_item == SelectCashItem) return;
    if (c_item == kNoBooster) return Disarm();

    // A monster that waits for its target has the next touch; a swap or a jump is about to start a turn.
    const bool boardIsTaken = m_jellyMonText->ActiveSelf() || JellyMon::JellyMon_Fly || match.isSwitching;
    if (boardIsTaken || !match.IsResting() || c_item < 0 || c_item >= kBoosterKinds) return;

    if (PlayerAssetManager::Instance->GetItemCount(c_item) <= 0) {
        if (auto* shop = WindowManager::Instance->Open<ItemBuyWindow>(WindowIds::item_buy_window))
            shop->SetItem(c_item);
        // This leaves before `Disarm`, so a booster armed earlier stays armed when the shop opens
        // for another.
        return;
    }
    Disarm();
    SelectCashItem = c_item;
    m_Block->SetActive(true);
    match.SetTouchState(TouchState::CashItemUse);
    // Kept apart from `SelectCashItemObject`, which a tap on another button has already
    // overwritten by the time `Disarm` lowers the old one.
    m_raisedButton = SelectCashItemObject;
    ShiftDepths(m_raisedButton, kRaise);
}

void UI_ThreeMatch::Disarm() {
    SelectCashItem = kNoBooster;
    m_Block->SetActive(false);
    MatchManager::Instance->SetTouchState(TouchState::Switching);
    // Emptying the pointer makes a second `Disarm` harmless, since a button is then never lowered
    // twice.
    ShiftDepths(std::exchange(m_raisedButton, nullptr), -kRaise);
}

void UI_ThreeMatch::ResumeTouches() {
    // No swap may start under a monster that is still in the air.
    const bool monsterHasTouches = m_jellyMonText->ActiveSelf() || JellyMon::JellyMon_Fly;
    MatchManager::Instance->SetTouchState(SelectCashItem != kNoBooster ? TouchState::CashItemUse
                                          : monsterHasTouches          ? TouchState::JellyMonDrop
                                                                       : TouchState::Switching);
}

// The text is also the sign that a monster waits for its target: `CashItemSelect` and
// `ResumeTouches` read whether it is active.
void UI_ThreeMatch::JellyMon_Select(bool selected) {
    m_Block->SetActive(selected);
    m_jellyMonText->SetActive(selected);
}

void UI_ThreeMatch::CashItemUse(Board* board) {
    const auto booster = static_cast<CashItem>(SelectCashItem);
    if (booster == CashItem::None) return;
    // Lightning needs a colour to strike. On a piece without one it stays armed and costs nothing.
    if (booster == CashItem::Lightning && board->PieceColor() == ColorType::None) return;

    MatchManager::Instance->FocusInit();
    MatchManager::Instance->HintInit();
    // The routine gets the booster as an argument, because `CashItemUseApply` resets
    // `SelectCashItem` while the scene still plays.
    StartRoutine(C0_CashItemUse(board, booster));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    PlayerAssetManager::Instance->SubItem(SelectCashItem, 1);
    CashItemUpdate(SelectCashItem);
    // Must come last, since the two calls above still need the number that it clears.
    Disarm();
}

Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem booster) {
    // The player may go on swapping during the scene, so the lightning notes its colour now.
    const ColorType touched = board->PieceColor();
    AbilityManager& abilities = *AbilityManager::Instance;
    switch (booster) {
        case CashItem::Hammer:
            co_await Co_BoosterScene(PF_Cash_Hammer, board);
            StartRoutine(abilities.Hammer(board, {}));
            break;
        case CashItem::Bomb:
            co_await Co_BoosterScene(PF_Cash_Bomb, board);
            StartRoutine(abilities.CrossBomb(board, {}));
            break;
        case CashItem::Lightning:
            co_await Co_BoosterScene(PF_Cash_Thunder, board);
            StartRoutine(abilities.ColorThunder(board, {}, touched));
            break;
        case CashItem::None: co_return;
    }
    // Counts the use once the ability has been started, without waiting for it to end.
    ++m_cashUseCnt[static_cast<std::size_t>(booster)];
}

Routine UI_ThreeMatch::Co_BoosterScene(const Template* scene, Board* board) {
    SceneObject& object = Take(scene);
    object.SetPosition(OverBoard(board->Object().Position()));
    Animation& animation = *object.Get<Animation>();
    animation.Play();
    while (animation.IsPlaying()) co_await NextFrame();
    ObjectPool::Instance->Restore(object);
}

void UI_ThreeMatch::CashItemInit() {
    for (int i = 0; i < kBoosterKinds; ++i) {
        // The cover comes first, because `CashItemUpdate` takes an active cover to mean that the
        // booster is locked.
        m_cashItemCovers[i]->SetActive(Progress().gameAsset.CashItemCover[i]);
        CashItemUpdate(i);
    }
}

void UI_ThreeMatch::TutorialCashItemInit(int index) {
    m_cashItemCovers[index]->SetActive(false);
    CashItemUpdate(index);
}

void UI_ThreeMatch::CashItemUpdate(int index) {
    const bool locked = m_cashItemCovers[index]->ActiveSelf();
    const int count = PlayerAssetManager::Instance->GetItemCount(index);
    UILabel& label = *m_cashItemLabels[index];
    SceneObject& plus = *m_cashItemPlus[index];

    label.Object().SetActive(!locked && count > 0);
    plus.SetActive(!locked && count <= 0);
    if (locked) return;
    if (count <= 0) return Pop(plus);
    // The number pops only when it changes: going from 3 to 2 pops, and a refresh that finds 2
    // again does not.
    if (const std::string text = std::to_string(count); label.GetText() != text) {
        label.SetText(text);
        Pop(label.Object());
    }
}

}  // namespace marzipan
