#pragma once

#include <vector>

#include "core/data/enums.h"
#include "platform/scene/component.h"

namespace marzipan {

class DropComp;

/// The fall arrows of one cell. A direction names the side that pieces come from, and an arrow the way it points, so
/// `U` is shown by `Drop_D`.
class DropEBoard : public Component {
public:
    SceneObject* Drop_U = nullptr;
    SceneObject* Drop_D = nullptr;
    SceneObject* Drop_L = nullptr;
    SceneObject* Drop_R = nullptr;
    SceneObject* Drop_Last = nullptr;

    void SetDropImage(const DropComp& comp);
    void DeleteDropImage();
    /// What the arrows say, as the stage file stores it. It always holds a real direction.
    std::vector<DROP_DIR> DropComps() const;

private:
    SceneObject& ImageOf(DROP_DIR dir) const;
};

}  // namespace marzipan
