#pragma once

#include <vector>

#include "editor/comp.h"

namespace marzipan {

class UIToggle;

/// One group of the palette: a button that shows one of its entries, and a list of them all, which a right click
/// opens. The statics find an entry of any group.
class CompManager : public Component {
public:
    /// The side of one entry in the list.
    static constexpr float kEntrySize = 60;

    /// The list, the child "Extension". Its children are the entries.
    SceneObject* m_Extension = nullptr;
    /// On while the selection is this group's. It takes no clicks itself.
    UIToggle* m_Toggle = nullptr;
    /// The first one below the group: it comes before the list.
    CompImage* m_ToggleImage = nullptr;

    Comp* ShowComp = nullptr;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;

    /// The first entry that matches, or null.
    static ItemComp* GetItemComp(ItemType type, ColorType color);
    static PanelComp* GetPanelComp(PanelType type, int def);
    static EtcComp* GetEtcComp(EtcType type);
    static DropComp* GetDropComp(DROP_DIR dir);
    /// Forgets all entries.
    static void Destory_Comp();

    void SetShowComp(Comp* comp);
    void SetSelectComp(Comp* comp);
    void SetShowExtension(bool show);

    /// For clicks on the button and on the entries.
    void EventPointerClick(const PointerEvent& event);
    void OnLeftSingleClick(const SceneObject& pressed);
    void OnRightSingleClick();

    void Awake() override;
    void Start() override { SetFirstComp(); }
    void OnPointerClick(const PointerEvent& event) override { EventPointerClick(event); }

private:
    void SetExtension();
    void SetToggleImage();
    /// Registers the entries for the lookups.
    void SetTotalComp();
    void SetFirstComp();
    static void Register(Comp& comp);
    /// All groups of the palette, this one included.
    std::vector<CompManager*> Groups() const;

    static inline std::vector<ItemComp*> m_ListItemComp;
    static inline std::vector<PanelComp*> m_ListPanelComp;
    static inline std::vector<EtcComp*> m_ListEtcComp;
    static inline std::vector<DropComp*> m_ListDropComp;
};

/// Hands the clicks on an entry to its group.
class EntryClick : public Component {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace marzipan
