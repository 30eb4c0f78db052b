#pragma once

#include <map>
#include <vector>

#include "board/panels/panel.h"
#include "core/singleton.h"

namespace marzipan {

class Template;

/// The template of one kind of layer.
struct PanelObj {
    PanelType m_PanelType;
    const Template* m_PanelObj;
};

/// Knows the template of every kind of layer, and takes instances of them from the pool.
class PanelManager : public Component, public SceneInstance<PanelManager> {
public:
    std::vector<PanelObj> List_Panel;
    /// What `GetPanelInfo` answers; filled from `List_Panel` when the manager wakes.
    std::map<PanelType, const Panel*> Dic_PanelInfo;

    PanelManager() : SceneInstance(this) {}
    void Awake() override;

    /// An active layer under `parentBoard` that still needs its `Init`; null for a kind without a template.
    Panel* CreatePanel(PanelType type, SceneObject& parentBoard);
    /// The template's own layer, for reading a kind's flags and sprites; null for a kind without a template.
    const Panel* GetPanelInfo(PanelType type) const;
};

}  // namespace marzipan
