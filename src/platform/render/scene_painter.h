#pragma once

#include <vector>

#include "platform/render/canvas.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

class QuadMask;
class Scene;

/// Turns what is active in a scene into polygons on the screen, from back to front. Needs no graphics device.
class ScenePainter {
public:
    /// Where a drawable comes in the drawing: they are drawn in this order.
    struct Order {
        Layer layer;
        int groupDepth;
        int depth;
        float nearness;
        std::size_t index;  ///< In the order of the tree.

        friend auto operator<=>(const Order&, const Order&) = default;
    };

    /// Where a quad mask cuts what lies behind it.
    struct Hole {
        Order order;
        float reach;
        /// Whole pixels, or a hair's breadth of what is hidden could show between two masks.
        Rect pixels;
        /// Of its corners, in pixels.
        float radius = 0;

        /// The mask of a drawable at `order`, placed by `toWorld` and seen through `toScreen`.
        static Hole Of(const QuadMask& mask, Order order, const Affine& toWorld, const Affine& toScreen);
        /// It cuts what is drawn behind it within its reach, on its layer and group depth, and at no lower a depth.
        bool Cuts(const Order& drawable) const;
        /// The parts of it that are clear all through: all of it but the squares of its rounded corners.
        std::array<Rect, 2> ClearThrough() const;
    };

    void Paint(Scene& scene, DrawList& list);

private:
    /// What an object takes over from those above it.
    struct Inherited {
        Affine toWorld;
        int groupDepth = 0;
        float alpha = 1;
        Rect clip;
    };
    struct Entry {
        Drawable* drawable;
        Inherited from;
    };

    void Collect(const SceneObject& object, Inherited from);
    void Collect(Drawable& drawable, Layer layer, const Inherited& from);
    std::span<const MaskHole> HolesBefore(const Order& order);
    const Affine& WorldToScreen(Layer layer) const { return m_worldToScreen[static_cast<std::size_t>(layer)]; }

    std::array<Affine, 2> m_worldToScreen;
    std::vector<Entry> m_entries;
    std::vector<Order> m_order;
    std::vector<Hole> m_holes;
    std::vector<MaskHole> m_cutting;
};

}  // namespace marzipan
