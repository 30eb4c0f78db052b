/*
 * Replaces a mystery piece with a randomly drawn outcome: a piece, a layer, or both. `DrawOutcome`
 * picks an entry of `kOutcomes` by the weights for the stage's setting, and `MysteryChange` puts
 * it into the cell. Weights and outcomes share one index, so their order has to agree.
 */
#include <optional>

#include "board/board.h"
#include "board/items/item_manager.h"
#include "board/piece_draws.h"
#include "core/data/piece_tables.h"
#include "core/data/stage.h"

namespace marzipan {
namespace {

using enum ItemType;

struct Outcome {
    ItemType piece;
    std::optional<PanelType> layer = std::nullopt;
    int defence = 1;
};

/// Stands for a row or a column piece, with equal chance.
constexpr ItemType kEitherLine = Line_Y;
constexpr PanelType kIce = PanelType::Ice_Cage;
constexpr PanelType kBread = PanelType::Bread_Block;

/// By `MysteryItemType`.
// clang-format off
constexpr Outcome kOutcomes[] = {
    {Normal}, {kEitherLine}, {Bomb}, {Line_X}, {Rainbow},
    {Normal, kIce}, {kEitherLine, kIce}, {Bomb, kIce}, {Line_X, kIce}, {Rainbow, kIce},
    {None, kBread, 1}, {None, kBread, 2}, {None, kBread, 3}, {None, kBread, 4}, {None, kBread, 5},
    {None, PanelType::IceCream_Block}, {JellyBear}, {Spiral}, {TimeBomb},
    {Normal, PanelType::Lolly_Cage}, {Chameleon}, {Butterfly},
};
// clang-format on
static_assert(std::size(kOutcomes) == MysteryData::kColumns);

// A belt carries pieces but no layers, so outcomes with a layer are left out there.
const Outcome& DrawOutcome(MysterySettingType setting, bool onBelt) {
    const MysteryData& table = *ItemManager::Instance->m_MysteryData;
    const int row = static_cast<int>(setting);
    auto weights = table.List_Prob[row];
    for (std::size_t i = 0; onBelt && i < weights.size(); ++i) {
        if (!MysteryData::IsOnlyItem(static_cast<MysteryItemType>(i))) weights[i] = 0;
    }
    // Excluded weights become zero instead of being removed, which keeps the indexes valid, and
    // the total has to match what remains. With weights 5, 3 and 2, leaving out the second calls
    // for a total of 7, not 10.
    return kOutcomes[DrawWeighted(weights, onBelt ? table.totalonlyItem[row] : table.total[row])];
}

}  // namespace

void Board::MysteryChange(ColorType color) {
    const Outcome& outcome = DrawOutcome(m_stage->Mystery_SettingType, IsConveyerBeltBoard);
    // `Rainbow` and `Spiral` are made without a colour; other pieces take over the one passed in.
    switch (outcome.piece) {
        case None: ItemDestroy(); break;
        case kEitherLine: GenItem(DrawLineKind(), color); break;
        case Rainbow:
        case Spiral: GenItem(outcome.piece, ColorType::None); break;
        default: GenItem(outcome.piece, color);
    }
    if (outcome.layer) GenPanel(*outcome.layer, outcome.defence);
}

}  // namespace marzipan
