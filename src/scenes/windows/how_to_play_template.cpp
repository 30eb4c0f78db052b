/*
 * Builds the help window, with one page for each entry of a constant table of lessons. A lesson's
 * rows of letters become a small board on which two pieces and a finger slide between the swapped
 * cells, and its list of sprites becomes the row of rewards above. The pages go into the window in
 * table order and their explanation labels get no text here, so the table has to stay in step with
 * the texts.
 */
#include <algorithm>
#include <array>

#include "scenes/kit/dialog.h"
#include "scenes/windows/window_templates.h"
#include "ui/windows/settings_windows.h"

namespace marzipan {
namespace {

constexpr int kColumns = 5, kRows = 3;
constexpr float kCell = 84;
constexpr float kSwapSeconds = 0.9f;

struct Spot {
    int x, y;
    friend bool operator==(Spot, Spot) = default;
};

/// A corner of a board, a swap on it, and what comes of that.
struct Lesson {
    /// A letter for each piece; capitals are those that take part.
    std::array<std::string_view, kRows> rows;
    // Column and row, both from 0, with row 0 at the top as in `rows`.
    Spot from, to;
    // Sprite names, filled from the front: AddResults counts those that are not empty and then
    // reads that many from index 0, so a gap would drop the last one.
    std::array<std::string_view, 3> results;
};

/// In the order of their texts.
constexpr Lesson kLessons[] = {
    {{"gyRpb", "bRgRy", "ypbog"}, {2, 0}, {2, 1}, {"star"}},
    {{"gyrBp", "yBBgB", "rpyog"}, {3, 0}, {3, 1}, {"line_x_blue", "line_y_blue"}},
    {{"yGrpb", "bGyro", "GpGGy"}, {0, 2}, {1, 2}, {"bomb_green", "line_c_green"}},
    {{"gPPyb", "rPoPg", "ybgry"}, {3, 1}, {2, 1}, {"butterfly_0_purple"}},
    {{"gbYpr", "YYrYY", "rpbog"}, {2, 0}, {2, 1}, {"rainbow"}},
    {{"gyrpb", "p-*gy", "ybgor"}, {1, 1}, {2, 1}, {"fx_blast"}},
};

// In ASCII the capitals come before 'a', and so do '-' and '*', which keeps the two special pieces
// at full strength as well.
bool TakesPart(char letter) {
    return letter < 'a';
}

// The six colours stand twice in kLetters in the order of kPieces, so the remainder drops the
// case: 'G' is at 8, and 8 % 6 = 2 gives piece_green. Letters must come from that list or be one
// of the two signs, since the remainder turns a failed find into some piece too.
std::string_view SpriteOf(char letter) {
    constexpr std::string_view kLetters = "rygbpoRYGBPO";
    constexpr std::array kPieces{"piece_red",  "piece_yellow", "piece_green",
                                 "piece_blue", "piece_purple", "piece_orange"};
    if (letter == '-') return "line_x_red";
    if (letter == '*') return "bomb_blue";
    return kPieces[kLetters.find(letter) % kPieces.size()];
}

// The middle cell is the origin and y grows upwards, so {2, 0} gives 84 * (0, 1) = (0, 84). The
// integer halves hit the middle only while both counts are odd.
Vector2 PlaceOf(Spot spot) {
    return kCell * Vector2(spot.x - kColumns / 2, kRows / 2 - spot.y);
}

// Both pieces and the finger use this one duration and easing, which keeps them in step.
void Shuttle(SceneObject& object, Vector2 from, Vector2 to) {
    object.Add<TweenPosition>(Vector3(from, 0), Vector3(to, 0), kSwapSeconds).ease = Ease::InOutCubic;
}

void AddBoard(const Pane& board, const Lesson& lesson) {
    constexpr Color kBystander = Color::Rgb(0xffffff, 0.4f);
    constexpr Vector2 kFingertip{-18, 52};
    board.Picture("round_rect",
                  {.width = kColumns * kCell + 24, .height = kRows * kCell + 24, .tint = Color::Rgb(0x32286a)});
    const Pane tiles = board.Group("Tiles"), pieces = board.Group("Pieces"), swapping = pieces.Group("Swap");
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const Spot spot{x, y};
            const Vector2 at = PlaceOf(spot);
            PictureOptions cell{.x = at.x, .y = at.y, .width = kCell, .height = kCell};
            tiles.Picture((x + y) % 2 == 0 ? "tile_0" : "tile_1", cell);
            const char letter = lesson.rows[y][x];
            // The tile has already been made from these options, so the tint fades just the piece.
            if (!TakesPart(letter)) cell.tint = kBystander;
            // The two that the lesson swaps slide between their tiles, where the others sit in the middle of theirs.
            const bool swapped = spot == lesson.from || spot == lesson.to;
            SceneObject& piece = (swapped ? swapping : pieces).Picture(SpriteOf(letter), cell).Object();
            if (spot == lesson.from) Shuttle(piece, at, PlaceOf(lesson.to));
            if (spot == lesson.to) Shuttle(piece, at, PlaceOf(lesson.from));
        }
    }
    // Taking off the fingertip's offset, at the finger's scale, puts the tip and not the picture's
    // middle near the piece: 14 to the right of the cell's centre and 18 below it.
    const Vector2 grip = Vector2(14, -18) - kFingertip * 0.8f;
    Shuttle(board.Picture("finger", {.scale = 0.8f}).Object(), PlaceOf(lesson.from) + grip, PlaceOf(lesson.to) + grip);
}

void AddResults(const Pane& row, const Lesson& lesson) {
    constexpr float kSide = 104, kPitch = 130;
    const auto count = std::ranges::count_if(lesson.results, [](std::string_view name) { return !name.empty(); });
    for (int i = 0; i < count; ++i) {
        // Centres the row whatever its length: one result stands at 0, two at -65 and 65.
        const float x = kPitch * (i - (count - 1) / 2.f);
        row.Picture("glow", {.x = x, .scale = 1.4f, .tint = Color::Rgb(0xffc83d)});
        AddPulse(row.Picture(lesson.results[i], {.x = x, .width = kSide, .height = kSide}).Object(), 1.08f,
                 kSwapSeconds);
    }
}

}  // namespace

void BuildGameinfoWindow(SceneObject& root) {
    auto& window = root.Add<GameinfoWindow>();
    Dialog dialog(root, {.height = 860, .width = 560});
    window.m_title = &dialog.Title();
    dialog.CloseButton([&] { window.Close(); });

    for (const Lesson& lesson : kLessons) {
        const Pane page = dialog.Group("Page");
        page.Label("Explanation", {.y = -200, .width = dialog.ContentWidth(), .height = 150});
        page.Picture("arrow", {.y = 48, .scale = 0.5f});
        AddResults(page.Group("Results", {0, -50}), lesson);
        AddBoard(page.Group("Board", {0, 222}), lesson);
        window.m_infoPage.push_back(&page.Object());
    }

    const float y = dialog.ButtonRow();
    dialog.Picture("inset", {.x = -176, .y = y, .width = 136, .height = 72});
    window.m_nowPageLabel = &dialog.Label("PageNumber", {.x = -176, .y = y, .size = 32});
    window.m_nexTlabel =
        dialog
            .Button("Next", {.literal = "", .x = 84, .y = y, .width = 320, .silent = true}, [&] { window.NextPage(); })
            .label;
}

}  // namespace marzipan
