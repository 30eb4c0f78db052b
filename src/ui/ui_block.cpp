/*
 * Fits two interface covers and a world-layer band to the board's used rows, on enabling and again
 * each late update. Row edges are worked out in world units, and only the covers' edges pass
 * through both cameras.
 */
#include "ui/ui_block.h"

#include "engine/match_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/widgets/widgets.h"

namespace marzipan {
namespace {

// Row 0 is centred on the field's origin and rows run downwards, so row 2 starts 1.5 pitches below
// it.
float UpperEdgeOfRow(int row) {
    return MatchManager::Instance->m_gameField->Position().y + kCellPitch * (0.5f - static_cast<float>(row));
}

/// Lays the cover beyond a height in the world: above it for `side` 1, below it for -1.
void PlaceBeyond(UISprite& cover, float edge, float side) {
    Scene& scene = Scene::Current();
    const Vector3 seen = scene.GetCamera(Layer::World).SeenBy(scene.GetCamera(Layer::Interface), {0, edge, 0});
    SceneObject& object = cover.Object();
    object.SetPosition({0, seen.y, 0});
    // The size is in local units, so the half-height shift follows the world placement.
    object.SetLocalY(object.LocalPosition().y + side * cover.size.y / 2);
}

}  // namespace

void UIBlock::OnEnable() {
    m_band->SetEnabled(true);
    Place();
}

void UIBlock::OnDisable() {
    m_band->SetEnabled(false);
}

void UIBlock::Place() {
    const MatchManager& match = *MatchManager::Instance;
    const float top = UpperEdgeOfRow(match.TopEmptyCnt);
    // The first unused row's upper edge is the last used row's lower edge.
    const float bottom = UpperEdgeOfRow(MatchDefine::MaxY - match.BottomEmptyCnt);
    PlaceBeyond(*Top_spr, top, 1);
    PlaceBeyond(*Bottom_spr, bottom, -1);

    m_band->size = Vector2(Scene::Current().GetCamera(Layer::World).VisibleRect().Size().x, top - bottom);
    m_band->Object().SetPosition({0, (top + bottom) / 2, 0});
}

}  // namespace marzipan
