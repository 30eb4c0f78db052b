/*
 * Fits the interface to the screen and places things in it. InterfaceRoot works out the visible
 * size in layout units, scales itself to it and passes it to the enabled followers below, which
 * place themselves from the middle of the screen. The grid stands apart and arranges children by
 * count and cell size alone.
 */
#include "platform/widgets/layout.h"

#include <algorithm>

#include "platform/scene/input.h"
#include "platform/scene/scene.h"
#include "platform/widgets/widgets.h"

namespace marzipan {

Vector2 InterfaceRoot::VisibleSize() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // A layout of 1000 by 500 at aspect 1.6 would show just 800 across, so the result is 1000 by
    // 625. At aspect 2.5 it is 1250 by 500.
    if (fitWidth && layoutSize.y * aspect < layoutSize.x) return {layoutSize.x, layoutSize.x / aspect};
    return {layoutSize.y * aspect, layoutSize.y};
}

void InterfaceRoot::Awake() {
    Object().SetLayer(Layer::Interface);
    Fit();
}

void InterfaceRoot::Fit() {
    const Vector2 size = VisibleSize();
    const float cameraSize = Scene::Current().GetCamera(Layer::Interface).orthographicSize;
    // Fit runs every LateUpdate, so the followers are placed anew only when one of these two has
    // changed.
    if (size == m_fittedSize && cameraSize == m_fittedCameraSize) return;
    m_fittedSize = size;
    m_fittedCameraSize = cameraSize;
    Object().SetLocalScale(2 * cameraSize / size.y);
    for (ScreenFollower* follower : Object().GetAllInChildren<ScreenFollower>()) {
        // A disabled follower catches up through OnEnable.
        if (follower->Enabled()) follower->Apply();
    }
}

void ScreenFollower::Apply() {
    if (const InterfaceRoot* root = Object().GetInParent<InterfaceRoot>()) Follow(root->VisibleSize());
}

void ScreenAnchor::Follow(Vector2 visibleSize) {
    Object().SetLocalPosition(side * visibleSize * 0.5f + offset);
}

void ScreenStretch::Follow(Vector2 visibleSize) {
    const auto place = [](EdgeAnchor edge, float extent) {
        // With an extent of 1000, an edge of {1, -20} lies at 500 - 20 = 480.
        return edge.relative * extent / 2 + static_cast<float>(edge.absolute);
    };
    const Rect rect{{place(left, visibleSize.x), place(bottom, visibleSize.y)},
                    {place(right, visibleSize.x), place(top, visibleSize.y)}};
    Object().SetLocalPosition(rect.Center());
    if (auto* widget = Object().Get<UIWidget>()) widget->size = rect.Size();
    if (auto* collider = Object().Get<Collider>()) collider->size = rect.Size();
    // The object now sits at the rectangle's centre, so the clip is centred on its own origin. A
    // group without a clip stays unclipped.
    if (DrawGroup* group = Object().Group(); group && group->clip) group->clip = Rect::Around({0, 0}, rect.Size());
}

void UIGrid::Reposition() {
    std::vector<SceneObject*> cells;
    for (const auto& child : Object().Children()) {
        if (child->ActiveSelf()) cells.push_back(child.get());
    }
    const int count = static_cast<int>(cells.size());
    // Also keeps perLine from being 0 in the divisions below.
    if (count == 0) return;
    const int perLine = maxPerLine > 0 ? maxPerLine : count;
    const int lastRow = (count - 1) / perLine;
    const float firstRow = centerVertically ? static_cast<float>(lastRow) / 2 : 0;
    for (int i = 0; SceneObject * cell : cells) {
        const int row = i / perLine, column = i % perLine;
        const int inRow = std::min(perLine, count - row * perLine);
        // Each row is centred by its own number of cells: five cells at three per line put the
        // last two at columns -0.5 and 0.5, and the rows at 0.5 and -0.5 if centred vertically.
        cell->SetLocalPosition(Vector2(column - (inRow - 1) * 0.5f, firstRow - row) * cellSize);
        ++i;
    }
}

}  // namespace marzipan
