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
    auto& quad = GetOrAdd<QuadMask>(Object());
    quad.rect = {{0, 0}, size};
    quad.z = -depth;

    auto& collider = GetOrAdd<Collider>(Object());
    collider.isOpening = true;
    collider.size = size;
    collider.center = {size * 0.5f, -depth};
    collider.SetEnabled(createBoxCollider);
}

void UIMask::ReshapeBounds(Vector3 dMin, Vector3 dMax) {
    Object().SetPosition(Object().TransformPoint({dMin.x, dMin.y, 0}));
    size = dMax - dMin;
    Build();
}

}  // namespace marzipan
