/*
 * Looks for the first inconsistency on the running game's board and describes it in words.
 * FindBoardFault goes from the narrow to the wide: the state of single cells, then the pictures of
 * their pieces, then pieces that no cell holds, and last the game's live counters against a
 * recount. It stops at the first fault, so a later check runs only when the earlier ones found
 * nothing. The board is reached through MatchManager::Instance, which must exist by then.
 */
#include "playtest/board_check.h"

#include <algorithm>
#include <cstddef>

#include <fmt/core.h>

#include "board/items/collectable_items.h"
#include "board/items/creature_items.h"
#include "board/items/normal_item.h"
#include "board/items/time_bomb_item.h"
#include "board/panels/defence_panels.h"
#include "board/panels/inert_panels.h"
#include "engine/match_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "scenes/color_sprites.h"

namespace marzipan {
namespace {

constexpr float kCenterTolerance = 0.01f;
/// A hinted piece leans towards its neighbour.
constexpr float kHintReach = 0.15f;

const char* CellFault(const MatchManager& match, const Board& cell) {
    // Unfinished work is reported first, because a piece that is still moving would also fail the
    // test of its place.
    if (cell.IsItemBrusting) return "is still bursting";
    if (cell.IsPanelBrusting || cell.PanelBrustingCount != 0) return "is still being hit";
    if (cell.IsDropAnim) return "is still falling";
    if (cell.m_NextItemType != ItemType::None) return "still owes a piece";
    const Item* piece = cell.m_item;
    // An empty cell is no fault. The tests below rely on there being a piece.
    if (!piece) return nullptr;
    if (!piece->Object().ActiveInHierarchy() || !piece->IsVisible()) return "holds an invisible piece";
    // Cell and piece point at each other, and both links must agree. A piece held by two cells is
    // caught at one of them at least.
    if (piece->m_Board != &cell) return "holds a piece that belongs to another cell";
    const float offset = Length(Vector2(piece->Object().Position() - cell.GetBoardPos()));
    // A piece 0.1 off its centre passes while it is hinted and is a fault otherwise. Only x and y
    // are measured, not depth.
    const float tolerance = match.HintContainsItem(piece) ? kHintReach : kCenterTolerance;
    return offset > tolerance ? "has its piece off its centre" : nullptr;
}

std::string LoosePieceFault(const MatchManager& match) {
    // Every piece in use takes touches, and that list is far shorter than the tree.
    for (const Collider* collider : Input::Current().Colliders()) {
        const Item* piece = collider->Object().GetLayer() == Layer::World ? collider->Object().Get<Item>() : nullptr;
        // A piece is loose if no cell's m_item points at it, whatever its own m_Board says.
        if (piece && std::ranges::find(match.m_ListBoard, piece, &Board::m_item) == match.m_ListBoard.end()) {
            return fmt::format("a loose {} piece is left over", NameOf(piece->m_ItemType));
        }
    }
    return {};
}

struct LiveCount {
    const char* name;
    int counted;
    /// How many a cell holds.
    std::ptrdiff_t (*countIn)(const Board&);
};

template <class Kind>
LiveCount Pieces(const char* name) {
    // The counter is copied when the entry is made, so the list has to be built anew for each
    // check. An empty cell counts as 0, since dynamic_cast of null gives null.
    return {name, Kind::m_Count,
            [](const Board& cell) -> std::ptrdiff_t { return dynamic_cast<Kind*>(cell.m_item) != nullptr; }};
}

/// A stack may hold several layers of one kind, and each of them counts.
template <class Kind>
LiveCount Layers(const char* name) {
    return {name, Kind::m_Count, [](const Board& cell) {
                return std::ranges::count_if(cell.m_listPanel,
                                             [](const Panel* layer) { return dynamic_cast<const Kind*>(layer); });
            }};
}

std::string LiveCountFault(const MatchManager& match) {
    for (const LiveCount& live :
         {Pieces<MysteryItem>("mysteries"), Pieces<SpiralItem>("spirals"), Pieces<DonutItem>("donuts"),
          Pieces<KeyItem>("keys"), Pieces<FoodItem>("foods"), Pieces<TimeBombItem>("time bombs"),
          Pieces<ChameleonItem>("chameleons"), Pieces<JellyBearItem>("bears"), Layers<IceCreamPanel>("ice creams"),
          Layers<IceCreamCreatorPanel>("ice-cream sources")}) {
        std::ptrdiff_t present = 0;
        for (const Board* cell : match.m_ListBoard) present += live.countIn(*cell);
        // A difference either way is a fault: with 3 keys counted, both 2 and 4 on the board are
        // reported.
        if (present != live.counted) {
            return fmt::format("{} {} are counted, but {} are on the board", live.counted, live.name, present);
        }
    }
    return {};
}

}  // namespace

bool IsDrawnInItsColor(const Item& piece) {
    // A kind with one picture for all looks the same in any colour that a stage gives it.
    if (piece.m_Color == ColorType::None || piece.List_KindSprite.size() < kColorNames.size()) return true;
    const Sprite* drawn = piece.m_SpriteRender->sprite;
    // The underscore makes the colour a whole word at the end: for a colour named red, piece_red
    // passes and piece_blue does not. A piece with coloured art but no sprite fails.
    return drawn && drawn->name.ends_with("_" + std::string(kColorNames.at(ColorIndex(piece.m_Color))));
}

std::string FindBoardFault() {
    const MatchManager& match = *MatchManager::Instance;
    for (const Board* cell : match.m_ListBoard) {
        if (const char* fault = CellFault(match, *cell)) return fmt::format("cell {} {} {}", cell->X, cell->Y, fault);
    }
    // A second pass, so that a fault in the state of any cell is reported before a wrong picture
    // in an earlier one.
    for (const Board* cell : match.m_ListBoard) {
        const Item* piece = cell->m_item;
        if (piece && !IsDrawnInItsColor(*piece)) {
            const Sprite* drawn = piece->m_SpriteRender->sprite;
            return fmt::format("cell {} {} holds a {} piece drawn as {}", cell->X, cell->Y, NameOf(piece->m_Color),
                               drawn ? drawn->name : "nothing");
        }
    }
    const std::string loose = LoosePieceFault(match);
    return loose.empty() ? LiveCountFault(match) : loose;
}

}  // namespace marzipan
