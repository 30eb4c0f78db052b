/*
 * Builds one cell of the level editor's grid: a stack of pictures, numbers and arrows, whose
 * pointers go into the `EBoard` on the cell's root. The helpers each add one kind of part and give
 * it its place in the `Depth` order, which holds across cells. The parts hang below the root,
 * while `EBoard` and `HoverMark` merely point to them. What is placed in the middle uses
 * `EBoard::kMiddle`, as the cell's origin need not be its centre.
 */
#include "editor/drop_eboard.h"
#include "editor/eboard.h"
#include "scenes/editor_parts.h"

namespace marzipan {
namespace {

/// Some pictures reach into other cells, so the whole grid is drawn layer by layer.
enum Depth { kWell = 1, kFloor, kStele, kCover, kBlock, kPiece, kCage, kMarker, kNumber, kArrows, kHover };

/// Smaller than in play, which leaves more of the floor to be seen.
constexpr float kPieceSide = 62;
// With arrows 38 wide, each spans from -2 to 36 along its own direction, so opposite ones overlap
// by 4 in the middle.
constexpr float kArrowOffset = 17;

/// Shows its mark while the pointer is over its object.
class HoverMark : public Component {
public:
    // Hides the mark at once, so a new cell does not look hovered.
    explicit HoverMark(SceneObject& mark) : m_mark(mark) { mark.SetActive(false); }
    void OnPointerEnter(const PointerEvent&) override { m_mark.SetActive(true); }
    void OnPointerExit(const PointerEvent&) override { m_mark.SetActive(false); }

private:
    // A reference, not an owner: the mark has to live as long as this component can get pointer
    // events.
    SceneObject& m_mark;
};

// A picture in the middle of the cell, as large as the cell unless `side` says otherwise.
CompImage* AddLayerImage(Pane cell, Depth depth, float side = EBoard::kSize) {
    CompImage& image = AddCompImage(cell, EBoard::kMiddle, side);
    SetDepth(image.Object(), depth);
    return &image;
}

// `at` counts from the origin of the pane that is passed in, not from the cell's middle.
UILabel* AddNumber(Pane cell, Vector2 at, Hue hue) {
    UILabel& label = cell.Label("Number", {.x = at.x, .y = at.y, .size = 19, .ink = InkOn(hue)});
    label.depth = kNumber;
    return &label;
}

SceneObject& AddSquare(Pane cell, std::string_view sprite, float side, Color tint, Depth depth) {
    UISprite& square = cell.Picture(
        sprite, {.x = EBoard::kMiddle.x, .y = EBoard::kMiddle.y, .width = side, .height = side, .tint = tint});
    square.depth = depth;
    return square.Object();
}

// The arrows and the list sign lie around the group's own origin, which is the cell's middle. The
// group is switched off at the end, so a new cell shows none of them.
DropEBoard* AddArrows(Pane cell) {
    const Pane pane = cell.Group("Arrows", EBoard::kMiddle);
    pane.Picture("white", {.width = EBoard::kSize, .height = EBoard::kSize, .tint = kEditorPlum.WithAlpha(0.6f)});
    // `x` and `y` are a direction of -1, 0 or 1 on each axis, scaled here to the offset.
    const auto arrow = [&pane](std::string_view sprite, float x, float y) {
        return &pane.Picture(sprite, {.x = x * kArrowOffset, .y = y * kArrowOffset, .width = 38, .height = 38})
                    .Object();
    };
    auto& arrows = pane.Object().Add<DropEBoard>();
    arrows.Drop_U = arrow("gravity_up", 0, 1);
    arrows.Drop_D = arrow("gravity_down", 0, -1);
    arrows.Drop_L = arrow("gravity_left", -1, 0);
    arrows.Drop_R = arrow("gravity_right", 1, 0);
    arrows.Drop_Last = &pane.Picture("editor_list", {.x = -25, .y = 25, .width = 26, .height = 26}).Object();
    SetDepth(pane.Object(), kArrows);
    pane.Object().SetActive(false);
    return &arrows;
}

}  // namespace

CompImage& AddCompImage(Pane parent, Vector2 position, float side) {
    const Pane pane = parent.Group("Image", position);
    auto& image = pane.Object().Add<CompImage>();
    image.size = Vector2(side);
    image.keepAspect = true;
    // The mark sits in the lower right corner and sticks out a little: for a side of 100 its
    // centre is 34 from the middle and its size 40, so it ends at 54, 4 past the edge.
    const float corner = side * 0.34f, mark = side * 0.4f;
    image.anyColorMark =
        &pane.Picture("editor_any", {.x = corner, .y = -corner, .width = mark, .height = mark}).Object();
    return image;
}

void BuildEditorCell(SceneObject& root) {
    const Pane pane(root);
    auto& cell = root.Add<EBoard>();
    // `HoverMark` and whatever else on the root listens to the pointer depend on this area, which
    // covers the full cell.
    root.Add<Collider>(Vector2(EBoard::kSize), EBoard::kMiddle);
    AddSquare(pane, "round_rect", EBoard::kSize - 8, kBlack.WithAlpha(0.22f), kWell);
    // The square is made first, and then hidden by the `HoverMark` that receives it.
    root.Add<HoverMark>(AddSquare(pane, "white", EBoard::kSize, kWhite.WithAlpha(0.2f), kHover));

    cell.PanelD.Img = AddLayerImage(pane, kFloor);
    cell.PanelB.Img = AddLayerImage(pane, kStele);
    cell.PanelB.Text = AddNumber(pane, {15, -13}, kGrey);
    cell.PanelF.Img = AddLayerImage(pane, kCover);
    cell.PanelUn.Img = AddLayerImage(pane, kBlock);
    cell.Item_Img = AddLayerImage(pane, kPiece, kPieceSide);
    cell.PanelUp.Img = AddLayerImage(pane, kCage);
    cell.PanelT.Img = AddLayerImage(pane, kMarker);
    // A child of the marker's picture, so (0, 0) is the middle of that picture and the number
    // moves along with it.
    cell.PanelT.Text = AddNumber(Pane(cell.PanelT.Img->Object()), {0, 0}, kPurple);
    cell.Etc_Img = AddLayerImage(pane, kMarker);
    cell.PanelUn_Img_Sub = &pane.Picture("editor_belt_end").Object();
    SetDepth(*cell.PanelUn_Img_Sub, kMarker);
    cell.Drop_EBoard = AddArrows(pane);

    cell.PanelD_Spr1 = FindSprite("tile_0");
    cell.PanelD_Spr2 = FindSprite("tile_1");
    cell.PanelD_Spr3 = FindSprite("tile_2");
    cell.ConveyerBelt1 = FindSprite("belt_straight");
    cell.ConveyerBelt2 = FindSprite("belt_corner");
}

}  // namespace marzipan
