/*
 * Turns a constant table of panel kinds into templates and lists them in the panel manager. A row
 * names a builder, which adds the layer component, its picture and whatever else hangs on it;
 * `BuildLayer` then writes the row's type, score, rule flags and sprites over the result. A
 * builder has to go through `AddLayer`, or set `m_SpriteRender` itself, because `BuildLayer`
 * writes through that pointer as soon as the layer has sprites.
 */
#include "board/panels/bottle_cage_panel.h"
#include "board/panels/cake_panel.h"
#include "board/panels/conveyer_belt_panel.h"
#include "board/panels/defence_panels.h"
#include "board/panels/inert_panels.h"
#include "board/panels/jam_panel.h"
#include "board/panels/jewel_tree_panel.h"
#include "board/panels/marker_panels.h"
#include "board/panels/panel_manager.h"
#include "board/panels/ring_panel.h"
#include "board/panels/stele_panel.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "platform/tween/animator.h"
#include "scenes/board_masks.h"
#include "scenes/board_templates.h"
#include "scenes/color_sprites.h"
#include "scenes/effect_particles.h"
#include "ui/widgets/sprite_animations.h"

namespace marzipan {
namespace {

using enum PanelType;

/// The rule flags of `Panel`, in its order.
enum Rule : unsigned {
    // Separate bits, so that a row can join them with `|`. `BuildLayer` tests them one by one.
    kHoldsPiece = 1 << 0,
    kPieceFalls = 1 << 1,
    kPieceMatches = 1 << 2,
    kPieceSwaps = 1 << 3,
    kPieceBursts = 1 << 4,
    kTakesHits = 1 << 5,
    kBreaks = 1 << 6,
    kTakesSideHits = 1 << 7,
    kCountsForGoals = 1 << 8,
};

// The mixes that rows share; a row may add single bits to one. This one sets no flag at all.
constexpr unsigned kFixed = 0;
constexpr unsigned kOpen = kHoldsPiece | kPieceFalls | kPieceMatches | kPieceSwaps | kPieceBursts | kCountsForGoals;
// A piece on it plays as on an open cell, while the layer itself takes hits and breaks.
constexpr unsigned kFloor = kOpen | kTakesHits | kBreaks;
// Without `kHoldsPiece` and the other piece rules: the layer fills the cell itself, and hits from
// beside count too.
constexpr unsigned kBlock = kTakesHits | kTakesSideHits | kBreaks | kCountsForGoals;
// Its piece neither falls, matches, swaps nor bursts unless the row adds that bit, as Lolly_Cage
// does with `kPieceMatches`.
constexpr unsigned kCage = kHoldsPiece | kBreaks | kCountsForGoals;

// The rows of the table below read best beginning with their type and its builder. The order that would pack the
// fields tighter saves a few bytes in a constant table, which is not worth that.
// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding)
struct Kind {
    PanelType type;
    // Gets the type because one builder may serve several rows, and needs it to look up the depth
    // of the layer.
    Panel& (*addLayer)(SceneObject& object, PanelType type);
    unsigned rules;
    /// One sprite, a numbered series, or a sprite for each colour. Empty for a layer that shows nothing.
    std::string_view art;
    // Ends up in `DestoryScore`; a row that leaves it out scores 0.
    int score = 0;
};

/// A hair in front of the layer's picture.
constexpr float kOverlayDepth = -0.002f;
/// Behind the pieces, which take a touch first.
constexpr float kTouchDepth = 0.5f;
// From the middle of a cell to the corner where four cells meet, for a layer two cells wide and
// high.
constexpr Vector2 kMiddleOfFour{kHalfCell, -kHalfCell};

// Arrivals and belt arrows pass an empty name, since their animations set the frames.
SpriteRenderer& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Vector3 at) {
    return parent.AddChild(std::move(name), at).Add<SpriteRenderer>(FindSprite(sprite));
}

// Adds the component and a child that draws for it, and links the two. The renderer has no sprite
// yet; `BuildLayer` gives it one. Being a child, the picture can stand away from the middle of the
// object, as the jewel tree needs.
template <class T>
T& AddLayer(SceneObject& object, Vector2 pictureAt = Vector2(0)) {
    T& layer = object.Add<T>();
    layer.m_SpriteRender = &object.AddChild("Picture", pictureAt).Add<SpriteRenderer>();
    return layer;
}

// The type goes unused, but the parameter has to be there for the function to fit
// `Kind::addLayer`.
template <class T>
Panel& Plain(SceneObject& object, PanelType) {
    return AddLayer<T>(object);
}

/// A layer at which a booster can be aimed.
template <class T>
Panel& Target(SceneObject& object, PanelType type) {
    // Taking off the layer's own depth puts the colliders of all such layers level. For a layer
    // that stands at 0.2 the offset is 0.3, and 0.2 + 0.3 gives `kTouchDepth`, 0.5.
    object.Add<Collider>(Vector2(kCellPitch)).center.z = kTouchDepth - LayerDepth(type);
    return AddLayer<T>(object);
}

/// A layer that hides the pieces that pass or appear in its cell.
template <class T>
Panel& Masking(SceneObject& object, PanelType type) {
    AddCellMask(object, kAllPieces, LayerDepth(type));
    return AddLayer<T>(object);
}

Panel& Spawner(SceneObject& object, PanelType type) {
    // `Masking` returns the base type. The cast goes back to what it has just created, so the two
    // template arguments must stay the same.
    auto& spawner = static_cast<CreatorPanel&>(Masking<CreatorPanel>(object, type));
    spawner.sr_handle = &AddPicture(object, "Handle", "spawner_handle", {0.25f, 0.22f, kOverlayDepth});
    return spawner;
}

Panel& IceCreamSource(SceneObject& object, PanelType) {
    // The opposite sign puts the base a hair behind the layer's picture: 0.002 against 0.
    AddPicture(object, "Base", "ice_cream_source_base", {0, 0, -kOverlayDepth});
    return AddLayer<IceCreamCreatorPanel>(object);
}

ParticleSystem& AddTwinkles(SceneObject& object, const Particles::Look& look) {
    // A whole unit forward, where an overlay comes 0.002, so that the particles stay in front of
    // the layer's pictures.
    return object.AddChild("Twinkles", Vector3(0, 0, -1)).Add<ParticleSystem>(Particles::Twinkles(look));
}

Panel& MagicFloor(SceneObject& object, PanelType) {
    auto& floor = AddLayer<MagicColorPanel>(object);
    floor.Shine = &AddTwinkles(object, {.size = 0.9f, .seconds = 0.6f, .count = 8});
    return floor;
}

// A warp lies on an edge and is turned with the gravity, so its mask is simply below or above it.
template <class T>
Panel& Warp(SceneObject& object, PanelType type) {
    // Turns both the lift of the pieces that are masked and the place of the mask. A way in hides
    // pieces at +`kLift` with a mask half a cell down; a way out hides those at -`kLift` with one
    // half a cell up.
    const float side = type == Warp_In ? 1 : -1;
    AddCellMask(object, PiecesAt(side * WarpPanel::kLift), LayerDepth(type), {0, -side * kHalfCell});

    T& warp = AddLayer<T>(object);
    warp.Particle = &AddTwinkles(object, {.size = 0.3f, .seconds = 0.35f, .count = 5});
    // Replaces the shape that came with the twinkles by a thin strip, 0.5 by 0.08, along the edge
    // on which the warp lies.
    warp.Particle->settings.shape = ParticleSettings::Shape::Box;
    warp.Particle->settings.shapeSize = {0.5f, 0.08f};
    return warp;
}

Panel& FoodExit(SceneObject& object, PanelType) {
    auto& exit = AddLayer<FoodArvPanel>(object);
    exit.m_SpriteAnim = &AddPicture(object, "Arrival", "", {0, 0, kOverlayDepth}).Object().Add<UI2DSpriteAnimationEx>();
    exit.m_SpriteAnim->frames = SpriteFrames("food_exit");
    exit.m_SpriteAnim->framerate = 10;
    // The frames run through once for an arrival: at 10 a second, a series of 10 takes one second.
    exit.m_SpriteAnim->loop = false;
    return exit;
}

Animator& AddBeltArrows(SceneObject& belt, std::string_view art) {
    constexpr float kFrameSeconds = 1.f / 20;
    SpriteRenderer& arrows = AddPicture(belt, "Arrows", "", {0, 0, kOverlayDepth});
    // The frames are looked up now and kept by value, because the animator holds on to this
    // function after `AddBeltArrows` has returned. The arrows are captured by reference and must
    // live as long as the animator, which sits on the same object.
    const auto showFrames = [&arrows, frames = SpriteFrames(art)](Sequence& clip) {
        for (const Sprite* frame : frames) {
            // The wait follows the frame, so that the last one also gets its full time before the
            // loop starts again. Six frames make a loop of 0.3 seconds.
            clip.AppendCallback([&arrows, frame] { arrows.sprite = frame; }).AppendInterval(kFrameSeconds);
        }
    };
    auto& animator = arrows.Object().Add<Animator>();
    animator.AddState(ConveyerBeltPanel::kArrowState, {.build = showFrames, .loop = true});
    return animator;
}

Panel& Belt(SceneObject& object, PanelType) {
    auto& belt = AddLayer<ConveyerBeltPanel>(object);
    // The belt's row has no art, so this list survives `BuildLayer`, which picks its last sprite,
    // the corner, to begin with.
    belt.List_Sprite = {FindSprite("belt_straight"), FindSprite("belt_corner")};
    belt.m_moveAnimator1 = &AddBeltArrows(object, "belt_straight_arrows");
    belt.m_moveAnimator2 = &AddBeltArrows(object, "belt_corner_arrows");
    belt.m_Mask = &object.AddChild("Mask");
    AddCellMask(*belt.m_Mask, PiecesAt(0));
    belt.m_Particle = &object.AddChild("Portal");
    // The picture comes forward, to cover the line along which the mask cuts a piece.
    AddPicture(*belt.m_Particle, "Picture", "belt_portal", {0, 0, -0.5f});
    return belt;
}

Panel& JewelTree(SceneObject& object, PanelType) {
    // The tree belongs to one cell but spreads over four. The collider is therefore two pitches
    // wide, and it, the picture and the jewels are all shifted to the corner that the cells share.
    object.Add<Collider>(Vector2(2 * kCellPitch), kMiddleOfFour);
    auto& tree = AddLayer<JewelTreePanel>(object, kMiddleOfFour);
    // One renderer for each sprite of the series, in its order and all in the same place.
    for (const Sprite* jewel : SpriteFrames("jewel")) {
        tree.m_ListJewel.push_back(&object.AddChild("Jewel", kMiddleOfFour).Add<SpriteRenderer>(jewel));
    }
    return tree;
}

Panel& JamFloor(SceneObject& object, PanelType) {
    constexpr float kInset = 0.3f;
    // Each corner is a quarter turn on from the one before, in step with the angle below, so that
    // one sprite serves for all. Corner 2 stands at {0.3, -0.3} and is turned by -180 degrees.
    constexpr Vector2 kCorners[] = {{-kInset, kInset}, {kInset, kInset}, {kInset, -kInset}, {-kInset, -kInset}};
    auto& jam = AddLayer<JamPanel>(object);
    // `kCorners` must have an entry for each place in the list.
    for (std::size_t i = 0; i < jam.List_SpriteEdge.size(); ++i) {
        jam.List_SpriteEdge[i] = &AddPicture(object, "Corner", "jam_corner", {kCorners[i], kOverlayDepth});
        jam.List_SpriteEdge[i]->Object().SetLocalAngle(-90.f * i);
    }
    return jam;
}

// The order of the rows becomes that of `PanelManager::List_Panel`. A type has one row, because
// its name also names the template. Some rows mix rules of their own: JewelTree_A takes hits but
// lacks `kBreaks`, while Stele has `kBreaks` but lacks `kTakesHits`.
constexpr Kind kKinds[] = {
    {Default_Full, Plain<DefaultPanel>, kOpen, "tile"},
    {Default_Empty, Masking<EmptyPanel>, kFixed, ""},
    {Fixed_Block, Plain<FixedPanel>, kFixed, "fixed_block"},

    {Wafer_floor, Target<WaferPanel>, kFloor, "wafer", 100},
    {Stele_Hide, Target<SteleHidePanel>, kFloor, "stele_cover", 50},
    {Stele, Plain<StelePanel>, kOpen | kBreaks, "stele", 1000},
    {Jam, JamFloor, kOpen, "jam"},
    {MagicColor, MagicFloor, kOpen, "magic_color"},

    {Bread_Block, Target<BreadPanel>, kBlock, "bread", 50},
    {Cracker, Target<CrackerPanel>, kBlock, "cracker", 100},
    {IceCream_Block, Target<IceCreamPanel>, kBlock, "ice_cream", 50},
    {IceCream_Creator, IceCreamSource, kFixed, "ice_cream_source"},
    {S_Tree, Target<S_TreePanel>, kBlock, "tree", 50},
    {Cake_A, Target<CakePanel>, kBlock, "cake_a", 50},
    {Cake_B, Target<CakePanel>, kBlock, "cake_b", 50},
    {Cake_C, Target<CakePanel>, kBlock, "cake_c", 50},
    {Cake_D, Target<CakePanel>, kBlock, "cake_d", 50},
    {JewelTree_A, JewelTree, kTakesHits | kTakesSideHits, "jewel_tree"},
    {Ring, Target<RingPanel>, kBreaks | kCountsForGoals, "ring", 200},

    {Lolly_Cage, Target<LollyCagePanel>, kCage | kPieceMatches | kTakesHits, "lolly_cage", 50},
    {Ice_Cage, Target<IceCagePanel>, kCage | kTakesHits | kTakesSideHits, "ice_cage", 50},
    {Bottle_Cage, Target<BottleCagePanel>, kCage, "bottle", 100},

    {Creator_Empty, Masking<CreatorEmptyPanel>, kFixed, "spawner"},
    {Creator_Food, Spawner, kFixed, "spawner_food"},
    {Creator_Sprial, Spawner, kFixed, "spawner_spiral"},
    {Creator_TimeBomb, Spawner, kFixed, "spawner_time_bomb"},
    {Creator_Food_Sprial, Spawner, kFixed, "spawner_food_spiral"},
    {Creator_Food_TimeBomb, Spawner, kFixed, "spawner_food_time_bomb"},
    {Creator_Sprial_TimeBomb, Spawner, kFixed, "spawner_spiral_time_bomb"},
    {Creator_Key, Spawner, kFixed, "spawner_key"},
    {Creator_Key_Food, Spawner, kFixed, "spawner_key_food"},
    {Creator_Key_TimeBomb, Spawner, kFixed, "spawner_key_time_bomb"},

    {ConveyerBelt, Belt, kOpen, ""},
    {Warp_In, Warp<WarpInPanel>, kOpen, "warp_in"},
    {Warp_Out, Warp<WarpOutPanel>, kOpen, "warp_out"},
    {FoodArrive, FoodExit, kOpen, "food_exit"},
    {JellyBearStart, Plain<InertPanel>, kOpen, "bear_start"},
};

// Tries a sprite of exactly this name first, then a set of colours, recognised by its red member,
// and last a numbered series. A name that fits both a single sprite and a series thus gives the
// single one.
SpriteList SpritesOf(std::string_view art) {
    if (HasSprite(art)) return {FindSprite(art)};
    if (HasSprite(std::string(art) + "_red")) return InEveryColor({art});
    return SpriteFrames(art);
}

void BuildLayer(SceneObject& object, const Kind& kind) {
    // Has to come first, as all that follows is written into the layer that it returns.
    Panel& layer = kind.addLayer(object, kind.type);
    layer.m_PanelType = kind.type;
    layer.DestoryScore = kind.score;

    // For Bread_Block, a `kBlock` row, the five `Item` flags come out false, and `PanelBrust`,
    // `PanelDestroy`, `ArountBrust` and `TogetherMission` true.
    layer.ItemExist = kind.rules & kHoldsPiece;
    layer.ItemDrop = kind.rules & kPieceFalls;
    layer.ItemMatch = kind.rules & kPieceMatches;
    layer.ItemSwitch = kind.rules & kPieceSwaps;
    layer.ItemBrust = kind.rules & kPieceBursts;
    layer.PanelBrust = kind.rules & kTakesHits;
    layer.PanelDestroy = kind.rules & kBreaks;
    layer.ArountBrust = kind.rules & kTakesSideHits;
    layer.TogetherMission = kind.rules & kCountsForGoals;

    // Without this test an empty art would replace a list that the builder has filled itself.
    if (!kind.art.empty()) layer.List_Sprite = SpritesOf(kind.art);
    // A layer that is stronger than its pictures go shows the last one.
    if (!layer.List_Sprite.empty()) layer.m_SpriteRender->sprite = layer.List_Sprite.back();
}

}  // namespace

void BuildPanelManager(SceneObject& object) {
    auto& manager = object.Add<PanelManager>();
    for (const Kind& kind : kKinds) {
        // Holds a reference to the row, not a copy. That works because `kKinds` lives as long as
        // the program; a table local to this function would not do.
        const auto build = [&kind](SceneObject& layer) { BuildLayer(layer, kind); };
        manager.List_Panel.push_back({kind.type, Template::Register("Panel/" + std::string(NameOf(kind.type)), build)});
    }
}

}  // namespace marzipan
