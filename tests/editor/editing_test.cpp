/*
 * Edits a stage with the mouse in the real editor and compares the edited record with what the
 * strokes should leave. Pick chooses an entry of the palette, Paint and Erase drag over cells with
 * the left or right button, and Wheel turns what lies in a cell. Contents and Belt then turn a
 * cell of the record into text. Each test starts with a freshly opened editor, and its later
 * strokes build on the earlier ones.
 */
#include "editor/comp_manager.h"
#include "editor/drop_eboard.h"
#include "editor/eboard.h"
#include "editor/editor_fixture.h"
#include "platform/widgets/scroll_view.h"
#include "support/legibility.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditingTest : public EditorFixture {
protected:
    EditingTest() { Open(); }
};

TEST_F(EditingTest, ThePaletteHoldsEveryKindWithItsPicture) {
    EXPECT_EQ(Editor().SelectComp()->Describe(), "Normal, Rnd");
    for (const ItemType type : MembersOf<ItemType>()) {
        if (type == ItemType::None || type == ItemType::CondItem_Last) continue;
        // A kind may be filed under Rnd or under None; one entry is enough.
        EXPECT_TRUE(CompManager::GetItemComp(type, ColorType::Rnd) || CompManager::GetItemComp(type, ColorType::None))
            << NameOf(type);
    }
    for (const PanelType type : MembersOf<PanelType>()) {
        EXPECT_TRUE(CompManager::GetPanelComp(type, -1) || CompManager::GetPanelComp(type, 1) ||
                    CompManager::GetPanelComp(type, 3))
            << NameOf(type);
    }
    EXPECT_THAT(MissingSprites(), IsEmpty());
}

TEST_F(EditingTest, AGroupRemembersItsEntryAndOnlyFallDirectionsShowTheArrows) {
    const SceneObject& arrows = Editor().GetEBoard(40)->Drop_EBoard->Object();
    Pick("Bomb", "Bomb, BLUE");
    EXPECT_FALSE(arrows.ActiveSelf());
    Pick("DropDir");
    EXPECT_TRUE(arrows.ActiveSelf());
    // A left click on the group brings back BLUE, the entry last chosen from its list.
    Pick("Bomb");
    EXPECT_EQ(Editor().SelectComp()->Describe(), "Bomb, BLUE");
    EXPECT_FALSE(arrows.ActiveSelf());

    Click("Group Rainbow", PointerButton::Right);
    EXPECT_THAT(Driver::Buttons(), testing::Not(testing::Contains(testing::StartsWith("Entry"))));
}

TEST_F(EditingTest, LayersStackAndDisplaceOneAnotherByTheirRules) {
    struct Case {
        std::vector<std::string> strokes;  // groups; a minus erases
        std::string expected;
    };
    // The expected text names the layers from bottom to top, then the piece. The first case shows
    // that the order comes from the layers' rules, not from the strokes: FoodArrive is painted
    // first and ends on top. In the third, Fixed_Block displaces the wafer and then refuses the
    // jam. In the fourth, erasing with another kind picked still removes the block and brings back
    // a Normal piece.
    const Case cases[] = {
        {{"FoodArrive", "Ice_Cage", "Wafer_floor", "Bomb"}, "Default_Full Wafer_floor Ice_Cage FoodArrive | Bomb"},
        {{"Wafer_floor", "Bread_Block", "Bomb"}, "Default_Full Wafer_floor Bread_Block | None"},
        {{"Wafer_floor", "Fixed_Block", "Jam"}, "Default_Full Fixed_Block | None"},
        {{"Bread_Block", "-Cracker"}, "Default_Full | Normal"},
        {{"Jam", "Ice_Cage", "Warp_In", "Default_Empty"}, "Default_Empty | None"},
        {{"Default_Empty", "Jam"}, "Default_Full Jam | None"},
        {{"Jam", "-Default_Full"}, "Default_Empty | None"},
        {{"Creator", "-Creator"}, "Default_Full | Normal"},
        {{"Donut", "-Bomb"}, "Default_Full | Normal"},
    };
    // Each case has its own column of row 4. The nine cases fill columns 0 to 8, so a tenth would
    // need another row.
    for (int x = 0; const Case& c : cases) {
        const CellPosition cell{x++, 4};
        for (const std::string& stroke : c.strokes) {
            const bool erases = stroke.starts_with('-');
            // As a number, erases is 1 or 0, so this cuts off just the minus.
            Pick(stroke.substr(erases));
            erases ? Erase({cell}) : Paint({cell});
        }
        EXPECT_EQ(Contents(cell), c.expected) << "case " << x;
    }

    // With Control held, erasing takes the piece as well and leaves None.
    SetKey(Key::LeftControl, true);
    Erase({{0, 0}, {1, 0}});
    EXPECT_EQ(Contents({1, 0}), "Default_Full | None");
}

