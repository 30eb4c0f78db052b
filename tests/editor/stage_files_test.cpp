#include "core/game_manager.h"
#include "editor/eboard.h"
#include "editor/editor_fixture.h"
#include "engine/match_manager.h"

namespace marzipan {
namespace {

using testing::HasSubstr;

using EditorFileTest = EditorFixture;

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
