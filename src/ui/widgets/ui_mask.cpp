/*
 * Applies the cut-out's fields to a quad mesh and a collider on the same object. Both are reused
 * if present, so `Build` can run again after each change.
 */
#include "ui/widgets/ui_mask.h"

#include "platform/render/masks.h"
#include "platform/scene/input.h"

namespace marzipan {
namespace {

template <class T>
T& GetOrAdd(SceneObject& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

}  // namespace

void UIMask::Build() {
    FillMesh(GetOrAdd<QuadMask>(Object()));

    auto& collider = GetOrAdd<Collider>(Object());
    collider.isOpening = true;
    collider.size = size;
    collider.center = {size * 0.5f, -depth};
    collider.SetEnabled(createBoxCollider);
}

QuadMask& UIMask::FillMesh(QuadMask& mesh) const {
    mesh.rect = {{0, 0}, size};
    mesh.z = -depth;
    mesh.radius = cornerRadius;
    return mesh;
}

void UIMask::ReshapeBounds(Vector3 dMin, Vector3 dMax) {
    // The lower left corner is the origin, so the object itself moves to `dMin`, and only the
    // difference goes into `size`.
    Object().SetPosition(Object().TransformPoint({dMin.x, dMin.y, 0}));
    size = dMax - dMin;
    Build();
}

}  // namespace marzipan