TEST_F(EditingTest, BlocksStopAtTheEdgeAndStelesMustFitWhole) {
    Pick("Cake");
    Paint({{8, 0}});
    EXPECT_EQ(Contents({8, 1}), "Default_Full Cake_C | None");
    // Cells lie in one flat list, nine to a row. The part to the right of (8, 0) would have index
    // 8 + 1 = 9, which is (0, 1), so a missing edge check would show up here.
    EXPECT_EQ(Contents({0, 1}), "Default_Full | Normal");
    EXPECT_EQ(Editor().TextInfo->GetText(), "Cake_A\n[ffff00]1[-]\nCake_C\n[ffff00]1[-]\n");

    Pick("Stele", "Stele, 4");
    Paint({{7, 3}});
    Paint({{6, 7}});
    Paint({{4, 6}});
    EXPECT_EQ(Contents({7, 3}), "Default_Full | Normal");
    EXPECT_EQ(Contents({4, 6}), "Default_Full | Normal");
    // The stele painted at (6, 7) reaches (8, 8), index 80, and each covered cell stores the index
    // of its first one, 6 + 9 * 7 = 69. From (7, 3) the same shape would cross the right edge, and
    // from (4, 6) it would overlap the one already placed.
    EXPECT_EQ(StageGrid::FindLayer(Editor().CSD, 80, PanelType::Stele)->value, IndexOf({6, 7}));
}

TEST_F(EditingTest, ArrowsAlwaysLeaveARealDirection) {
    using enum DROP_DIR;
    // A reference, so it follows each stroke. Painting D or List keeps U beside it, and erasing D
    // leaves U, so the cell is not left without a direction.
    const auto& dirs = Editor().CSD.DropDirs[0];
    Pick("DropDir", "DropDir, D");
    Paint({{0, 0}});
    EXPECT_THAT(dirs, ElementsAre(D, U));
    Erase({{0, 0}});
    EXPECT_THAT(dirs, ElementsAre(U));
    Pick("DropDir", "DropDir, List");
    Paint({{0, 0}});
    EXPECT_THAT(dirs, ElementsAre(U, List));
}

TEST_F(EditingTest, ADragLaysABeltWhoseEndsTurnWithTheWheel) {
    Pick("ConveyerBelt");
    Paint({{1, 1}, {2, 1}, {2, 2}});
    EXPECT_EQ(Belt({1, 1}), "Start Left Right 10");
    EXPECT_EQ(Belt({2, 2}), "End Top Right 10");
    EXPECT_EQ(Editor().GetEBoard(20)->PanelUn.Img->Object().LocalEuler(), Vector3(180, 0, 90));

    // Only a free end turns. The start keeps its exit to the next cell and swings its entry from
    // Left to Bottom; the middle piece, joined on both sides, stays as it is.
    Wheel({1, 1}, 1);
    Wheel({2, 1}, 1);
    Wheel({2, 2}, -1);
    EXPECT_EQ(Belt({1, 1}), "Start Bottom Right 10");
    EXPECT_EQ(Belt({2, 1}), "Mid Left Bottom 10");
    EXPECT_EQ(Belt({2, 2}), "End Top Bottom 10");
}

