/*
 * Checks which stages the validator accepts, how it names their faults, and that loading lets only
 * valid stages through. Small helpers lay panels, belts, warps and fall directions on a sample
 * stage that is valid by itself; each case then spoils or changes a fresh copy. The remaining
 * tests go through files and archives: what the editor writes must read back, damaged data must be
 * refused, and piece tables get their totals. Cells are numbered row by row, nine to a row, from 0
 * to 80.
 */
#include <limits>
#include <sstream>

#include "core/core_data_test.h"
#include "core/data/extensions.h"
#include "core/data/stage_validation.h"
#include "core/data_manager.h"
#include "playtest/check.h"

namespace marzipan {
namespace {

using enum ConveyerBeltDir;
using enum ConveyerBeltType;
using enum DROP_DIR;
using testing::HasSubstr;
using testing::Not;
using StageFileTest = CoreDataTest;

void Lay(Stage& stage, int cell, PanelType type, int defence = 0, int value = 0) {
    stage.panels[cell].listinfo.push_back({type, defence, value});
}

// The belt's description travels as JSON text inside the panel's addData, so it must be parsed a
// second time when read.
void LayBelt(Stage& stage, int cell, ConveyerBeltInfo belt) {
    stage.panels[cell].listinfo.push_back({.paneltype = PanelType::ConveyerBelt, .addData = ToJson(belt)});
}

// Both panels hold the entrance's cell as their value, and this pairs them.
void LayWarp(Stage& stage, int entrance, int exit) {
    Lay(stage, entrance, PanelType::Warp_In, 0, entrance);
    Lay(stage, exit, PanelType::Warp_Out, 0, entrance);
}

void Fall(Stage& stage, int cell, std::vector<DROP_DIR> directions) {
    // Only the first call for a stage creates the directions. A repeated creation would discard
    // those set by earlier calls.
    if (!std::exchange(stage.isUseGravity, true)) stage.CreateGravity();
    stage.DropDirs[cell] = std::move(directions);
}

/// Cells 41 and 42, from which no cell is refilled.
void LayCircleOfGaps(Stage& stage) {
    for (const int cell : {41, 42}) Lay(stage, cell, PanelType::Default_Empty);
    // A direction names the side from which a cell is refilled, so these two refill from each
    // other.
    Fall(stage, 41, {R});
    Fall(stage, 42, {L});
    // The cells below would otherwise draw from the gaps above them and so enter the circle.
    // Taking from the left keeps them out.
    for (const int below : {50, 51}) Fall(stage, below, {L});
}

/// A valid stage with a belt in cells 0, 1 and 10, a cake at 3, a jewel tree at 6 and a stele in 27 and 28.
Stage SampleStage() {
    Stage stage;
    stage.appearColor = {true, true};
    LayBelt(stage, 0, {Start, Left, Right});
    LayBelt(stage, 1, {Mid, Left, Bottom});
    LayBelt(stage, 10, {End, Top, Bottom});
    // The offsets cover a square of two by two cells: 3, 4, 12 and 13 for the cake, 6, 7, 15 and
    // 16 for the tree. The quarter steps on only after both have used it, and the kinds A to D
    // must follow each other in the enumeration.
    for (int quarter = 0; const int offset : {0, 1, 9, 10}) {
        Lay(stage, 3 + offset, PanelType(static_cast<int>(PanelType::Cake_A) + quarter), 1);
        Lay(stage, 6 + offset, PanelType(static_cast<int>(PanelType::JewelTree_A) + quarter++), 1);
    }
    // Both parts of the stele hold its first cell, 27, as their value.
    for (const int cell : {27, 28}) Lay(stage, cell, PanelType::Stele, 1, 27);
    return stage;
}

std::string FaultsOf(const std::vector<StageFault>& faults) {
    std::string all;
    for (const StageFault& fault : faults) all += fault.ToString() + "\n";
    return all;
}

TEST(StageValidation, NamesTheFieldAndCellOfWhatCannotBePlayed) {
    // Pairs a piece of the expected message with the change that provokes it. Cell 40 is x 4, y 4
    // because 4 * 9 + 4 = 40, and a focus of 81 is one past the last cell.
    const std::pair<const char*, void (*)(Stage&)> cases[] = {
        {"appearColor:", [](Stage& s) { s.appearColor = {true}; }},
        {"focus:", [](Stage& s) { s.focus = {81}; }},
        {"missionInfo:",
         [](Stage& s) {
             s.missionInfo = {{MissionType::Food, MissionKind::Red, 1}};
         }},
        {"items, cell 40 (x 4, y 4)", [](Stage& s) { s.items[40] = ItemType::CondItem_Last; }},
        {"colors, cell 5", [](Stage& s) { s.colors[5] = ColorType(8); }},
        {"panels, cell 50", [](Stage& s) { Lay(s, 50, PanelType::Cracker, 0); }},
        {"Ring's defence is its colour", [](Stage& s) { Lay(s, 50, PanelType::Ring, 8); }},
        {"Cake_A lacks its Cake_D", [](Stage& s) { s.panels[13] = {}; }},
        {"JewelTree_B lacks its JewelTree_A", [](Stage& s) { Lay(s, 45, PanelType::JewelTree_B); }},
        {"JewelTreeItem", [](Stage& s) { s.JewelTreeItem[2] = ItemType::None; }},
        {"past the edge", [](Stage& s) { Lay(s, 80, PanelType::Stele, 1, 80); }},
        {"its shape", [](Stage& s) { Lay(s, 60, PanelType::Stele, 6, 60); }},
        {"lacks its part in cell 28", [](Stage& s) { s.panels[28] = {}; }},
        {"cell 29 (x 2, y 3): no stele", [](Stage& s) { Lay(s, 29, PanelType::Stele, 1, 27); }},
        {"cell 29 (x 2, y 3): no stele", [](Stage& s) { Lay(s, 29, PanelType::Stele, 1, 500); }},
        {"has no end", [](Stage& s) { s.panels[10] = {}; }},
        {"cell 0 (x 0, y 0): the belt leads nowhere", [](Stage& s) { s.panels[1] = {}; }},
        {"no belt leads into",
         [](Stage& s) {
             LayBelt(s, 72, {End, Left, Right});
         }},
        {"addData", [](Stage& s) { Lay(s, 50, PanelType::ConveyerBelt); }},
        {"DropDirs: has 0 entries", [](Stage& s) { s.isUseGravity = true; }},
        {"DropDirs, cell 50", [](Stage& s) { Fall(s, 50, {List}); }},
        {"circle", [](Stage& s) { Fall(s, 50, {D}); }},
        {"circle", [](Stage& s) { LayWarp(s, 74, 2); }},
        {"circle",
         [](Stage& s) {
             LayCircleOfGaps(s), Fall(s, 40, {U, R});
         }},
        {"circle",
         [](Stage& s) {
             LayWarp(s, 74, 2), Fall(s, 74, {U, List});
         }},
        // The refill turns off at the exit in cell 38, but the search goes on through it.
        {"circle", [](Stage& s) { LayWarp(s, 74, 2), LayWarp(s, 80, 38); }},
        {"circle", [](Stage& s) { LayCircleOfGaps(s), Fall(s, 50, {U}); }},
    };
    for (const auto& [fault, spoil] : cases) {
        Stage stage = SampleStage();
        spoil(stage);
        // Looks for a part of the text only, since one change may bring further faults with it.
        EXPECT_THAT(FaultsOf(ValidateStage(stage)), HasSubstr(fault));
    }
    EXPECT_THAT(FaultsOf(ValidateStageText(R"({"items":["Normal"]})")), HasSubstr("items: has 1 entries"));
    // The blank after the 1 keeps the check from being met by cells 10 to 19.
    EXPECT_THAT(FaultsOf(ValidateStageText(R"({"DropDirs":[["U"],["X"]]})")), HasSubstr("DropDirs, cell 1 "));
}

// The cell hits a layer only while it has defence left. A stage that gives less to a kind that reacts to hits
// leaves it for good, with its goal out of reach and any piece in its cage matching without ever bursting. A bottle's
// defence is the keys that open it, and one that needs none is no cage at all.
TEST(StageValidation, ALayerThatCouldNeverBeHitOrOpenedIsNamedWithItsFileFieldAndCell) {
    using enum PanelType;
    const struct {
        PanelType type;
        int cell;
        int defence;
    } cases[] = {
        {Bread_Block, 50, 0},    {Ice_Cage, 50, 0},
        {Lolly_Cage, 50, -1},    {Lolly_Cage, 50, std::numeric_limits<int>::min()},
        {IceCream_Block, 50, 0}, {Wafer_floor, 50, 0},
        {S_Tree, 50, 0},         {Stele_Hide, 27, 0},
        {Cracker, 50, 0},        {Cake_A, 3, 0},
        {Cake_D, 13, 0},         {JewelTree_A, 6, 0},
        {JewelTree_C, 15, 0},    {Bottle_Cage, 50, 0},
        {Bottle_Cage, 50, -1},
    };
    const ScratchFolder folder;
    std::vector<std::string> files;
    for (const auto& [type, cell, defence] : cases) {
        Stage stage = SampleStage();
        std::vector<PanelData>& stack = stage.panels[cell].listinfo;
        // The cakes and jewel trees are already in the sample and only get another defence. The
        // other kinds are laid on top. Both branches must be void, hence the cast of the
        // assignment.
        const auto layer = std::ranges::find(stack, type, &PanelData::paneltype);
        layer == stack.end() ? Lay(stage, cell, type, defence) : void(layer->defence = defence);
        // Files are named by their count so far, so the file at an index belongs to the case at
        // that index.
        files.push_back(folder.Write(fmt::format("{}.txt", files.size()), ToJson(stage)));
    }
    std::ostringstream report;
    EXPECT_FALSE(CheckStageFiles(files, report));
    for (int i = 0; const auto& [type, cell, defence] : cases) {
        // The raw string breaks off within the problem text, right after the panel's name, so the
        // wording that follows is free to change.
        EXPECT_THAT(report.str(), HasSubstr(fmt::format(R"({{"file":"{}","field":"panels","cell":{},"problem":"a {})",
                                                        files[i++], cell, NameOf(type))))
            << NameOf(type) << " at " << defence;
    }
    // One line for each case means that no file has a second fault, which the searches above would
    // not reveal.
    EXPECT_EQ(std::ranges::count(report.str(), '\n'), std::ssize(cases)) << report.str();
}

TEST(StageValidation, LetsOddStagesPass) {
    // Near relatives of the refused stages. A warp from 72 to 2 joins two different columns and
    // closes no circle, while the one from 74 to 2 stays in its column and needs the block in cell
    // 38 to interrupt it.
    void (*const cases[])(Stage&) = {
        [](Stage&) {},  // no goals, moves or spawn lines
        [](Stage& s) { Lay(s, 50, PanelType::Warp_In, 0, 9); },
        [](Stage& s) { LayWarp(s, 72, 2); },
        LayCircleOfGaps,
        [](Stage& s) { LayWarp(s, 74, 2), Lay(s, 38, PanelType::Fixed_Block); },
        [](Stage& s) {
            LayWarp(s, 74, 2), Fall(s, 38, {U, L});
        },
    };
    for (const auto change : cases) {
        Stage stage = SampleStage();
        change(stage);
        EXPECT_EQ(FaultsOf(ValidateStage(stage)), "");
    }
}

TEST_F(StageFileTest, TheEditorsFileReadsBackAndHoldsFallsOnlyWithGravity) {
    const ScratchFolder folder;
    // The folder goes back even when a check below gives up.
    struct EditorFolder {
        std::string usual;
        ~EditorFolder() { DataManager::Path_Stage = usual; }
    } const editorFolder{std::exchange(DataManager::Path_Stage, folder / "")};
    Stage stage = SampleStage();
    // With 2 as the last argument the file lands in folder C.
    ASSERT_TRUE(DataManager::SaveStage(17, stage, 2));
    const std::string text = ReadFile(folder / "C/17.txt").value();
    // The file starts with a byte order mark and is indented with tabs. The panels follow the
    // gravity flag at once, so no fall directions stand between them.
    EXPECT_THAT(text, testing::StartsWith("\xEF\xBB\xBF{\n\t\"isUseGravity\":false,\n\t\"panels\":["));
    EXPECT_THAT(text, Not(HasSubstr("SpawnLineY")));

    Fall(stage, 80, {L, List});
    // One spawn line is switched off so that the lines have to be written this time.
    stage.KeySpawnLineY[4] = false;
    ASSERT_TRUE(DataManager::SaveStage(17, stage, 2));
    const auto loaded = DataManager::LoadFromFile<Stage>(folder / "C/17.txt");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->DropDirs, stage.DropDirs);
    EXPECT_EQ(loaded->KeySpawnLineY, stage.KeySpawnLineY);
    // Reading the inner JSON shows that its quotes survived being stored as a text within the
    // file.
    EXPECT_EQ(FromJson<ConveyerBeltInfo>(loaded->panels[1].listinfo.at(0).addData).Dir_Out, Bottom);
}

