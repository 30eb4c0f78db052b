#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "core/game_manager.h"
#include "editor/eboard.h"
#include "editor/editor_fixture.h"
#include "editor/spawn_lines.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

using testing::HasSubstr;

using EditorFileTest = EditorFixture;

constexpr int kSetB = 1;  // the set that does not ship

// Every cell is written anew, so that nothing passes merely by being left alone.
TEST_F(EditorFileTest, EveryShippedStageComesBackByteForByte) {
    Open();
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(MARZIPAN_SOURCE_DIR "/data/Assets/Data/Stage/A")) {
        if (!file.is_regular_file()) continue;
        const std::string bytes = ReadFile(file.path()).value();
        WriteStageFile(bytes);
        Editor().LoadStage();
        EXPECT_THAT(Status(), HasSubstr("Loaded")) << file.path();
        for (EBoard* cell : Editor().m_ListEBoard) cell->SaveCopyData();
        std::filesystem::remove(File());
        ASSERT_TRUE(Editor().SaveStage());
        EXPECT_TRUE(ReadFile(File()) == bytes) << file.path();
        ++count;
    }
    EXPECT_GT(count, 0);
}

template <class T>
std::string TextOf(const T& value) {
    JsonWriter writer;
    writer.Write(value);
    return writer.Take();
}

/// Each field of the record as its file writes it, under its name, and a list's elements each under their own, as in
/// "colors[11]", so that a difference names the cell. A list's length stands under "colors size".
std::map<std::string, std::string> EntriesOf(const Stage& stage) {
    std::map<std::string, std::string> entries;
    const auto enter = [&entries](std::string_view name, const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (requires { field.size(); } && !std::same_as<Field, std::string>) {
            entries[fmt::format("{} size", name)] = std::to_string(field.size());
            for (std::size_t i = 0; i < field.size(); ++i) entries[fmt::format("{}[{}]", name, i)] = TextOf(field[i]);
        } else {
            entries[std::string(name)] = TextOf(field);
        }
    };
    auto name = FieldNamesOf<Stage>().begin();
    stage.VisitFields([&](const auto&... fields) { (enter(*name++, fields), ...); });
    return entries;
}

/// One stroke along a path of cells, with what the palette holds. "Bare" is with Control held, which leaves no piece
/// behind. "Turn" moves the wheel over each cell; with Control held, as in "TurnNumber", it turns a warp's number.
enum class Stroke { Nothing, Paint, Erase, EraseBare, Repaint, Turn, TurnNumber };

/// One edit, as an author makes it, and what it does to the stage.
struct Edit {
    /// Clicked first; then the palette's group and, from its list, the entry are picked for the stroke.
    std::vector<std::string> buttons;
    std::string group, entry;
    Stroke stroke = Stroke::Nothing;
    std::vector<CellPosition> path;
    /// Notches of the wheel over each cell, one at a time; below zero they go the other way.
    int notches = 0;

    // What happens to each cell of the path.

    /// The cell's top layer goes, then this one is laid.
    bool lifted = false;
    std::optional<PanelData> laid;
    /// The number of the cell's top layer.
    std::optional<int> number;
    /// Laid last, one to each cell of the path in turn.
    std::vector<ConveyerBeltInfo> belts;
    std::optional<std::pair<ItemType, ColorType>> piece;
    std::vector<DROP_DIR> falls;
    /// Set or lifted.
    std::optional<bool> focus;

    /// One of these spawn lines turns.
    Stage::SpawnLine Stage::*line = nullptr;
    int lineIndex = 0;

    void ApplyTo(Stage& stage) const {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const int index = IndexOf(path[i]);
            std::vector<PanelData>& layers = stage.panels[index].listinfo;
            if (lifted) layers.pop_back();
            if (laid) layers.push_back(*laid);
            if (number) layers.back().value = *number;
            if (i < belts.size())
                layers.push_back({PanelType::ConveyerBelt, PanelComp::kNoDefence, 0, ToJson(belts[i])});
            if (piece) std::tie(stage.items[index], stage.colors[index]) = *piece;
            if (!falls.empty()) stage.DropDirs[index] = falls;
            if (focus) *focus ? stage.focus.push_back(index) : void(std::erase(stage.focus, index));
        }
        if (line) (stage.*line)[lineIndex] = !(stage.*line)[lineIndex];
    }
};