TEST_F(EditingTest, ARemovedBeltDoesNotCloseALoop) {
    Pick("ConveyerBelt");
    Paint({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    Wheel({1, 2}, 1);
    // This cell lies directly below the start. Once it is gone, the start may turn to Bottom and
    // must remain a Start, not join a belt that is no longer there.
    Erase({{1, 2}});
    Wheel({1, 1}, 1);
    EXPECT_EQ(Belt({1, 1}), "Start Bottom Right 10");
}

TEST_F(EditingTest, TheSwitchKeepsColumnsAndRowsApart) {
    Click("Spawn KEY 2");
    Click("ToggleSwitch");
    Click("Spawn KEY all");
    // After "all", a click on one row leaves that row alone selected.
    Click("Spawn KEY 5");
    Click("Save");
    EXPECT_EQ(Editor().CSD.KeySpawnLine, (Stage::SpawnLine{0, 0, 1}));
    EXPECT_EQ(Editor().CSD.KeySpawnLineY, (Stage::SpawnLine{0, 0, 0, 0, 0, 1}));
    EXPECT_THAT(*ReadFile(File()), testing::Not(testing::HasSubstr("SpawnLineY")));
}

TEST_F(EditingTest, TheCountsOfABoardOfManyKindsKeepTheirSizeAndScrollIntoView) {
    // Every kind that the palette offers, one to a cell: the layers first, then the pieces on plain cells. Floors
    // are not counted.
    int cell = 0;
    for (const PanelType type : MembersOf<PanelType>()) {
        if (type == PanelType::Default_Full || type == PanelType::Default_Empty || type == PanelType::Creator_Empty)
            continue;
        // The first defence value that has an entry is used, so each kind takes one cell.
        for (const int defence : {-1, 1, 3}) {
            if (const PanelComp* comp = CompManager::GetPanelComp(type, defence)) {
                Editor().GetEBoard(cell++)->SetPanel(*comp, true);
                break;
            }
        }
    }
    for (const ItemType type : MembersOf<ItemType>()) {
        const ItemComp* comp = CompManager::GetItemComp(type, ColorType::Rnd);
        if (!comp) comp = CompManager::GetItemComp(type, ColorType::None);
        if (comp && type != ItemType::Normal) Editor().GetEBoard(cell++)->SetItem(comp, true);
    }
    UILabel& counts = *Editor().TextInfo;
    const std::string& text = counts.GetText();
    // Each kind takes two lines, its name and its number, so half the line breaks is the number of
    // kinds.
    ASSERT_GE(std::ranges::count(text, '\n') / 2, 28) << text;
    EXPECT_GE(counts.FittedSize(), kLeastShare * counts.Style().size);

    // Everything in the space of the list, whose clip must lie inside the plate behind it.
    const SceneObject& list = *Scene::Current().Root().Find("Counts");
    const Rect clip = list.Get<UIScrollView>()->View();
    // Maps two opposite corners into the list's space, which gives a true rectangle only while
    // neither object is rotated.
    const auto inList = [&list](const SceneObject& object, Rect rect) {
        const auto map = [&](Vector2 p) { return Vector2(list.InverseTransformPoint(object.TransformPoint({p, 0}))); };
        return Rect{map(rect.min), map(rect.max)};
    };
    // Measured anew at each call, because scrolling moves the label.
    const auto shownText = [&] { return inList(counts.Object(), counts.Bounds()); };
    const UISprite& plate = *list.Parent()->Find("round_rect")->Get<UISprite>();
    const Rect behind = inList(plate.Object(), plate.LocalRect());
    EXPECT_TRUE(behind.Contains(clip.min) && behind.Contains(clip.max - Vector2(0.01f)));
    EXPECT_GE(shownText().min.x, clip.min.x);
    EXPECT_LE(shownText().max.x, clip.max.x);
    EXPECT_NEAR(shownText().max.y, clip.max.y, 1) << "begins with the first kind";
    // The text must run past the lower edge, or the scrolling below would prove nothing.
    ASSERT_LT(shownText().min.y, clip.min.y);

    Input::Current().ReportMove(PlaceOf("Counts"));
    for (int notch = 0; notch < 20; ++notch) {
        Input::Current().ReportWheel(-1);
        driver.Wait(3);
    }
    // Lets the list come to rest; its end must then meet the lower edge of the clip, not go beyond
    // it.
    driver.Wait(60);
    EXPECT_NEAR(shownText().min.y, clip.min.y, 1) << "scrolls down to the last kind";
}

}  // namespace
}  // namespace marzipan
