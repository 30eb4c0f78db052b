/*
 * Draws a cell's fall directions as arrows and reads them back for saving. The arrows' active
 * flags are the only record: SetDropImage adds one without clearing the others, so a cell can have
 * several directions.
 */
#include "editor/drop_eboard.h"

#include "editor/comp.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

SceneObject& DropEBoard::ImageOf(DROP_DIR dir) const {
    switch (dir) {
        case DROP_DIR::U: return *Drop_D;
        case DROP_DIR::D: return *Drop_U;
        case DROP_DIR::L: return *Drop_R;
        case DROP_DIR::R: return *Drop_L;
        default: return *Drop_Last;
    }
}

void DropEBoard::SetDropImage(const DropComp& comp) {
    ImageOf(comp.m_DropDir).SetActive(true);
}

void DropEBoard::DeleteDropImage() {
    for (SceneObject* image : {Drop_U, Drop_D, Drop_L, Drop_R, Drop_Last}) image->SetActive(false);
}

std::vector<DROP_DIR> DropEBoard::DropComps() const {
    using enum DROP_DIR;
    std::vector<DROP_DIR> dirs;
    for (const DROP_DIR dir : {D, U, R, L}) {
        if (ImageOf(dir).ActiveSelf()) dirs.push_back(dir);
    }
    // Comes before the `List` mark, which is no direction: a cell with `Drop_Last` alone gives U,
    // List.
    if (dirs.empty()) dirs.push_back(U);
    if (Drop_Last->ActiveSelf()) dirs.push_back(List);
    return dirs;
}

}  // namespace marzipan
