#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/data/enums.h"

// The families among the kinds of piece, layer and goal. Each family has consecutive numbers.

namespace marzipan {

/// Where a colour stands in the lists of sprites and tints.
constexpr int ColorIndex(ColorType color) {
    return static_cast<int>(color) - static_cast<int>(ColorType::RED);
}

/// The pieces that a matched shape earns.
constexpr bool IsSpecial(ItemType type) {
    return type > ItemType::Normal && type < ItemType::CondItem_Last;
}

constexpr bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

constexpr bool IsFood(MissionKind kind) {
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

/// The six dishes are in the same order as pieces and as goals.
inline constexpr int kFoodOffset =
    static_cast<int>(ItemType::Misson_Food1) - static_cast<int>(MissionKind::StrawberryCake);

constexpr MissionKind GoalOfFood(ItemType food) {
    return static_cast<MissionKind>(static_cast<int>(food) - kFoodOffset);
}

constexpr ItemType FoodOfGoal(MissionKind goal) {
    return static_cast<ItemType>(static_cast<int>(goal) + kFoodOffset);
}

constexpr bool IsCake(PanelType type) {
    return type >= PanelType::Cake_A && type <= PanelType::Cake_D;
}

constexpr bool IsJewelTree(PanelType type) {
    return type >= PanelType::JewelTree_A && type <= PanelType::JewelTree_D;
}

/// Crackers and rings keep a colour as their defence, not a count of hits: a cracker breaks beside a match of its
/// colour, and a ring draws in pieces of it.
constexpr bool IsColoredLayer(PanelType type) {
    return type == PanelType::Cracker || type == PanelType::Ring;
}

/// The spawners of food, spirals, time bombs and keys, but not the plain spawn point.
constexpr bool IsSpawner(PanelType type) {
    return type >= PanelType::Creator_Key_TimeBomb && type <= PanelType::Creator_Food;
}

/// The most hits that a layer takes, whatever defence the stage gives it; far beyond any stage drawn by hand. A piece
/// that matches but does not burst, as one in a lolly cage, asks for a check again after every hit on its layer, so
/// its group is hit again and again until the layer is gone, and a layer of millions of hits would hold the turn.
inline constexpr int kMostLayerHits = 99;

/// The kinds that react to a hit and that the cell hits only while their defence is 1 or more. One that starts with
/// less could never be hit: it would stay for good, hold back its goal, and a piece in such a lolly cage would match
/// with every piece of its colour that lands beside it without ever bursting. The cracker reacts to hits too, but its
/// defence is its colour.
constexpr bool TakesHits(PanelType type) {
    using enum PanelType;
    switch (type) {
        case Bread_Block:
        case Ice_Cage:
        case Lolly_Cage:
        case IceCream_Block:
        case Wafer_floor:
        case S_Tree:
        case Stele_Hide: return true;
        default: return IsCake(type) || IsJewelTree(type);
    }
}

/// The hits that a layer takes, or the keys that open a bottle, for the defence that the stage gives it. Validation
/// refuses less than one for the kinds above and for the bottle, but a stage may reach the game some other way.
constexpr int LayerHits(int defence) {
    return std::clamp(defence, 1, kMostLayerHits);
}

struct SteleSize {
    int columns, rows;
};

/// By the shape code that a stele keeps as its defence; nothing for an unknown one.
constexpr std::optional<SteleSize> SizeOfStele(int shape) {
    constexpr SteleSize kSizes[] = {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
    if (shape < 1 || shape > std::ssize(kSizes)) return std::nullopt;
    return kSizes[shape - 1];
}

}  // namespace marzipan
