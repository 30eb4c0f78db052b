/*
 * Looks up layer templates by kind, either to read their settings or to take an instance from the
 * pool.
 */
#include "board/panels/panel_manager.h"

#include <algorithm>

#include "core/object_pool.h"

namespace marzipan {

void PanelManager::Awake() {
    for (const PanelObj& entry : List_Panel) {
        // For a kind listed twice, emplace keeps the first entry, which is also the one that
        // CreatePanel finds.
        Dic_PanelInfo.emplace(entry.m_PanelType, entry.m_PanelObj->Prototype().Get<Panel>());
    }
}

Panel* PanelManager::CreatePanel(PanelType type, SceneObject& parentBoard) {
    const auto entry = std::ranges::find(List_Panel, type, &PanelObj::m_PanelType);
    return entry == List_Panel.end() ? nullptr : ObjectPool::Instance->GetObject<Panel>(entry->m_PanelObj, parentBoard);
}

const Panel* PanelManager::GetPanelInfo(PanelType type) const {
    const auto entry = Dic_PanelInfo.find(type);
    return entry == Dic_PanelInfo.end() ? nullptr : entry->second;
}

}  // namespace marzipan
