/*
 * Walks the scene's tree, gathers the live drawables with what they inherit, sorts them from back
 * to front and lets each draw on a canvas placed for it. Quad masks are gathered in the same walk
 * as holes and are not drawn themselves. The walk has to end before the first drawing, since a
 * mask may come later in the tree than what it cuts.
 */
#include "platform/render/scene_painter.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/masks.h"
#include "platform/scene/scene.h"

namespace marzipan {
namespace {

Affine ViewOf(const Camera& camera) {
    const float scale = camera.PixelsPerUnit();
    return {{scale, 0}, {0, scale}, 1, {camera.WorldToScreen({0, 0, 0}), 0}};
}

}  // namespace

void ScenePainter::Paint(Scene& scene, DrawList& list) {
    // Set before the walk, which needs the views for clips and holes. The order must match the
    // numeric values of `Layer`.
    m_worldToScreen = {ViewOf(scene.GetCamera(Layer::World)), ViewOf(scene.GetCamera(Layer::Interface))};
    m_entries.clear();
    m_order.clear();
    m_holes.clear();
    for (const SceneObject* root : scene.Roots()) {
        if (root && root->ActiveInHierarchy()) Collect(*root, {.clip = {{0, 0}, Screen::Size()}});
    }
    std::sort(m_order.begin(), m_order.end(), [](const Order& a, const Order& b) { return a < b; });

    list.Clear();
    Canvas canvas(list);
    for (const Order& order : m_order) {
        const auto& [drawable, from] = m_entries[order.index];
        const Affine& view = WorldToScreen(order.layer);
        canvas.Place({view * from.toWorld, view, from.alpha, from.clip, HolesBefore(order)});
        drawable->Draw(canvas);
    }
}

// `from` is a copy, so changes reach this object's drawables and children but not its siblings.
// Alphas multiply, 0.5 within 0.5 giving 0.25, while a group's depth replaces the one above.
void ScenePainter::Collect(const SceneObject& object, Inherited from) {
    from.toWorld = from.toWorld * object.LocalTransform();
    if (const DrawGroup* group = object.Group()) {
        from.groupDepth = group->depth;
        from.alpha *= group->alpha;
        if (from.alpha <= 0) return;
        if (group->clip) {
            const Rect clip = BoundsOf(*group->clip, WorldToScreen(object.GetLayer()) * from.toWorld);
            from.clip = {glm::max(from.clip.min, clip.min), glm::min(from.clip.max, clip.max)};
        }
    }
    for (const auto& component : object.Components()) {
        Drawable* drawable = component->IsLive() ? component->AsDrawable() : nullptr;
        if (drawable) Collect(*drawable, object.GetLayer(), from);
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveInHierarchy()) Collect(*child, from);
    }
}

void ScenePainter::Collect(Drawable& drawable, Layer layer, const Inherited& from) {
    // A smaller z is nearer and so drawn later. The index is the place the entry is about to take,
    // and it also settles ties.
    const Order order{layer, from.groupDepth, drawable.depth, -from.toWorld.origin.z, m_entries.size()};
    if (const QuadMask* mask = drawable.AsQuadMask()) {
        m_holes.push_back(Hole::Of(*mask, order, from.toWorld, WorldToScreen(layer)));
    } else {
        m_order.push_back(order);
        m_entries.push_back({&drawable, from});
    }
}

// The span looks into a shared list that the next call empties, so it serves one drawable at a
// time.
std::span<const MaskHole> ScenePainter::HolesBefore(const Order& order) {
    m_cutting.clear();
    for (const Hole& hole : m_holes) {
        if (hole.Cuts(order)) m_cutting.push_back({hole.pixels, hole.radius});
    }
    return m_cutting;
}

ScenePainter::Hole ScenePainter::Hole::Of(const QuadMask& mask, Order order, const Affine& toWorld,
                                          const Affine& toScreen) {
    order.nearness -= toWorld.zScale * mask.z;
    const Affine toPixels = toScreen * toWorld;
    const Rect pixels = BoundsOf(mask.rect, toPixels);
    constexpr float kJustUnderHalf = 0.49f;
    // Rounds to whole pixels, with an exact half going down: 10.5 becomes 10 and 10.6 becomes 11.
    return {order,
            mask.reach,
            {glm::floor(pixels.min + kJustUnderHalf), glm::floor(pixels.max + kJustUnderHalf)},
            mask.radius * glm::length(toPixels.xAxis)};
}

std::array<Rect, 2> ScenePainter::Hole::ClearThrough() const {
    // The cap keeps the bars from turning inside out. A 100 by 40 hole with radius 10 gives bars
    // of 80 by 40 and 100 by 20.
    const float inset = std::min({radius, pixels.Size().x / 2, pixels.Size().y / 2});
    return {Rect{pixels.min + Vector2(inset, 0), pixels.max - Vector2(inset, 0)},
            Rect{pixels.min + Vector2(0, inset), pixels.max - Vector2(0, inset)}};
}

bool ScenePainter::Hole::Cuts(const Order& drawable) const {
    // At nearness -1 with a reach of 3, it cuts from -4 up to, but not including, -1.
    return order.layer == drawable.layer && order.groupDepth == drawable.groupDepth && order.depth <= drawable.depth &&
           order.nearness > drawable.nearness && order.nearness - reach <= drawable.nearness;
}

}  // namespace marzipan