TEST_F(StageFileTest, AStageLoadsValidOrNotAtAll) {
    constexpr int kNumber = 9000;
    // No stage has this number yet. The log checked below holds a single line, so a missing stage
    // is not reported as a fault.
    EXPECT_FALSE(DataManager::LoadStage(kNumber));
    DataManager::ServeStage(kNumber, SampleStage());
    EXPECT_TRUE(DataManager::LoadStage(kNumber));
    // Replaces the good stage by an empty one, which must not be hidden by the copy loaded before.
    DataManager::ServeStage(kNumber, Stage());
    EXPECT_FALSE(DataManager::LoadStage(kNumber));
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("stage 9000: appearColor")));

    const std::string text = ToJson(SampleStage());
    auto archives = DamagedCopies(Zipped(text), 50);
    // The archives above are damaged themselves. These are intact around a damaged text, so the
    // damage gets past unpacking and must be caught in the stage.
    for (const std::string& damaged : DamagedCopies(text, 100)) archives.push_back(Zipped(damaged));
    for (const std::string& archive : archives) {
        Resources::Override("Data/Stage/9000.zip", archive);
        // Damage may happen to leave a playable stage, so loading may succeed, but then the result
        // has to be valid.
        if (const auto stage = DataManager::LoadStage(kNumber)) EXPECT_EQ(FaultsOf(ValidateStage(*stage)), "");
    }
}