// A shipped stage with falls, warps, food and its exit, spawn lines of two kinds, goals, moves, stars and spawn
// settings; the editor is worked as an author works it, once for each kind of edit, and the saved file must hold each
// edit and nothing else changed. No shipped stage has fixed colours or focus marks, so this one is given some; it has
// no belt, so one is laid.
TEST_F(EditorFileTest, EveryKindOfEditIsSavedAndTheRestOfTheFileKept) {
    Stage stage = *DataManager::LoadFromFile<Stage>(MARZIPAN_SOURCE_DIR "/data/Assets/Data/Stage/A/213.txt");
    ASSERT_TRUE(stage.isUseGravity);
    // The warps whose numbers are turned below, from their shipped 2.
    for (const auto& [cell, type] :
         {std::pair{CellPosition{2, 8}, PanelType::Warp_In}, {{7, 8}, PanelType::Warp_Out}}) {
        const PanelData* warp = StageGrid::FindLayer(stage, IndexOf(cell), type);
        ASSERT_TRUE(warp && warp->value == 2) << NameOf(type);
    }
    stage.colors[IndexOf({2, 1})] = ColorType::RED;
    stage.items[IndexOf({3, 1})] = ItemType::Bomb;
    stage.colors[IndexOf({3, 1})] = ColorType::GREEN;
    stage.focus = {IndexOf({1, 1}), IndexOf({3, 3})};
    stage.foodSpawnLineY[8] = false;
    WriteStageFile(ToJson(stage));
    Open();
    ASSERT_THAT(Status(), HasSubstr("Loaded"));

    using enum ItemType;
    using enum ConveyerBeltType;
    using enum ConveyerBeltDir;
    const int beltStart = IndexOf({0, 6});
    const Edit edits[] = {
        {.group = "Ice_Cage", .stroke = Stroke::Paint, .path = {{2, 3}}, .laid = PanelData{PanelType::Ice_Cage, 1}},
        {.group = "FoodArrive", .stroke = Stroke::Erase, .path = {{5, 0}}, .lifted = true},
        {.group = "Ring",
         .entry = "Ring, 4",
         .stroke = Stroke::Paint,
         .path = {{3, 5}},
         .laid = PanelData{PanelType::Ring, 4},
         .piece = {{None, ColorType::None}}},
        {.group = "Donut", .stroke = Stroke::Paint, .path = {{3, 4}}, .piece = {{Donut, ColorType::None}}},
        {.group = "Normal",
         .entry = "Normal, BLUE",
         .stroke = Stroke::Paint,
         .path = {{2, 1}},
         .piece = {{Normal, ColorType::BLUE}}},
        {.group = "Normal", .stroke = Stroke::EraseBare, .path = {{6, 6}}, .piece = {{None, ColorType::None}}},
        {.group = "DropDir",
         .entry = "DropDir, L",
         .stroke = Stroke::Repaint,
         .path = {{0, 5}},
         .falls = {DROP_DIR::L}},
        {.group = "DropDir", .stroke = Stroke::Erase, .path = {{6, 2}}, .falls = {DROP_DIR::U}},
        {.buttons = {"Spawn FOOD 4"}, .line = &Stage::foodSpawnLine, .lineIndex = 4},
        {.buttons = {"ToggleSwitch", "Spawn DEFAULT 3"}, .line = &Stage::defaultSpawnLineY, .lineIndex = 3},
        {.group = "Focus", .stroke = Stroke::Erase, .path = {{1, 1}}, .focus = false},
        {.group = "Focus", .stroke = Stroke::Paint, .path = {{7, 4}}, .focus = true},
        // Up at an entrance, down at an exit, so that the two differ from each other and from their pair.
        {.stroke = Stroke::TurnNumber, .path = {{2, 8}}, .notches = 3, .number = 5},
        {.stroke = Stroke::TurnNumber, .path = {{7, 8}}, .notches = -1, .number = 1},
        {.group = "ConveyerBelt",
         .stroke = Stroke::Paint,
         .path = {{0, 6}, {1, 6}, {1, 7}},
         .belts = {{Start, Left, Right, beltStart}, {Mid, Left, Bottom, beltStart}, {End, Top, Right, beltStart}}},
        // Both of its ends, each a quarter the other way.
        {.stroke = Stroke::Turn,
         .path = {{0, 6}},
         .notches = 1,
         .lifted = true,
         .belts = {{Start, Bottom, Right, beltStart}}},
        {.stroke = Stroke::Turn,
         .path = {{1, 7}},
         .notches = -1,
         .lifted = true,
         .belts = {{End, Top, Bottom, beltStart}}},
    };
    Stage expected = stage;
    for (const Edit& edit : edits) {
        for (const std::string& button : edit.buttons) Click(button);
        if (!edit.group.empty()) Pick(edit.group, edit.entry);
        const bool control = edit.stroke == Stroke::EraseBare || edit.stroke == Stroke::TurnNumber;
        if (control) SetKey(Key::LeftControl, true);
        if (edit.stroke == Stroke::Erase || edit.stroke == Stroke::EraseBare || edit.stroke == Stroke::Repaint)
            Erase(edit.path);
        if (edit.stroke == Stroke::Paint || edit.stroke == Stroke::Repaint) Paint(edit.path);
        for (const CellPosition cell : edit.path) {
            for (int notch = 0; notch < std::abs(edit.notches); ++notch) Wheel(cell, edit.notches < 0 ? -1 : 1);
        }
        if (control) SetKey(Key::LeftControl, false);
        edit.ApplyTo(expected);
    }
    Click("Save");
    ASSERT_THAT(Status(), testing::StartsWith("Saved"));

    const Stage saved = Stored();
    auto stored = EntriesOf(saved);
    for (const auto& [entry, text] : EntriesOf(expected)) EXPECT_EQ(stored[entry], text) << entry;

    // Both texts above come from one writer, so a side of a belt that it leaves out is missing from both. Each belt is
    // also read back against the edits' own account of it.
    std::map<int, ConveyerBeltInfo> belts;
    for (const Edit& edit : edits) {
        for (std::size_t i = 0; i < edit.belts.size(); ++i) belts[IndexOf(edit.path[i])] = edit.belts[i];
    }
    for (const auto& [index, belt] : belts) EXPECT_EQ(Belt(saved, index), Describe(belt)) << "cell " << index;
}

