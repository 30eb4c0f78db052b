/*
 * Builds the stage editor's screen and hands pointers to its live parts to one EditorManager.
 * Registration stores a builder; when that runs, it creates the manager, gives it its stage and
 * set, and lays out the board in the middle, the commands, spawn lines and counts on the left and
 * the palette on the right. The manager is the shared state: the layout functions fill in its
 * pointers, and the buttons and the "all" boxes call back into it. Positions are layout units from
 * the middle of the screen or of the parent group, with y pointing up.
 */
#include "scenes/editor_scene.h"

#include <fmt/core.h>

#include "core/data_manager.h"
#include "editor/eboard.h"
#include "editor/editor_manager.h"
#include "platform/scene/application.h"
#include "platform/scene/template.h"
#include "scenes/board_templates.h"
#include "scenes/editor_parts.h"
#include "scenes/game_scenes.h"

namespace marzipan {
namespace {

constexpr float kMargin = 12;
// Half the height less the margin: 940 / 2 - 12 = 458. The side panels reach from -kTop to kTop,
// so parts are placed down from kTop or up from -kTop.
constexpr float kTop = kEditorHeight / 2.f - kMargin;
// The middle of the right panel: (1480 - 332) / 2 - 12 = 562. The left panel uses the negated
// value.
constexpr float kSidePanelX = (kEditorWidth - kSidePanelWidth) / 2 - kMargin;
constexpr float kGridSide = Stage::kSide * EBoard::kSize;
/// Around the grid, with the numbers of its columns and rows.
constexpr float kRim = 26;
constexpr float kBoardSide = kGridSide + 2 * kRim;
constexpr float kTogglePitch = 27;
// The line that falls on 0. Labels spread evenly around it only when Stage::kSide is odd, since
// the division drops the remainder.
constexpr int kMiddleLine = Stage::kSide / 2;
constexpr Ink kPaleInk{Color::Rgb(0xd9d2ff), {}};

constexpr std::string_view kHelp =
    "[c4123a]Left button[-] places, [c4123a]right button[-] removes; drag to paint, or to lay a belt.\n"
    "[c4123a]Right click[-] in the palette for more. [c4123a]Ctrl + right button[-] leaves a cell without a piece.\n"
    "[c4123a]Wheel[-] turns a belt's open end. [c4123a]Ctrl + wheel[-] numbers a warp. [c4123a]Keypad Enter[-] plays.";

/// By `TOGGLE_TYPE`.
constexpr std::string_view kSpawnIcons[] = {"piece_red",     "food_1",       "spiral",          "donut",
                                            "time_bomb_red", "mystery_blue", "chameleon_green", "key_yellow"};

// Returns the group and not its picture, so parts added later are placed from the panel's middle.
Pane AddSidePanel(Pane ui, std::string name, float x) {
    const Pane panel = ui.Group(std::move(name), {x, 0});
    panel.Picture("panel", {.width = kSidePanelWidth, .height = 2 * kTop});
    return panel;
}

void AddDarkPlate(Pane parent, float y, float width, float height) {
    parent.Picture("round_rect", {.y = y, .width = width, .height = height, .tint = kEditorPlum});
}

void AddBoard(Pane ui, EditorManager& editor) {
    const Pane board = ui.Group("Board", {0, kTop - kBoardSide / 2});
    AddDarkPlate(board, 0, kBoardSide, kBoardSide);
    for (int i = 0; i < Stage::kSide; ++i) {
        const std::string number = std::to_string(i);
        // The labels stand in the middle of the rim: half the grid plus half the rim away from the
        // centre.
        const float along = EBoard::kSize * (i - kMiddleLine), edge = (kGridSide + kRim) / 2;
        board.Label("Column", {.literal = number, .x = along, .y = edge, .size = 16, .ink = kPaleInk});
        // Negated because y points up: row 0 stands at the top, as column 0 stands at the left.
        board.Label("Row", {.literal = number, .x = -edge, .y = -along, .size = 16, .ink = kPaleInk});
    }
    // The origin of this group is the grid's upper left corner, so positions inside the grid have
    // a positive x and a negative y.
    editor.EditorField = &board.Group("EditorField", {-kGridSide / 2, kGridSide / 2}).Object();
    editor.EBoard_Prefab = Template::Register("Editor/EBoard", BuildEditorCell);

    // The status plate is 50 high, so a centre 31 below the board leaves a gap of 6. The help
    // panel is 82 high, so 41 above -kTop puts its lower edge level with the side panels.
    constexpr float kStatusY = kTop - kBoardSide - 31, kHelpY = 41 - kTop;
    AddDarkPlate(ui, kStatusY, kBoardSide, 50);
    editor.m_status =
        &ui.Label("Status", {.y = kStatusY, .width = kBoardSide - 40, .height = 46, .size = 20, .ink = {kWhite, {}}});
    ui.Picture("panel", {.y = kHelpY, .width = kBoardSide, .height = 82});
    ui.Label("Help", {.literal = kHelp, .y = kHelpY + 2, .width = kBoardSide - 30, .height = 66, .size = 17});
}

void AddCommands(Pane panel, EditorManager& editor) {
    panel.Picture("ribbon", {.y = kTop - 44, .width = kSidePanelWidth - 8, .height = 96});
    // Composed once, so m_Set and m_Stage must be set before this runs. Set 0 and stage 1 give
    // "Stage A1".
    const std::string title = fmt::format("Stage {}{}", static_cast<char>('A' + editor.m_Set), editor.m_Stage);
    panel.Label("Title", {.literal = title, .y = kTop - 39, .width = 200, .size = 32, .ink = InkOn(kPink)});

    const auto button = [&panel](const char* name, Hue hue, float x, Action onClick) {
        const ButtonOptions options{.style = hue,
                                    .literal = name,
                                    .x = x,
                                    .y = kTop - 124,
                                    .width = 100,
                                    .height = 60,
                                    .size = 22,
                                    .silent = true};
        panel.Button(name, options, std::move(onClick));
    };
    // The buttons keep these callbacks, which hold the editor by reference, so it must live as
    // long as they do. Centres 103 apart leave gaps of 3 between buttons 100 wide.
    button("New", kOrange, -103, [&editor] { editor.NewStage(); });
    button("Save", kBlue, 0, [&editor] { editor.SaveStage(); });
    button("Play", kGreen, 103, [&editor] { editor.PlayGame(); });
}

UIToggle& AddToggle(Pane parent, std::string name, Vector2 at, Vector2 size, std::string_view off,
                    std::string_view on) {
    // Collider and toggle sit on the group's own object, and the collider takes the full size. The
    // "off" picture is the base; the "on" picture is added after it and becomes the toggle's mark.
    const Pane pane = parent.Group(std::move(name), at);
    pane.Object().Add<Collider>(size);
    pane.Picture(off, {.width = size.x, .height = size.y}).keepAspect = true;
    auto& toggle = pane.Object().Add<UIToggle>();
    toggle.mark = &pane.Picture(on, {.width = size.x, .height = size.y}).Object();
    return toggle;
}

void AddSpawnLines(Pane panel, EditorManager& editor, float top) {
    AddHeading(panel, "Spawn lines", top);
    const Pane groups = panel.Group("CheckGroups", {0, top});
    editor.ToggleSwitch = &AddToggle(groups, "ToggleSwitch", {118, 0}, {60, 32}, "toggle_off", "toggle_on");
    editor.ToggleSwitch->SetValueSilently(true);
    // Wrapping the switch's object in a Pane makes it the parent, so -46 counts from the switch
    // and not from the panel.
    editor.ToggleSwitchText =
        &Pane(editor.ToggleSwitch->Object()).Label("XroY", {.literal = "X", .x = -46, .size = 22, .ink = kLinkInk});

    constexpr float kAllX = 5 * kTogglePitch + 3, kRowPitch = 30;
    // The middle column lands on -2 and its neighbours on -29 and 25. Column -1 is no line of the
    // board: the icons use it as the place left of column 0.
    const auto columnX = [](int column) { return kTogglePitch * (column - kMiddleLine) - 2; };
    const auto addCaption = [&groups](std::string_view text, float x) {
        groups.Label("Line", {.literal = text, .x = x, .y = -32, .size = 15, .ink = kSoftInk});
    };
    for (int i = 0; i < Stage::kSide; ++i) addCaption(std::to_string(i), columnX(i));
    addCaption("all", kAllX);

    // The kind is the TOGGLE_TYPE, the index of the icon and the row at once, so these must keep
    // one order, and kSpawnIcons needs an entry for every row. Rows go down by 30: kind 2 lies at
    // -118.
    for (int kind = 0; kind < std::ssize(editor.List_Toggle); ++kind) {
        const float y = -58 - kRowPitch * kind;
        const auto box = [&](std::string_view which, float x) {
            const std::string name = fmt::format("Spawn {} {}", NameOf(static_cast<TOGGLE_TYPE>(kind)), which);
            return &AddToggle(groups, name, {x, y}, Vector2(kTogglePitch), "tick_box", "tick");
        };
        groups.Picture(kSpawnIcons[kind], {.x = columnX(-1) - 3, .y = y, .width = 29, .height = 29});
        EditorManager::ToggleRow& row = editor.List_Toggle[kind];
        for (int i = 0; i < Stage::kSide; ++i) row.lines[i] = box(std::to_string(i), columnX(i));
        row.all = box("all", kAllX);
        // The kind is copied because the handler outlives the loop.
        row.all->onChange = [&editor, kind](bool) { editor.clickAllCheckToggle(kind); };
    }
}

void AddCounts(Pane panel, EditorManager& editor, float top) {
    AddHeading(panel, "On the board", top);
    constexpr float kPlateWidth = kSidePanelWidth - 28, kInset = 10;
    // The plate starts 20 below `top` and ends 18 above the panel's lower edge, whatever `top` is.
    // For -36 the height is 384 and the centre -248, so it spans -56 to -440.
    const float height = top + kTop - 38, y = top - 20 - height / 2;
    AddDarkPlate(panel, y, kPlateWidth, height);

    // A board may hold dozens of kinds: the list keeps its size and scrolls, clipped to the plate.
    constexpr float kViewWidth = kPlateWidth - 2 * kInset;
    UIScrollView& view = panel.ScrollArea("Counts", {.y = y, .width = kViewWidth, .height = height - 2 * kInset});
    auto& list = view.Object().Add<ScrollingText>();
    // Leaves the scroll bar room on the right.
    const LabelOptions lines{.x = -kInset / 2, .width = kViewWidth - kInset, .size = 20, .ink = {kWhite, {}}};
    // The view is 284 wide and the label 274, moved left by 5: it runs from -142 to 132 and keeps
    // 10 free at the right.
    UILabel& label = Pane(*view.content).Label("TextInfo", lines);
    label.Style().box.y = 0;  // as tall as the list
    label.Style().verticalAlign = VerticalAlign::Top;
    label.Style().lineSpacing = 1.1f;
    // The list and the manager share this one label.
    list.textLabel = editor.TextInfo = &label;
    editor.m_textInfoList = &list;
}

void BuildEditorScene(SceneObject& root, const EditorOptions& options) {
    auto& editor = root.AddChild("EditorManager").Add<EditorManager>();
    editor.m_Stage = options.stage;
    editor.m_Set = options.set;
    BuildPanelManager(root.AddChild("PanelManager"));

    const Pane ui(root.AddChild("Interface"));
    ui.Object().Add<InterfaceRoot>().layoutSize = {kEditorWidth, kEditorHeight};
    ui.Backdrop("bg_map");
    AddBoard(ui, editor);

    const Pane left = AddSidePanel(ui, "Stage", -kSidePanelX);
    AddCommands(left, editor);
    AddSpawnLines(left, editor, kTop - 186);
    AddCounts(left, editor, kTop - 494);

    const Pane right = AddSidePanel(ui, "Tools", kSidePanelX);
    AddDarkPlate(right, kTop - 46, kSidePanelWidth - 28, 56);
    editor.m_selectionName =
        &right.Label("Selection", {.y = kTop - 46, .width = kSidePanelWidth - 52, .size = 24, .ink = {kWhite, {}}});
    // The plate behind the selection's name ends at kTop - 74, so the palette begins 8 below it.
    BuildEditorPalette(right, kTop - 82);
}

}  // namespace

void AddHeading(Pane panel, std::string_view text, float y) {
    panel.Label("Heading", {.literal = text, .y = y, .width = kSidePanelWidth - 40, .size = 20, .align = Align::Left});
}

void RegisterEditorScenes(Application& application, const EditorOptions& options) {
    DataManager::Path_Stage = options.project + "/" + std::string(DataManager::kStageFolder);
    RegisterGameScenes(application, {.trialStage = options.stage, .trialSet = options.set});
    // Copies the options, since the builder can run after this call has returned and the caller's
    // object is gone.
    application.RegisterScene("EditorMode", [options](SceneObject& root) { BuildEditorScene(root, options); });
}

}  // namespace marzipan
