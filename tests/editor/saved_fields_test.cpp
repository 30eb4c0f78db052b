#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_fixture.h"
#include "platform/widgets/button.h"

namespace marzipan {
namespace {

using testing::HasSubstr;
using Json = nlohmann::ordered_json;

using EditorFileTest = EditorFixture;

/// One key of the file, as a path into it ("/panels/19/listinfo/1"), and what it must hold after the edit.
struct Change {
    std::string at;
    Json value;
};
using Changes = std::vector<Change>;

/// The layer at that depth of a cell's list, as the file writes it.
Change Layer(int cell, int depth, std::string_view type, int defence = -1, int value = 0) {
    return {fmt::format("/panels/{}/listinfo/{}", cell, depth),
            Json{{"paneltype", type}, {"defence", defence}, {"value", value}}};
}
/// A belt's cell as the file writes it, with its record as JSON text within.
Change BeltCell(int cell, std::string_view type, std::string_view in, std::string_view out, int first) {
    Change change = Layer(cell, 1, "ConveyerBelt");
    change.value["addData"] =
        fmt::format("{{\n\t\"Type\":\"{}\",\n\t\"Dir_In\":\"{}\",\n\t\"Dir_Out\":\"{}\",\n\t\"WaropIndex\":{}\n}}",
                    type, in, out, first);
    return change;
}
/// A layer over the cell's floor.
Change Over(int cell, std::string_view type, int defence = -1) {
    return Layer(cell, 1, type, defence);
}
Changes Piece(int cell, std::string_view item, std::string_view color) {
    return {{fmt::format("/items/{}", cell), item}, {fmt::format("/colors/{}", cell), color}};
}
/// The four quarters of a cake or jewel tree, from its top left cell, each with the same defence.
Changes Quarters(std::string_view kind, int defence, int anchor) {
    Changes changes;
    for (const auto& [offset, quarter] : {std::pair{0, 'A'}, {1, 'B'}, {9, 'C'}, {10, 'D'}}) {
        changes.push_back(Over(anchor + offset, fmt::format("{}_{}", kind, quarter), defence));
    }
    return changes;
}
/// A slab of that shape over these cells, each of which keeps the number of its first.
Changes Slab(int shape, std::vector<int> cells) {
    Changes changes;
    for (const int cell : cells) changes.push_back(Layer(cell, 1, "Stele", shape, cells.front()));
    return changes;
}

/// One field of the file turned as a stage author turns it, and the keys that the save must change.
struct FieldEdit {
    std::string what;
    /// Clicked in turn; then the palette's group and, from its list, the entry are picked.
    std::vector<std::string> buttons;
    std::string group, entry;
    /// Painted with the left button, in one stroke.
    std::vector<CellPosition> path;
    /// Notches of the wheel over the path's cell with Control held, instead of painting.
    int notches = 0;
    /// Text that the author replaces in the file, with the editor open, before saving there.
    std::string replaced, by;

