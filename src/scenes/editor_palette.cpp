/*
 * Builds the editor's palette: headed sections of buttons, each with a hidden list of the things
 * it offers. The section functions describe the content as plain data, in which an `Entry` holds a
 * function that will add the right `Comp` to an object. `BuildEditorPalette` first works out where
 * each group goes, then builds the buttons in reverse. `AddGroup` makes a button and its list, and
 * `AddEntry` runs the stored function and ties the new `Comp` to its picture.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/data/kinds.h"
#include "editor/comp_manager.h"
#include "scenes/color_sprites.h"
#include "scenes/editor_parts.h"
#include "scenes/editor_scene.h"

namespace marzipan {
namespace {

// 5 / 2 rounds down to 2, so columns 0 to 4 lie at -2 to 2 pitches from the panel's middle.
constexpr int kColumns = 5, kMiddleColumn = kColumns / 2;
constexpr float kPitch = 61, kButtonSide = 58, kIconSide = 44;
constexpr float kHeadingHeight = 34;
// The number that `InAllColors` passes for the random colour; the six colours get 1 to 6.
constexpr int kAnyColor = static_cast<int>(ColorType::Rnd);
/// The colour in which things of a random colour are shown, under their mark.
constexpr std::string_view kStandInColor = "orange";

// A recipe, not yet an object: `add` runs when the list is built.
struct Entry {
    std::function<Comp&(SceneObject&)> add;
    std::string sprite;
    bool anyColor = false;
};

struct Group {
    std::string name;
    std::vector<Entry> entries;
    /// Its entries are of different kinds, and the list names them.
    bool captioned = false;
};

// The heading is a view and is not copied, so it must refer to text that outlives the section,
// such as a literal.
struct Section {
    std::string_view heading;
    std::vector<Group> groups;
};

template <class T, class... Args>
Entry MakeEntry(std::string_view sprite, Args... args) {
    // The arguments are captured by value because the function runs long after this call has
    // returned. The sprite's name is copied for the same reason: some callers pass a string that
    // they have just formatted.
    return {[=](SceneObject& object) -> Comp& { return object.Add<T>(args...); }, std::string(sprite)};
}

Entry LayerEntry(PanelType type, std::string_view sprite, int defence = PanelComp::kNoDefence) {
    return MakeEntry<PanelComp>(sprite, type, defence);
}

/// The random colour first, then the six. `make` takes a sprite and a colour's number.
std::vector<Entry> InAllColors(std::string_view art, auto make) {
    // For "ring" this gives "ring_orange" with the random number, then "ring_red" with 1,
    // "ring_yellow" with 2 and so on to "ring_orange" with 6. The numbers are right only as long
    // as `kColorNames` keeps the order of `ColorType`.
    std::vector<Entry> entries{make(fmt::format("{}_{}", art, kStandInColor), kAnyColor)};
    // Sets the entry apart from the last one, which has the same picture.
    entries.front().anyColor = true;
    for (int color = 1; const std::string_view name : kColorNames) {
        entries.push_back(make(fmt::format("{}_{}", art, name), color++));
    }
    return entries;
}

// The colour's number becomes the piece's `ColorType`.
Group Pieces(ItemType type, std::string_view art) {
    return {std::string(NameOf(type)), InAllColors(art, [type](const std::string& sprite, int color) {
                return MakeEntry<ItemComp>(sprite, type, static_cast<ColorType>(color));
            })};
}

Group PlainPieces() {
    Group group = Pieces(ItemType::Normal, "piece");
    // The random piece has a picture of its own. The new entry also drops the `anyColor` flag, so
    // no mark lies over it.
    group.entries.front() = MakeEntry<ItemComp>("editor_piece", ItemType::Normal, ColorType::Rnd);
    return group;
}

Group Colorless(ItemType type, std::string_view sprite) {
    return {std::string(NameOf(type)), {MakeEntry<ItemComp>(sprite, type, ColorType::None)}};
}

Group Food() {
    Group group{"Food"};
    // The types are counted up from the first food, one for each picture, so the enum must list
    // the foods without a gap and in the order of the frames.
    for (int type = static_cast<int>(ItemType::Misson_Food1); const Sprite* sprite : SpriteFrames("food")) {
        group.entries.push_back(MakeEntry<ItemComp>(sprite->name, static_cast<ItemType>(type++), ColorType::None));
    }
    return group;
}

Group Single(PanelType type, std::string_view sprite) {
    return {std::string(NameOf(type)), {LayerEntry(type, sprite)}};
}

/// One entry for each defence: for each numbered picture, or, where the defence is a colour, for each colour.
Group Layers(PanelType type, std::string_view art) {
    // The colour's number is stored as the defence here, so the entry for the random colour has
    // `kAnyColor` as its defence.
    if (IsColoredLayer(type)) {
        return {std::string(NameOf(type)), InAllColors(art, [type](const std::string& sprite, int color) {
                    return LayerEntry(type, sprite, color);
                })};
    }
    Group group{std::string(NameOf(type))};
    // The first picture stands for defence 1, whatever number its own name carries.
    for (int defence = 1; const Sprite* sprite : SpriteFrames(art)) {
        group.entries.push_back(LayerEntry(type, sprite->name, defence++));
    }
    return group;
}

Group Cakes() {
    Group group{.name = "Cake", .captioned = true};
    for (const int defence : {3, 2}) {
        // The type starts again at `Cake_A` for each defence. That makes eight entries, from
        // "cake_a_3" to "cake_d_3" and then from "cake_a_2" to "cake_d_2", and needs the four cake
        // types to follow one another in the enum.
        for (int type = static_cast<int>(PanelType::Cake_A); const char quarter : {'a', 'b', 'c', 'd'}) {
            group.entries.push_back(
                LayerEntry(static_cast<PanelType>(type++), fmt::format("cake_{}_{}", quarter, defence), defence));
        }
    }
    return group;
}

// The order of the groups here is their order on the panel, row by row.
Section PieceSection() {
    using enum ItemType;
    return {"Pieces",
            {PlainPieces(), Pieces(Line_X, "line_x"), Pieces(Line_Y, "line_y"), Pieces(Line_C, "line_c"),
             Pieces(Bomb, "bomb"), Pieces(Butterfly, "butterfly_0"), Colorless(Rainbow, "rainbow"),
             Pieces(BonusCross, "bonus_cross"), Pieces(BonusBomb, "bonus_bomb"), Food(), Colorless(Donut, "donut"),
             Colorless(Spiral, "spiral"), Pieces(TimeBomb, "time_bomb"), Pieces(Mystery, "mystery"), Pieces(Key, "key"),
             Pieces(JellyBear, "bear_0"), Pieces(Chameleon, "chameleon"), Pieces(JellyMon, "monster"),
             Colorless(Ghost, "ghost_0")}};
}

Section FloorSection() {
    using enum PanelType;
    constexpr int kThirdTile = 2;
    // Both full floors have the same type; the defence tells them apart.
    return {"Floors",
            {{"Default_Full", {LayerEntry(Default_Full, "tile_1"), LayerEntry(Default_Full, "tile_2", kThirdTile)}},
             Single(Default_Empty, "editor_gap"),
             Layers(Wafer_floor, "wafer"),
             Single(Jam, "jam_0"),
             Layers(Stele, "stele"),
             Layers(Stele_Hide, "stele_cover"),
             Single(MagicColor, "magic_color"),
             Single(ConveyerBelt, "belt_straight")}};
}

Section BlockSection() {
    using enum PanelType;
    // Four different types share one button, so the list is captioned.
    const Group jewelTree{"JewelTree",
                          {LayerEntry(JewelTree_A, "jewel_tree", 1), LayerEntry(JewelTree_B, "jewel_1", 1),
                           LayerEntry(JewelTree_C, "jewel_2", 1), LayerEntry(JewelTree_D, "jewel_3", 1)},
                          true};
    return {"Blocks and cages",
            {Single(Fixed_Block, "fixed_block"), Layers(Bread_Block, "bread"), Layers(IceCream_Block, "ice_cream"),
             Single(IceCream_Creator, "ice_cream_source"), Layers(Cracker, "cracker"), Layers(Ring, "ring"),
             Layers(S_Tree, "tree"), Cakes(), jewelTree, Layers(Lolly_Cage, "lolly_cage"), Layers(Ice_Cage, "ice_cage"),
             Layers(Bottle_Cage, "bottle")}};
}

Section MarkerSection() {
    using enum PanelType;
    // Captioned, since these are separate types with pictures of much the same theme.
    const Group spawners{
        "Creator",
        {LayerEntry(Creator_Empty, "spawner"), LayerEntry(Creator_Food, "spawner_food"),
         LayerEntry(Creator_Sprial, "spawner_spiral"), LayerEntry(Creator_TimeBomb, "spawner_time_bomb"),
         LayerEntry(Creator_Food_Sprial, "spawner_food_spiral"),
         LayerEntry(Creator_Food_TimeBomb, "spawner_food_time_bomb"),
         LayerEntry(Creator_Sprial_TimeBomb, "spawner_spiral_time_bomb"), LayerEntry(Creator_Key, "spawner_key"),
         LayerEntry(Creator_Key_Food, "spawner_key_food"), LayerEntry(Creator_Key_TimeBomb, "spawner_key_time_bomb")},
        true};
    const Group falls{
        "DropDir",
        {MakeEntry<DropComp>("gravity_down", DROP_DIR::U), MakeEntry<DropComp>("gravity_up", DROP_DIR::D),
         MakeEntry<DropComp>("gravity_right", DROP_DIR::L), MakeEntry<DropComp>("gravity_left", DROP_DIR::R),
         MakeEntry<DropComp>("editor_list", DROP_DIR::List)}};
    return {"Ways in and out",
            {spawners,
             Single(Warp_In, "warp_in"),
             Single(Warp_Out, "warp_out"),
             Single(FoodArrive, "food_exit"),
             Single(JellyBearStart, "bear_start"),
             falls,
             {"Focus", {MakeEntry<EtcComp>("mark_focus", EtcType::Focus)}}}};
}

void AddEntry(Pane list, const Entry& entry, float y, bool captioned) {
    const Pane pane = list.Group("", {0, y});
    // Comes before the name is set, which is made from the component's own description.
    Comp& comp = entry.add(pane.Object());
    pane.Object().name = "Entry " + comp.Describe();
    pane.Object().Add<Collider>(Vector2(CompManager::kEntrySize));
    pane.Object().Add<EntryClick>();

    CompImage& image = AddCompImage(pane, {0, 0}, kIconSide);
    image.SetSpriteName(entry.sprite);
    // The mark is switched on or off here in either case, as `AddCompImage` leaves it as it was
    // made.
    image.anyColorMark->SetActive(entry.anyColor);
    comp.m_Image = &image;
    comp.anyColor = entry.anyColor;
    // What follows is the caption's plate and label. The plate spans from -272 to -32, which
    // leaves 10 free before the icon's edge at -22.
    if (!captioned) return;
    pane.Picture("panel_gold", {.x = -152, .width = 240, .height = 60});
    pane.Label("Text", {.x = -152, .y = 2, .width = 212, .size = 17});
}

/// The list stands left of the button, as near to its height as the screen allows.
void AddList(Pane button, const Group& group, float buttonY) {
    const float height = CompManager::kEntrySize * std::ssize(group.entries);
    // How far the list's middle may be from the screen's middle with 10 to spare at the end.
    // `buttonY` therefore has to count from the middle of the screen. A list must be no taller
    // than `kEditorHeight` - 20, or the bounds of the clamp below would be the wrong way round.
    const float reach = (kEditorHeight - height) / 2 - 10;
    // Unclamped, the first entry is level with the button and the rest hang below. If entries were
    // 50 high, six of them at a button at 100 would put the middle at 100 - 125 = -25, and the
    // first entry at -25 + 150 - 25 = 100.
    const float y = std::clamp(buttonY - (height - CompManager::kEntrySize) / 2, -reach, reach);

    const Pane list = button.Raised("Extension");
    // The list is a child of the button, so the button's own height is taken off again.
    list.Object().SetLocalPosition(Vector2(-kPitch, y - buttonY));
    list.Object().Add<UISprite>("panel_gold");
    // `top` is the upper edge of the next entry, and half an entry below it is that entry's
    // middle.
    for (float top = height / 2; const Entry& entry : group.entries) {
        AddEntry(list, entry, top - CompManager::kEntrySize / 2, group.captioned);
        top -= CompManager::kEntrySize;
    }
    list.Object().SetActive(false);
}

// Puts a button with its toggle, icon and list at `at`, in the palette's space. The list gets the
// height as well, since it has to keep within the screen.
void AddGroup(Pane palette, const Group& group, Vector2 at) {
    const Pane button = palette.Group("Group " + group.name, at);
    // As wide as the pitch, not the button, so neighbouring areas meet without a gap.
    button.Object().Add<Collider>(Vector2(kPitch));
    button.Object().Add<CompManager>();

    auto& toggle = button.Group("Toggle").Object().Add<UIToggle>();
    // The mark is 66 wide and the button's face, added after it, 56, so a rim of 5 shows around
    // the face.
    toggle.mark =
        &button
             .Picture("round_rect", {.width = kButtonSide + 8, .height = kButtonSide + 8, .tint = Color::Rgb(0xffb81f)})
             .Object();
    button.Picture("round_rect", {.width = kButtonSide - 2, .height = kButtonSide - 2, .tint = Color::Rgb(0x6a5cb8)});
    AddCompImage(button, {0, 0}, kIconSide);
    // Tells that the list holds more than the one entry.
    if (group.entries.size() > 1) button.Picture("editor_more", {.x = -19, .y = -19});
    AddList(button, group, at.y);
}

}  // namespace

void BuildEditorPalette(Pane panel, float top) {
    // Holds copies of the groups, because the sections are temporaries that are gone once the
    // first loop ends.
    std::vector<std::pair<Group, Vector2>> places;
    for (const Section& section : {PieceSection(), FloorSection(), BlockSection(), MarkerSection()}) {
        AddHeading(panel, section.heading, top - kHeadingHeight / 2);
        top -= kHeadingHeight;
        // The count starts anew in each section, so a section begins with a fresh row even if the
        // last one was not full.
        for (int i = 0; const Group& group : section.groups) {
            // `top` moves to the row's lower edge first, which is why half a pitch is added below.
            // From a top of 400, the heading lies at 383 and the first row at 400 - 34 - 61 + 30.5
            // = 335.5. The seventh group has i = 6, so it stands in the second row at x = 61 * (1
            // - 2) = -61.
            if (i % kColumns == 0) top -= kPitch;
            places.emplace_back(group, Vector2(kPitch * (i++ % kColumns - kMiddleColumn), top + kPitch / 2));
        }
    }
    // Backwards: the group that starts last has the first selection.
    const Pane palette = panel.Group("Palette");
    for (auto place = places.rbegin(); place != places.rend(); ++place) AddGroup(palette, place->first, place->second);
}

}  // namespace marzipan
