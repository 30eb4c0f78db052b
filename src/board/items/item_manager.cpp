/*
 * Finds the template of a kind, draws its pieces from the object pool and serves their tints.
 * `Init` loads two tables once and puts an empty one where loading fails, so that later readers
 * need no null check.
 */
#include "board/items/item_manager.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/object_pool.h"
#include "engine/match_manager.h"
#include "engine/stage_state.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

template <class Table>
std::unique_ptr<Table> OrEmpty(std::unique_ptr<Table> table) {
    return table ? std::move(table) : std::make_unique<Table>();
}

}  // namespace

void ItemManager::Start() {
    MatchMgr = MatchManager::Instance;
}

void ItemManager::Init() {
    if (!m_MysteryData) m_MysteryData = OrEmpty(DataManager::LoadMysteryData());
    if (!m_S_TreeData) m_S_TreeData = OrEmpty(DataManager::LoadSTreeData());
}

// The pieces' shared state must not point into the scene once it has gone.
void ItemManager::OnDestroy() {
    ResetStageState(StageReset::SceneEnd);
}

const Template* ItemManager::FindTemplate(ItemType type) const {
    // If a kind is listed twice, the first entry wins.
    const auto found = std::ranges::find(List_Item, type, &ItemObj::m_ItemType);
    return found == List_Item.end() ? nullptr : found->m_ItemObj;
}

SceneObject* ItemManager::CreateItem(ItemType type) {
    const Template* source = FindTemplate(type);
    return source ? ObjectPool::Instance->GetObject(source, *MatchManager::Instance->m_gameField) : nullptr;
}

void ItemManager::Init_ObjectPool_Item() {
    if (const Template* plain = FindTemplate(ItemType::Normal)) ObjectPool::Instance->Restore_Obj(plain);
}

Color ItemManager::GetColor(ColorType color) const {
    // The pick is made afresh on each call, so a caller that needs the same tint twice must keep
    // the answer.
    if (color == ColorType::None) return Random::Looks.Pick(m_itemColor);
    const int index = ColorIndex(color);
    // An index below 0 or from 6 up gives white instead of a read outside the table.
    return index >= 0 && index < std::ssize(m_itemColor) ? m_itemColor[index] : kWhite;
}

}  // namespace marzipan