    Changes changes;
    /// Cells whose piece goes, as the layer laid allows none.
    std::vector<int> emptied;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        throw std::invalid_argument("the stage file holds not exactly one \"" + from + "\"");
    }
    return text.replace(at, from.size(), to);
}

/// In a document flattened to the paths of its values ("/SpiralSpawnLine/2"), so that a difference names its field.
std::string Shown(const Json& flat, const std::string& key) {
    return flat.contains(key) ? flat[key].dump() : "nothing";
}

// A shipped stage with falls, so that the file carries the spawn lines of the rows too. Each field that the editor can
// set is turned alone, from the shipped file, with the editor's own controls; the saved file, read as JSON beside the
// shipped one, must differ in that field's keys alone, and hold there what the edit says.
TEST_F(EditorFileTest, EachFieldTurnedAloneChangesOnlyItsOwnKeysInTheFile) {
    const std::string shipped = ReadFile(MARZIPAN_SOURCE_DIR "/data/Assets/Data/Stage/A/213.txt").value();
    const Json original = Json::parse(shipped);
    ASSERT_EQ(original["isUseGravity"], true);

    // Cell 19, plain: a floor and a piece of any colour, with room to its right and below for the widest piece.
    constexpr CellPosition kCell{1, 2};
    constexpr int kAt = 19, kRight = kAt + 1, kBelow = kAt + Stage::kSide;
    const auto columns = [](std::string kind, std::string key, int line, bool to) {
        return FieldEdit{.what = key,
                         .buttons = {fmt::format("Spawn {} {}", kind, line)},
                         .changes = {{fmt::format("/{}/{}", key, line), to}}};
    };
    const auto rows = [&columns](std::string kind, std::string key, int line, bool to) {
        FieldEdit edit = columns(std::move(kind), std::move(key), line, to);
        edit.buttons.insert(edit.buttons.begin(), "ToggleSwitch");
        return edit;
    };
    const auto painted = [&](std::string group, std::string entry, Changes changes, bool emptied = false) {
        return FieldEdit{.what = entry.empty() ? group : entry,
                         .group = std::move(group),
                         .entry = std::move(entry),
                         .path = {kCell},
                         .changes = std::move(changes),
                         .emptied = emptied ? std::vector<int>{kAt} : std::vector<int>{}};
    };
    const auto authored = [](std::string replaced, std::string by, std::string at, Json value) {
        return FieldEdit{.what = at, .replaced = std::move(replaced), .by = std::move(by), .changes = {{at, value}}};
    };
    const std::vector<int> square{kAt, kRight, kBelow, kBelow + 1};

    const FieldEdit edits[] = {
        // Each kind's spawn lines, at a line of its own, by column and then by row.
        columns("DEFAULT", "defaultSpawnLine", 0, false),
        columns("FOOD", "foodSpawnLine", 3, true),
        columns("SPIRAL", "SpiralSpawnLine", 2, true),
        columns("DONUT", "DonutSpawnLine", 3, true),
        columns("TIMEBOMB", "TimeBombSpawnLine", 4, true),
        columns("MYSTERY", "MysterySpawnLine", 5, true),
        columns("CHAMELEON", "ChameleonSpawnLine", 6, true),
        columns("KEY", "KeySpawnLine", 7, true),
        rows("DEFAULT", "defaultSpawnLineY", 8, false),
        rows("FOOD", "foodSpawnLineY", 7, false),
        rows("SPIRAL", "SpiralSpawnLineY", 6, false),
        rows("DONUT", "DonutSpawnLineY", 5, false),
        rows("TIMEBOMB", "TimeBombSpawnLineY", 4, false),
        rows("MYSTERY", "MysterySpawnLineY", 3, false),
        rows("CHAMELEON", "ChameleonSpawnLineY", 2, false),
        rows("KEY", "KeySpawnLineY", 1, false),
        {.what = "every column of a kind",
         .buttons = {"Spawn MYSTERY all"},
         .changes = {{"/MysterySpawnLine", Json::array({true, true, true, true, true, true, true, true, true})}}},

        // Every layer of the palette, each of a kind with a choice of defence at one not first in its list.
        painted("Default_Full", "Default_Full, 2", {{"/panels/19/listinfo/0/defence", 2}}),
        painted("Default_Empty", "", {{"/panels/19/listinfo/0/paneltype", "Default_Empty"}}, true),
        painted("Creator", "Creator_Empty", {{"/panels/19/listinfo/0/paneltype", "Creator_Empty"}}, true),
        painted("Wafer_floor", "Wafer_floor, 2", {Over(kAt, "Wafer_floor", 2)}),
        painted("Jam", "", {Over(kAt, "Jam")}),
        painted("Stele_Hide", "Stele_Hide, 3", {Over(kAt, "Stele_Hide", 3)}),
        painted("MagicColor", "", {Over(kAt, "MagicColor")}),
        {.what = "a belt of two cells",
         .group = "ConveyerBelt",
         .path = {kCell, {2, 2}},
         .changes = {BeltCell(kAt, "Start", "Left", "Right", kAt), BeltCell(kRight, "End", "Left", "Right", kAt)}},
        painted("Fixed_Block", "", {Over(kAt, "Fixed_Block")}, true),
        painted("Bread_Block", "Bread_Block, 4", {Over(kAt, "Bread_Block", 4)}, true),
        painted("IceCream_Block", "IceCream_Block, 2", {Over(kAt, "IceCream_Block", 2)}, true),
        painted("IceCream_Creator", "", {Over(kAt, "IceCream_Creator")}, true),
        painted("Cracker", "Cracker, 3", {Over(kAt, "Cracker", 3)}, true),
        painted("Ring", "Ring, 5", {Over(kAt, "Ring", 5)}, true),
        painted("S_Tree", "S_Tree, 2", {Over(kAt, "S_Tree", 2)}, true),
        painted("Lolly_Cage", "Lolly_Cage, 2", {Over(kAt, "Lolly_Cage", 2)}),
        painted("Ice_Cage", "Ice_Cage, 3", {Over(kAt, "Ice_Cage", 3)}),
        painted("Bottle_Cage", "Bottle_Cage, 4", {Over(kAt, "Bottle_Cage", 4)}),
        painted("Creator", "Creator_Food", {Over(kAt, "Creator_Food")}, true),
        painted("Creator", "Creator_Sprial", {Over(kAt, "Creator_Sprial")}, true),
        painted("Creator", "Creator_TimeBomb", {Over(kAt, "Creator_TimeBomb")}, true),
        painted("Creator", "Creator_Food_Sprial", {Over(kAt, "Creator_Food_Sprial")}, true),
        painted("Creator", "Creator_Food_TimeBomb", {Over(kAt, "Creator_Food_TimeBomb")}, true),
        painted("Creator", "Creator_Sprial_TimeBomb", {Over(kAt, "Creator_Sprial_TimeBomb")}, true),
        painted("Creator", "Creator_Key", {Over(kAt, "Creator_Key")}, true),
        painted("Creator", "Creator_Key_Food", {Over(kAt, "Creator_Key_Food")}, true),
        painted("Creator", "Creator_Key_TimeBomb", {Over(kAt, "Creator_Key_TimeBomb")}, true),
        painted("Warp_In", "", {Over(kAt, "Warp_In")}),
        painted("Warp_Out", "", {Over(kAt, "Warp_Out")}),
        painted("FoodArrive", "", {Over(kAt, "FoodArrive")}),
        painted("JellyBearStart", "", {Over(kAt, "JellyBearStart")}),
        {.what = "a warp's number, up from its shipped 2",
         .path = {{2, 8}},
         .notches = 1,
         .changes = {{"/panels/74/listinfo/1/value", 3}}},

        // Every piece that spans cells, laid from its top left cell.
        {.what = "a cake of 3",
         .group = "Cake",
         .entry = "Cake_A, 3",
         .path = {kCell},
         .changes = Quarters("Cake", 3, kAt),
         .emptied = square},
        {.what = "a cake of 2",
         .group = "Cake",
         .entry = "Cake_A, 2",
         .path = {kCell},
         .changes = Quarters("Cake", 2, kAt),
         .emptied = square},
        {.what = "a jewel tree",
         .group = "JewelTree",
         .path = {kCell},
         .changes = Quarters("JewelTree", 1, kAt),
         .emptied = square},
        painted("Stele", "Stele, 1", Slab(1, {kAt, kRight})),
        painted("Stele", "Stele, 2", Slab(2, {kAt, kBelow})),
        painted("Stele", "Stele, 3", Slab(3, square)),
        painted("Stele", "Stele, 4", Slab(4, {kAt, kRight, kRight + 1, kBelow, kBelow + 1, kBelow + 2})),
        painted("Stele", "Stele, 5", Slab(5, {kAt, kRight, kBelow, kBelow + 1, kBelow + 9, kBelow + 10})),

        // Pieces, falls and focus.
        painted("Bomb", "Bomb, GREEN", Piece(kAt, "Bomb", "GREEN")),
        painted("Donut", "", Piece(kAt, "Donut", "None")),
        painted("Food", "Misson_Food3", Piece(kAt, "Misson_Food3", "None")),
        painted("DropDir", "DropDir, L", {{"/DropDirs/19/1", "L"}}),
        painted("Focus", "", {{"/focus/0", kAt}}),

        // Goals, moves and stars are the author's to write in the file; saving from the editor must keep them.
        authored("\"scoreStar1\":5100", "\"scoreStar1\":5150", "/scoreStar1", 5150),
        authored("\"scoreStar2\":11800", "\"scoreStar2\":11900", "/scoreStar2", 11900),
        authored("\"scoreStar3\":16400", "\"scoreStar3\":17000", "/scoreStar3", 17000),
        authored("\"limit_Move\":22", "\"limit_Move\":25", "/limit_Move", 25),
        authored("\"count\":2", "\"count\":4", "/missionInfo/0/count", 4),
        authored("\"kind\":\"MintCake\"", "\"kind\":\"Parfait\"", "/missionInfo/1/kind", "Parfait"),
    };

    const Json before = original.flatten();
    // The editor stays open, and each edit starts from the shipped file, loaded anew with the columns on show.
    WriteStageFile(shipped);
    Open();
    for (const FieldEdit& edit : edits) {
        SCOPED_TRACE(edit.what);
        WriteStageFile(shipped);
        if (!Editor().ToggleSwitch->Value()) Click("ToggleSwitch");
        Editor().LoadStage();
        ASSERT_THAT(Status(), HasSubstr("Loaded"));
        for (const std::string& button : edit.buttons) Click(button);
        if (!edit.group.empty()) Pick(edit.group, edit.entry);
        if (!edit.path.empty() && edit.notches == 0) Paint(edit.path);
        if (edit.notches != 0) {
            SetKey(Key::LeftControl, true);
            Wheel(edit.path.front(), static_cast<float>(edit.notches));
            SetKey(Key::LeftControl, false);
        }
        if (!edit.replaced.empty()) WriteStageFile(Replaced(shipped, edit.replaced, edit.by));
        Click("Save");
        ASSERT_THAT(Status(), testing::StartsWith("Saved"));

        Json expected = original;
        for (const auto& [at, value] : edit.changes) {
            const Json::json_pointer key(at);
            // An edit that leaves its key as it was would prove nothing.
            EXPECT_FALSE(original.contains(key) && original[key] == value) << at << " is already " << value.dump();
            expected[key] = value;
        }
        for (const int cell : edit.emptied) {
            for (const auto& [at, value] : Piece(cell, "None", "None")) expected[Json::json_pointer(at)] = value;
        }

        const Json saved = Json::parse(ReadFile(File()).value()).flatten(), wanted = expected.flatten();
        std::set<std::string> keys;
        for (const Json* flat : {&saved, &wanted}) {
            for (const auto& item : flat->items()) keys.insert(item.key());
        }
        for (const std::string& key : keys) {
            const std::string held = Shown(before, key), wants = Shown(wanted, key), got = Shown(saved, key);
            if (got == wants) continue;
            ADD_FAILURE() << key << (wants == held ? " was not to change from " + held : " is edited to " + wants)
                          << ", but the file holds " << got;
        }
    }
}

}  // namespace
}  // namespace marzipan
