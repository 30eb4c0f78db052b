// New pieces. A cell that heads its chain gets one when it lies on the stage's spawn lines; a cell under a spawn point
// gets one as if it headed the chain; one under a spawner gets what that spawner makes; a warp exit gets the piece of
// its entrance, which sinks away there while a copy comes out here. A new piece is the first of the cell's offers
// that is due: at the top of the field food and then the kinds of `kTopOffers`, under a spawner its one or two kinds.
// Food is due by the food goals' own rules (MissionManager::CreatFoodItem), every other kind when its ration in the
// spawn governor (items/item_manager_governor.cpp) grants one now. Failing all, it is a plain piece of a random
// colour. While a lesson has seed colours left, the top of the field makes plain pieces of those colours, in order,
// and nothing else.

#include <algorithm>
#include <span>

#include "board/board.h"
#include "board/items/item.h"
#include "board/items/item_manager.h"
#include "board/panels/marker_panels.h"
#include "engine/mission_manager.h"

namespace marzipan {
namespace {

using enum ItemType;

/// Stands for whichever food is due.
constexpr ItemType kFood = Misson_Food1;
constexpr GenItemOptions kFalling{.falling = true};

/// What the top of the field offers before a plain piece, in the order of asking.
constexpr std::array kTopOffers = {kFood, Spiral, Donut, TimeBomb, Mystery, Chameleon, Key};

struct Creator {
    PanelType type;
    bool Board::*flag;
    std::array<ItemType, 2> offers;
};

constexpr Creator kCreators[] = {
    {PanelType::Creator_Food, &Board::IsCreatorFood, {kFood, None}},
    {PanelType::Creator_Sprial, &Board::IsCreatorSprial, {Spiral, None}},
    {PanelType::Creator_TimeBomb, &Board::IsCreatorTimeBomb, {TimeBomb, None}},
    {PanelType::Creator_Food_Sprial, &Board::IsCreatorFoodSprial, {kFood, Spiral}},
    {PanelType::Creator_Food_TimeBomb, &Board::IsCreatorFoodTimeBomb, {kFood, TimeBomb}},
    {PanelType::Creator_Sprial_TimeBomb, &Board::IsCreatorSprialTimeBomb, {Spiral, TimeBomb}},
    {PanelType::Creator_Key, &Board::IsCreatorKey, {Key, None}},
    {PanelType::Creator_Key_Food, &Board::IsCreatorKeyFood, {Key, kFood}},
    {PanelType::Creator_Key_TimeBomb, &Board::IsCreatorKeyTimeBomb, {Key, TimeBomb}},
};

bool IsDue(ItemType kind, Board* cell, bool atTop) {
    ItemManager& governor = *ItemManager::Instance;
    switch (kind) {
        case Spiral: return governor.IsCreateSpiral(cell, atTop);
        case Donut: return governor.IsCreateDonut(cell);
        case TimeBomb: return governor.IsCreateTimeBomb(cell, atTop);
        case Mystery: return governor.IsCreateMystery(cell);
        case Chameleon: return governor.IsCreateChameleon(cell);
        case Key: return governor.IsCreateKey(cell, atTop);
        default: return false;
    }
}

/// Puts the first of the offers that is due into the cell, or else a plain piece.
void Spawn(Board* cell, std::span<const ItemType> offers, bool atTop) {
    for (ItemType kind : offers) {
        if (kind == kFood && MissionManager::Instance->CreatFoodItem(cell, atTop)) return;
        if (IsDue(kind, cell, atTop)) {
            cell->GenItem(kind, kind == Spiral || kind == Donut ? ColorType::None : ColorType::Rnd, kFalling);
            return;
        }
    }
    cell->GenItem(Normal, ColorType::Rnd, kFalling);
}

}  // namespace

void Board::ClearCreatorFlags() {
    IsCreatorEmpty = false;
    for (const Creator& creator : kCreators) this->*creator.flag = false;
}

void Board::MarkCreator(PanelType type) {
    IsCreatorEmpty |= type == PanelType::Creator_Empty;
    for (const Creator& creator : kCreators) this->*creator.flag |= type == creator.type;
}

ColorType Board::TakeSeedColor() {
    ColorType color = ColorType::Rnd;
    if (!ListSeed.empty()) {
        color = ListSeed.front();
        ListSeed.erase(ListSeed.begin());
    }
    IsTutorialSeed = !ListSeed.empty();
    return color;
}

bool Board::TopSpawnItem() {
    if (!m_stage->IsOnSpawnLine(m_stage->defaultSpawnLine, m_stage->defaultSpawnLineY, X, Y)) return false;

    if (IsTutorialSeed) {
        GenItem(Normal, TakeSeedColor(), kFalling);
    } else {
        Spawn(this, kTopOffers, true);
    }
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem(Board* top) {
    if (IsWarpOutBoard) {
        if (!top->IsNowItemDrop()) return false;
        m_warpOutPanel->PlayEffect();
        top->m_warpInPanel->PlayEffect();
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top->IsCreatorEmpty) return TopSpawnItem();

    const auto creator = std::ranges::find_if(kCreators, [top](const Creator& kind) { return top->*kind.flag; });
    if (creator == std::end(kCreators)) return false;
    Spawn(this, creator->offers, false);
    top->GetPanel(creator->type)->AddAction();
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem_Side(Board* side) {
    return side && side->IsCreatorEmpty && TopSpawnItem();
}

void Board::WarpOutItemCreate(Board* top) {
    Item* entering = top->m_item;
    Item* item = GenItem(entering->m_ItemType, entering->m_Color);
    item->Copy(entering);
    item->m_ItemDrop.Copy(entering->m_ItemDrop);
    item->m_WarpPassCount = entering->m_WarpPassCount + 1;
    item->Object().SetPosition(GetBoardPos() - GetWarpDropVector(WarpPanel::kLift));

    IsDropAnim = true;
    const Action arrived = [this, item] {
        IsDropAnim = false;
        IsMatchingCheck = true;
        item->Object().SetPosition(GetBoardPos());
    };
    item->StartRoutine(
        item->DropAnim(GetBoardPos() - Vector3(0, 0, WarpPanel::kLift), false, false, this, arrived, DropDir()));
}

// The piece travels the entrance's way, so that is the direction in which its arrival is judged.
void Board::WarpInItemDestroy(Board* top) {
    Item* item = std::exchange(top->m_item, nullptr);
    item->Object().SetPosition(top->GetBoardPos() + Vector3(0, 0, WarpPanel::kLift));
    const Vector3 beyond = top->GetBoardPos() + top->GetWarpDropVector(WarpPanel::kLift);
    item->StartRoutine(item->DropAnim(
        beyond, false, false, nullptr, [item] { item->Destroy(); }, top->DropDir()));
}

}  // namespace marzipan