TEST_F(EditorFileTest, WhatThePaletteLacksIsReportedAndKept) {
    Open();
    Stage stage = Editor().CSD;
    stage.panels[10].listinfo.push_back({PanelType::Wafer_floor, 9});
    stage.items[10] = ItemType::Donut;
    stage.colors[10] = ColorType::BLUE;
    WriteStageFile(ToJson(stage));
    Open();
    EXPECT_THAT(Status(), HasSubstr("Cell 10 (x 1, y 1): kept Wafer_floor, 9"));

    Pick("DropDir");
    Paint({{1, 1}});
    Click("Save");
    EXPECT_EQ(ToJson(Stored()), ToJson(stage));
}

TEST_F(EditorFileTest, ADamagedFileIsNeverOverwritten) {
    const std::string damaged = R"({"panels": [)";
    for (const bool beforeOpening : {false, true}) {
        Open();
        if (!beforeOpening) WriteStageFile(damaged);
        for (const char* button : {"Save", "Play", "New"}) Click(button);
        EXPECT_THAT(Status(), HasSubstr("damaged"));
        EXPECT_EQ(ReadFile(File()), damaged);
    }
}

TEST_F(EditorFileTest, AFailedSaveIsReportedAndNotPlayed) {
    project.Write("Assets", "a file where the folder should be");
    Open();
    Click("Play");
    ASSERT_EQ(Scene::Current().Name(), "EditorMode");
    EXPECT_THAT(Status(), HasSubstr("Not saved"));
}

