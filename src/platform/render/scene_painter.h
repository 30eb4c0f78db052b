#pragma once

#include <vector>

#include "platform/render/canvas.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

class Scene;

/// Turns what is active in a scene into polygons on the screen, from back to front. Needs no graphics device.
class ScenePainter {
public:
    void Paint(Scene& scene, DrawList& list);

private:
    /// What an object takes over from those above it.
    struct Inherited {
        Affine toWorld;
        int groupDepth = 0;
        float alpha = 1;
        Rect clip;
    };
    struct Order {
        Layer layer;
        int groupDepth;
        int depth;
        float nearness;
        std::size_t index;  ///< Into `m_entries`, which are in the order of the tree.

        friend auto operator<=>(const Order&, const Order&) = default;
    };
    struct Entry {
        Drawable* drawable;
        Inherited from;
    };
    struct Hole {
        Order order;
        float reach;
        Rect pixels;
    };

    void Collect(const SceneObject& object, Inherited from);
    void Collect(Drawable& drawable, Layer layer, const Inherited& from);
    std::span<const Rect> HolesBefore(const Order& order);
    const Affine& WorldToScreen(Layer layer) const { return m_worldToScreen[static_cast<std::size_t>(layer)]; }

    std::array<Affine, 2> m_worldToScreen;
    std::vector<Entry> m_entries;
    std::vector<Order> m_order;
    std::vector<Hole> m_holes;
    std::vector<Rect> m_cutting;
};

}  // namespace marzipan