TEST_F(StageFileTest, PieceTablesComeWithTheirTotals) {
    MysteryData table;
    // The weights are five ones, 3 and 10, which add up to 18. The total for items alone leaves
    // out the 3 and gives 15.
    table.List_Prob[0] = {1, 1, 1, 1, 1};
    table.List_Prob[0][static_cast<int>(MysteryItemType::IceCream)] = 3;
    table.List_Prob[0][static_cast<int>(MysteryItemType::Butterfly)] = 10;
    Resources::Override("Data/Stage/Item/MysteryData.zip", Zipped(ToJson(table)));
    const auto loaded = DataManager::LoadMysteryData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->total[0], 18);
    EXPECT_EQ(loaded->totalonlyItem[0], 15);

    EXPECT_TRUE(DataManager::LoadSTreeData());
    // A table with a single weight in a single row is refused, although it is well-formed JSON.
    Resources::Override("Data/Stage/Item/S_TreeData.zip", Zipped(R"({"List_Prob":[[1]]})"));
    EXPECT_FALSE(DataManager::LoadSTreeData());
}

TEST(Extensions, StepThroughAnEnumerationInARing) {
    EXPECT_EQ(Extensions::Next(Top), Right);
    EXPECT_EQ(Extensions::Next(Bottom), Left);
    // Undoes the step from Bottom to Left above.
    EXPECT_EQ(Extensions::Before(Left), Bottom);
    EXPECT_EQ(Extensions::Next(ItemType::Key), ItemType::BonusCross);
}

}  // namespace
}  // namespace marzipan