TEST_F(EditorFileTest, AnInvalidStageIsSavedButNotPlayed) {
    Open();
    Pick("Cake");
    Paint({{8, 2}});
    SetKey(Key::KeypadEnter, true);
    driver.Wait(2);
    ASSERT_EQ(Scene::Current().Name(), "EditorMode");
    EXPECT_THAT(Status(), HasSubstr("cell 26 (x 8, y 2): Cake_A lacks"));
    EXPECT_TRUE(StageGrid::FindLayer(Stored(), 26, PanelType::Cake_A));
}

TEST_F(EditorFileTest, NewEmptiesTheStageAndItsFile) {
    Open();
    EXPECT_FALSE(ReadFile(File()));
    Pick("Donut");
    Paint({{0, 0}});
    Click("Save");
    EXPECT_EQ(Stored().items[0], ItemType::Donut);
    Click("New");
    EXPECT_EQ(Stored().items[0], ItemType::Normal);
    EXPECT_EQ(Editor().TextInfo->GetText(), "");
}

// A blank stage lets the five common kinds come down every column and the others none, both when a stage has no file
// yet and after New has emptied one whose lines the author had changed.
TEST_F(EditorFileTest, ABlankStageSpawnsTheCommonKindsOnEveryColumn) {
    constexpr std::size_t kCommonKinds = 5;  // default, food, spiral, donut, time bomb
    const auto expectBlankLines = [this](const char* when) {
        const Stage stage = Stored();
        for (std::size_t kind = 0; kind < std::size(kSpawnLineFields); ++kind) {
            const Stage::SpawnLine expected = kind < kCommonKinds ? Stage::kEveryLine : Stage::SpawnLine{};
            EXPECT_EQ(stage.*kSpawnLineFields[kind].byColumn, expected) << when << ": column lines of kind " << kind;
        }
    };
    Open();
    Click("Save");
    expectBlankLines("a stage that had no file");

    Click("Spawn FOOD 4");
    Click("Save");
    ASSERT_FALSE(Stored().foodSpawnLine[4]);
    Click("New");
    expectBlankLines("after New");
}

// The set given at the start is the one whose file is read, shown and written; the other set's file stays untouched.
TEST_F(EditorFileTest, TheChosenSetIsTheOneReadAndWritten) {
    const auto shipped = [](int stage) {
        return ReadFile(fmt::format(MARZIPAN_SOURCE_DIR "/data/Assets/Data/Stage/A/{}.txt", stage)).value();
    };
    const std::string textA = shipped(1);
    const Stage stageB = FromJson<Stage>(shipped(2));
    ASSERT_NE(FromJson<Stage>(textA).limit_Move, stageB.limit_Move);
    ASSERT_TRUE(WriteFile(File(), textA, Durability::Replaceable));
    ASSERT_TRUE(WriteFile(File(kSetB), ToJson(stageB), Durability::Replaceable));

    Open(kSetB);
    EXPECT_EQ(Editor().m_Set, kSetB);
    EXPECT_EQ(Scene::Current().Root().Find("Title")->Get<UILabel>()->GetText(), fmt::format("Stage B{}", kStage));
    const auto open = std::ranges::find(stageB.items, ItemType::Normal) - stageB.items.begin();
    ASSERT_LT(open, Stage::kCells);
    Pick("Donut");
    Paint({{static_cast<int>(open % Stage::kSide), static_cast<int>(open / Stage::kSide)}});
    Click("Save");

    const Stage saved = Stored(kSetB);
    EXPECT_EQ(saved.items[open], ItemType::Donut);
    EXPECT_EQ(saved.limit_Move, stageB.limit_Move) << "the file's own settings are kept";
    EXPECT_TRUE(ReadFile(File()) == textA) << "set A's file was overwritten";
}

