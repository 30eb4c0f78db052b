#include "board/items/item_drop.h"

#include <algorithm>
#include <numbers>

#include "board/board.h"
#include "board/items/item.h"
#include "board/items/item_manager.h"
#include "core/sound_manager.h"
#include "platform/scene/game_time.h"

namespace marzipan {

void ItemDrop::Init() {
    *this = {};
    C_Speed = ItemManager::Instance->CreateStartSpeed;
    E_Speed = ItemManager::Instance->ExistStartSpeed;
}

// While a piece spawns or leaves its first cell, the gain in speed itself grows; after that it is steady.
float ItemDrop::Accelerate(bool side) {
    const ItemManager& tuning = *ItemManager::Instance;
    float& speed = CreateDrop ? C_Speed : E_Speed;
    if (CreateDrop || FirstBoardDrop) {
        Accel += (CreateDrop ? tuning.CreateAccel : tuning.ExistAccel) * (side ? std::numbers::sqrt2_v<float> : 1);
        speed += Accel;
    } else {
        speed += tuning.ExistAccel;
    }
    speed = std::min(speed, tuning.MaxSpeed);
    return speed;
}

Routine ItemDrop::Co_ItemDrop(Item* item, Vector3 des, bool Create, bool side, Board* bd, Action onComplete,
                              DROP_DIR drop_Dir) {
    SceneObject& object = item->Object();
    if (Create) CreateDrop = true;
    const Vector3 start = object.Position();
    const Vector3 dir = Normalized(des - start);
    const float length = Distance(start, des);

    // A warp may turn the fall, so the piece that sinks into it need not move along `drop_Dir`: its distance decides.
    for (float covered = 0;;) {
        covered += Accelerate(side) * Time::kStep;
        object.SetPosition(start + dir * covered);
        if (covered >= length || (bd && Arrive(drop_Dir, item, des))) break;
        co_await NextFrame();
    }
    object.SetPosition(des);
    EndSegment(*item, bd, drop_Dir);
    if (onComplete) onComplete();
}

void ItemDrop::EndSegment(Item& item, Board* bd, DROP_DIR drop_Dir) {
    if (!bd) {
        Init();
    } else if (bd->CheckLastDrop()) {
        SoundManager::Instance->PlayEffect("drop");
        item.ListDropAnim(drop_Dir);
        Init();
    } else {
        FirstBoardDrop = false;
        // A spawned piece slows to the pace of the piece ahead of it.
        if (CreateDrop && bd->GravityReferenceItemExist()) Init();
    }
}

bool ItemDrop::Arrive(DROP_DIR drop_Dir, const Item* item, Vector3 des) {
    const Vector3 position = item->Object().Position();
    switch (drop_Dir) {
        case DROP_DIR::D: return position.y >= des.y;
        case DROP_DIR::L: return position.x >= des.x;
        case DROP_DIR::R: return position.x <= des.x;
        default: return position.y <= des.y;
    }
}

}  // namespace marzipan
