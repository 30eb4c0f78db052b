#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace marzipan {

class Canvas;
class QuadMask;

/// A component that shows something. Within a layer the order is: the group's depth, `depth`, z from far to near,
/// and last the order of the tree.
class Drawable : public Component {
public:
    Color color = kWhite;
    int depth = 0;

    /// Draws in the object's own space. Nothing that the rules depend on may happen here: play can run undrawn.
    virtual void Draw(Canvas& canvas) = 0;

    Drawable* AsDrawable() final { return this; }
    virtual const QuadMask* AsQuadMask() const { return nullptr; }
};

/// Orders, fades and clips what its object and all below it draw and take touches with.
class DrawGroup : public Component {
public:
    /// The nearest group above a drawable or collider decides; without one it is 0.
    int depth = 0;
    /// Multiplies with the groups above it.
    float alpha = 1;
    /// In the object's own space; the clips of the groups above it hold too.
    std::optional<Rect> clip;
};

}  // namespace marzipan
