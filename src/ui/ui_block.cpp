#include "ui/ui_block.h"

#include "engine/match_manager.h"
#include "platform/scene/scene.h"
#include "platform/widgets/widgets.h"

namespace marzipan {
namespace {

/// Lays the cover beyond the upper edge of a row of the board: above it for `side` 1, below it for -1.
void PlaceAtRow(UISprite& cover, int row, float side) {
    const float edge =
        MatchManager::Instance->m_gameField->Position().y + kCellPitch * (0.5f - static_cast<float>(row));
    Scene& scene = Scene::Current();
    const Vector3 seen = scene.GetCamera(Layer::World).SeenBy(scene.GetCamera(Layer::Interface), {0, edge, 0});
    SceneObject& object = cover.Object();
    object.SetPosition({0, seen.y, 0});
    object.SetLocalY(object.LocalPosition().y + side * cover.size.y / 2);
}

}  // namespace

void UIBlock::Place() {
    const MatchManager& match = *MatchManager::Instance;
    PlaceAtRow(*Top_spr, match.TopEmptyCnt, 1);
    PlaceAtRow(*Bottom_spr, MatchDefine::MaxY - match.BottomEmptyCnt, -1);
}

}  // namespace marzipan
