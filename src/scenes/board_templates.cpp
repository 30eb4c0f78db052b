/*
 * Builds the board's cells and its outline. A cell comes from a template, whose builder also
 * registers the template of the edge mask and hands it to the `Board`. The outline is no template:
 * it is built at once as a child of the field, and the caller gets its `Border`.
 */
#include "scenes/board_templates.h"

#include "board/board.h"
#include "board/border.h"
#include "engine/gravity_displayer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "scenes/board_masks.h"

namespace marzipan {
namespace {

/// Behind the tiles, which hide the inner half of the line: the frame takes no room from the cells.
constexpr float kOutlineDepth = LayerDepth(PanelType::Default_Full) + 0.05f;

void BuildEdgeMask(SceneObject& object) {
    // The mask begins at depth -0.15 and reaches 0.33 further, to 0.18, counted from the object
    // itself.
    AddCellMask(object, kAllPieces);
}

void BuildCell(SceneObject& object) {
    object.Add<Board>().m_maskPrefab = Template::Register("Board/EdgeMask", BuildEdgeMask);

    auto& gravity = object.Add<GravityDisplayer>();
    gravity.m_dropDirections = {"gravity_down", "gravity_up", "gravity_right", "gravity_left"};
    gravity.alphaCurve = {{0, 0}, {0.25f, 0.95f}, {0.6f, 0.85f}, {1, 0}};
    gravity.positionCurve = {{0, 0, 0.6f}, {1, 1, 0.6f}};
    gravity.m_target = &object.AddChild("GravityArrow").Add<SpriteRenderer>();
    // Transparent at first, as at both ends of `alphaCurve`.
    gravity.m_target->color.a = 0;
}

}  // namespace

const Template* CellTemplate() {
    return Template::Register("Board/Cell", BuildCell);
}

Border& BuildBorder(SceneObject& gameField) {
    SceneObject& object = gameField.AddChild("Border", Vector3(0, 0, kOutlineDepth));
    object.SetLocalScale({1, -1, 1});  // Rows run downwards.
    object.Add<MeshRenderer>().sprite = FindSprite("outline");

    auto& border = object.Add<Border>();
    // The pitch of the cells, turned from world units into art units.
    border.BlockPixel = kCellPitch * kArtUnitsPerWorldUnit;
    border.lineWidth = 16;
    return border;
}

}  // namespace marzipan
