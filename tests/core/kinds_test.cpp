// A new kind of layer or piece has to reach many places, which docs/architecture.md lists under "Adding a kind". These
// tests hold every kind to the places that a test can see, so that one left out fails here by its name. The editor's
// palette is held to it in tests/editor/editing_test.cpp, the goals in tests/engine/goal_kinds_test.cpp, and their
// pictures in tests/ui/stage_display_test.cpp.

#include "core/data/kinds.h"

#include <algorithm>
#include <set>

#include "board/items/item.h"
#include "board/items/item_manager.h"
#include "board/panels/panel_manager.h"
#include "core/data/stage_validation.h"
#include "platform/render/sprite.h"
#include "support/random_stage.h"
#include "support/stage_fixture.h"

namespace marzipan {
namespace {

using enum PanelType;
using testing::AllOf;
using testing::HasSubstr;

/// What a layer keeps as its defence, and so what validation holds it to.
enum class Defence {
    Free,    // nothing that validation bounds: the look of a tile, or nothing at all
    Hits,    // the hits that it takes, at least one
    Keys,    // the keys that open it, at least one
    Colour,  // its colour, from 1 to 7, the last for a random one
    Shape,   // a stele's shape, from 1 to 5
};

struct LayerKind {
    PanelType type;
    Defence defence;
};

/// Every kind of layer. A kind that is missing here fails every test below until its row says what it keeps.
constexpr LayerKind kLayers[] = {
    {Default_Empty, Defence::Free},
    {Default_Full, Defence::Free},
    {Creator_Empty, Defence::Free},
    {Stele, Defence::Shape},
    {Stele_Hide, Defence::Hits},
    {Wafer_floor, Defence::Hits},
    {Jam, Defence::Free},
    {JewelTree_A, Defence::Hits},
    {JewelTree_B, Defence::Hits},
    {JewelTree_C, Defence::Hits},
    {JewelTree_D, Defence::Hits},
    {Ring, Defence::Colour},
    {MagicColor, Defence::Free},
    {S_Tree, Defence::Hits},
    {Cracker, Defence::Colour},
    {Cake_A, Defence::Hits},
    {Cake_B, Defence::Hits},
    {Cake_C, Defence::Hits},
    {Cake_D, Defence::Hits},
    {ConveyerBelt, Defence::Free},
    {IceCream_Block, Defence::Hits},
    {IceCream_Creator, Defence::Free},
    {Bread_Block, Defence::Hits},
    {Fixed_Block, Defence::Free},
    {Lolly_Cage, Defence::Hits},
    {Ice_Cage, Defence::Hits},
    {Bottle_Cage, Defence::Keys},
    {Creator_Food, Defence::Free},
    {Creator_Sprial, Defence::Free},
    {Creator_TimeBomb, Defence::Free},
    {Creator_Food_Sprial, Defence::Free},
    {Creator_Food_TimeBomb, Defence::Free},
    {Creator_Sprial_TimeBomb, Defence::Free},
    {Creator_Key, Defence::Free},
    {Creator_Key_Food, Defence::Free},
    {Creator_Key_TimeBomb, Defence::Free},
    {Warp_In, Defence::Free},
    {Warp_Out, Defence::Free},
    {FoodArrive, Defence::Free},
    {JellyBearStart, Defence::Free},
};

/// Null for a kind without a row, which the caller reports.
const LayerKind* RowOf(PanelType type) {
    const auto* row = std::ranges::find(kLayers, type, &LayerKind::type);
    return row == std::end(kLayers) ? nullptr : row;
}

/// Drawn and hit through the layer of the top left quarter, so they have no template of their own.
bool SharesTheFirstQuartersLayer(PanelType type) {
    return IsJewelTree(type) && type != JewelTree_A;
}

/// No piece has these: one marks the end of the special kinds, the other an empty cell.
bool IsMarker(ItemType type) {
    return type == ItemType::None || type == ItemType::CondItem_Last;
}

/// The top left cell of whatever `Lay` lays, and how validation names it.
constexpr CellPosition kAt{3, 3};
constexpr std::string_view kFaultAt = "panels, cell 30 ";

CellPosition Beside(CellPosition cell, int right, int down) {
    return {cell.x + right, cell.y + down};
}

/// Lays the kind as the editor would, with whatever it cannot stand without: a block of four whole, each part of a
/// stele of a known shape, both ends of a belt, and both ends of a warp.
TestStage Lay(PanelType type, int defence) {
    TestStage stage;
    if (IsCake(type) || IsJewelTree(type)) {
        const int first = static_cast<int>(IsCake(type) ? Cake_A : JewelTree_A);
        for (int quarter = 0; quarter < 4; ++quarter) {
            stage.Layer(Beside(kAt, quarter % 2, quarter / 2), static_cast<PanelType>(first + quarter), defence);
        }
    } else if (type == Stele) {
        const SteleSize size = SizeOfStele(defence).value_or(SteleSize{1, 1});
        for (int y = 0; y < size.rows; ++y) {
            for (int x = 0; x < size.columns; ++x) {
                stage.Layer(Beside(kAt, x, y), Stele, defence, TestStage::IndexOf(kAt));
            }
        }
    } else if (type == ConveyerBelt) {
        using enum ConveyerBeltDir;
        stage.Belt(kAt, {ConveyerBeltType::Start, Left, Right, 1});
        stage.Belt(Beside(kAt, 1, 0), {ConveyerBeltType::End, Left, Right, 1});
    } else if (type == Warp_In || type == Warp_Out) {
        // The exit below the entrance, or the falls would run in a circle.
        stage.Layer(kAt, Warp_In, defence, 1).Layer(Beside(kAt, 0, 2), Warp_Out, defence, 1);
    } else {
        stage.Layer(kAt, type, defence);
    }
    return stage;
}

std::string Faults(const Stage& stage) {
    std::string all;
    for (const StageFault& fault : ValidateStage(stage)) all += fault.ToString() + "; ";
    return all;
}

/// The defences that validation must let pass, and those that it must refuse.
struct Bounds {
    std::vector<int> valid, refused;
};

Bounds BoundsOf(Defence defence) {
    switch (defence) {
        case Defence::Free: return {{-1, 0, 1}, {}};
        case Defence::Hits:
        case Defence::Keys: return {{1, 2, kMostLayerHits}, {-1, 0}};
        case Defence::Colour: return {{1, 2, 3, 4, 5, 6, 7}, {-1, 0, 8}};
        case Defence::Shape: return {{1, 2, 3, 4, 5}, {-1, 0, 6}};
    }
    return {};
}

TEST(Kinds, ValidationHoldsEveryLayerToWhatItsDefenceMeans) {
    for (const PanelType type : MembersOf<PanelType>()) {
        SCOPED_TRACE(NameOf(type));
        const LayerKind* row = RowOf(type);
        if (!row) {
            ADD_FAILURE() << "says nothing of its defence";
            continue;
        }
        const auto [valid, refused] = BoundsOf(row->defence);
        for (const int defence : valid) EXPECT_EQ(Faults(Lay(type, defence)), "") << "defence " << defence;
        for (const int defence : refused) {
            EXPECT_THAT(Faults(Lay(type, defence)), AllOf(HasSubstr(kFaultAt), HasSubstr("defence")))
                << "defence " << defence << " passes";
        }
    }
}

TEST(Kinds, EveryLayerAndPieceTurnsUpInTheRandomStagesThatThePlayTestsPlay) {
    std::set<PanelType> layers;
    std::set<ItemType> pieces;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Stage stage = RandomStage(seed);
        for (const Pannels& cell : stage.panels) {
            for (const PanelData& layer : cell.listinfo) layers.insert(layer.paneltype);
        }
        pieces.insert(stage.items.begin(), stage.items.end());
    }
    for (const PanelType type : MembersOf<PanelType>()) EXPECT_TRUE(layers.contains(type)) << NameOf(type);
    for (const ItemType type : MembersOf<ItemType>()) {
        // The bonus time turns the moves left into bonus pieces; no stage lays them out.
        const bool onlyInBonusTime = type == ItemType::BonusCross || type == ItemType::BonusBomb;
        if (IsMarker(type) || onlyInBonusTime) continue;
        EXPECT_TRUE(pieces.contains(type)) << NameOf(type);
    }
}

class KindsInPlay : public StageFixture {
protected:
    KindsInPlay() { Start(TestStage()); }
};

TEST_F(KindsInPlay, EveryLayerHasATemplateThatShowsIt) {
    for (const PanelType type : MembersOf<PanelType>()) {
        SCOPED_TRACE(NameOf(type));
        EXPECT_TRUE(RowOf(type)) << "is not listed in this test";
        if (SharesTheFirstQuartersLayer(type)) continue;
        const Panel* layer = PanelManager::Instance->GetPanelInfo(type);
        if (!layer) {
            ADD_FAILURE() << "has no template";
            continue;
        }
        EXPECT_EQ(layer->m_PanelType, type);
        // A gap is the one layer that shows nothing.
        if (type != Default_Empty) EXPECT_THAT(layer->List_Sprite, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(layer->List_Sprite, testing::Each(testing::NotNull()));
    }
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());
}

TEST_F(KindsInPlay, EveryPieceHasATemplateThatShowsIt) {
    for (const ItemType type : MembersOf<ItemType>()) {
        if (IsMarker(type)) continue;
        SCOPED_TRACE(NameOf(type));
        const auto& kinds = ItemManager::Instance->List_Item;
        const auto kind = std::ranges::find(kinds, type, &ItemObj::m_ItemType);
        if (kind == kinds.end()) {
            ADD_FAILURE() << "has no template";
            continue;
        }
        const Item& piece = *kind->m_ItemObj->Prototype().Get<Item>();
        EXPECT_THAT(piece.List_KindSprite, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(piece.List_KindSprite, testing::Each(testing::NotNull()));
    }
    EXPECT_THAT(MissingSprites(), testing::IsEmpty());
}

}  // namespace
}  // namespace marzipan