// A trial plays with the piece tables of the set being edited, not with those of the set that ships.
TEST_F(EditorFileTest, ATrialPlaysWithItsOwnSetsPieceTables) {
    Open(kSetB);
    // Each of set B's tables differs from the packaged one in one weight.
    auto mystery = *DataManager::LoadMysteryData();
    auto tree = *DataManager::LoadSTreeData();
    ++mystery.List_Prob[0][0];
    ++tree.List_Prob[0][0];
    ASSERT_TRUE(DataManager::SaveMysteryData(mystery, kSetB));
    ASSERT_TRUE(DataManager::SaveSTreeData(tree, kSetB));

    Click("Play");
    driver.Settle();
    ASSERT_TRUE(GameManager::Instance->isPlayFromEditor);
    EXPECT_EQ(DataManager::LoadMysteryData()->List_Prob, mystery.List_Prob) << "not set B's mystery table";
    EXPECT_EQ(DataManager::LoadSTreeData()->List_Prob, tree.List_Prob) << "not set B's tree table";
}

TEST_F(EditorFileTest, AStageIsBuiltWithTheMousePlayedAndEditedAgain) {
    Open();
    Pick("ConveyerBelt");
    Paint({{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}});
    Wheel({1, 1}, 1);
    Wheel({1, 2}, 1);
    EXPECT_EQ(Belt({1, 1}), "Mid Bottom Right 10");
    EXPECT_EQ(Belt({1, 2}), "Mid Right Top 10");

    for (const auto& [group, cell] : {std::pair{"Warp_In", CellPosition{0, 8}}, {"Warp_Out", {7, 0}}}) {
        Pick(group);
        Paint({cell});
        SetKey(Key::LeftControl, true);
        for (const float notches : {-1, 1, 1}) Wheel(cell, notches);
        SetKey(Key::LeftControl, false);
    }
    Pick("Cake");
    Paint({{4, 4}});
    Pick("Stele", "Stele, 3");
    Paint({{1, 6}});
    Pick("Stele_Hide");
    Paint({{1, 6}, {2, 6}, {2, 7}, {1, 7}});

    Cells lastColumn;
    for (int y = 0; y < Stage::kSide; ++y) lastColumn.push_back({8, y});
    Pick("DropDir", "DropDir, D");
    Erase(lastColumn);
    Paint(lastColumn);
    Click("Save");

    // The author sets goal and moves in the file, with the editor still open.
    Stage stage = Stored();
    EXPECT_TRUE(stage.isUseGravity);
    EXPECT_THAT(stage.DropDirs[8], testing::ElementsAre(DROP_DIR::D));
    EXPECT_EQ(StageGrid::FindLayer(stage, 7, PanelType::Warp_Out)->value, 2);
    stage.limit_Move = 17;
    stage.missionInfo = {{MissionType::Stele, MissionKind::Stele, 1}};
    WriteStageFile(ToJson(stage));

    Click("Play");
    driver.Settle();
    ASSERT_TRUE(Driver::IsBoardAtRest());
    EXPECT_TRUE(GameManager::Instance->isPlayFromEditor);
    EXPECT_EQ(MatchManager::Instance->m_CSD->limit_Move, 17);
    EXPECT_EQ(Board::ListConveyerBeltPanel.size(), 6u);

    driver.Back();
    driver.Settle();
    driver.Tap("Quit");
    ASSERT_TRUE(driver.WaitUntil([] { return Scene::Current().Name() == "EditorMode"; }));
    driver.Wait(2);
    EXPECT_EQ(Contents({5, 5}), "Default_Full Cake_D | None");
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

// A stage without goals is won at once.
TEST_F(EditorFileTest, AWonTrialLeadsBackToTheEditorAndNotToTheNextStage) {
    Open();
    Click("Play");
    driver.Settle();
    driver.Tap("Next");
    EXPECT_TRUE(driver.WaitUntil([] { return Scene::Current().Name() == "EditorMode"; }));
}

}  // namespace
}  // namespace marzipan
