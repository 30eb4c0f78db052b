#pragma once

#include "platform/scene/component.h"

namespace marzipan {

class QuadMask;

/// A rectangular cut-out in whatever lies behind it on its panel, with corners that may be rounded. Its lower left
/// corner is the object's origin.
class UIMask : public Component {
public:
    Vector2 size{1};
    /// How far in front of its object it lies.
    float depth = 1;
    /// Of its corners.
    float cornerRadius = 0;
    /// Touches go through the cut-out too.
    bool createBoxCollider = true;

    /// Applies the fields above.
    void Build();
    QuadMask& FillMesh(QuadMask& mesh) const;
    /// Makes it reach from one local point to another.
    void ReshapeBounds(Vector3 dMin, Vector3 dMax);
};

}  // namespace marzipan
