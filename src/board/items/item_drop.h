#pragma once

#include "core/data/enums.h"
#include "platform/scene/math.h"
#include "platform/scene/routine.h"

namespace marzipan {

class Board;
class Item;

/// How fast one piece is falling. A fall is made of segments, one for each cell, and the speed carries over from one
/// to the next until the piece lands. Speeds are world units a second, and grow by the frame.
class ItemDrop {
public:
    float C_Speed = 0;  // of a piece that has just been spawned
    float E_Speed = 0;  // of a piece that set off from a cell
    float Accel = 0;
    bool CreateDrop = false;
    bool FirstBoardDrop = true;

    /// Back to rest.
    void Init();
    void Copy(const ItemDrop& ida) { *this = ida; }

    /// Carries the piece over one segment, to `des` in the cell `bd`; a piece that sinks into a warp has no cell.
    /// `Create` begins a spawn fall, and `side` is a diagonal slide. Run it on the piece.
    Routine Co_ItemDrop(Item* item, Vector3 des, bool Create, bool side, Board* bd, Action onComplete,
                        DROP_DIR drop_Dir);
    /// Whether the piece has reached or passed `des`.
    static bool Arrive(DROP_DIR drop_Dir, const Item* item, Vector3 des);

private:
    float Accelerate(bool side);
    void EndSegment(Item& item, Board* bd, DROP_DIR drop_Dir);
};

}  // namespace marzipan
