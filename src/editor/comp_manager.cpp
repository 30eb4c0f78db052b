/*
 * Runs the groups of the palette and the lookup of entries by what they stand for. In Awake a
 * group finds its parts and registers its entries in lists shared by all groups; in Start it shows
 * its first entry and selects it. Clicks on the button or an entry arrive at EventPointerClick.
 * The chosen entry is passed to EditorManager, where the cells read it.
 */
#include "editor/comp_manager.h"

#include <algorithm>

#include "editor/editor_manager.h"
#include "platform/widgets/button.h"

namespace marzipan {
namespace {

template <class T>
T* FirstOf(const std::vector<T*>& entries, auto matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : *found;
}

}  // namespace

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
    return FirstOf(m_ListItemComp,
                   [=](ItemComp* comp) { return comp->m_ItemType == type && comp->m_ColorType == color; });
}

PanelComp* CompManager::GetPanelComp(PanelType type, int def) {
    return FirstOf(m_ListPanelComp, [=](PanelComp* comp) { return comp->m_PanelType == type && comp->Defence == def; });
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
    return FirstOf(m_ListEtcComp, [=](EtcComp* comp) { return comp->m_EtcType == type; });
}

DropComp* CompManager::GetDropComp(DROP_DIR dir) {
    return FirstOf(m_ListDropComp, [=](DropComp* comp) { return comp->m_DropDir == dir; });
}

// The lists are static and hold plain pointers, so they outlive the palette and would go on
// pointing at entries that are gone. The entries themselves are not destroyed here.
void CompManager::Destory_Comp() {
    m_ListItemComp.clear();
    m_ListPanelComp.clear();
    m_ListDropComp.clear();
    m_ListEtcComp.clear();
}

void CompManager::Register(Comp& comp) {
    switch (comp.m_CompType) {
        case CompType::Item: return m_ListItemComp.push_back(static_cast<ItemComp*>(&comp));
        case CompType::Panel: return m_ListPanelComp.push_back(static_cast<PanelComp*>(&comp));
        case CompType::Drop: return m_ListDropComp.push_back(static_cast<DropComp*>(&comp));
        case CompType::Etc: return m_ListEtcComp.push_back(static_cast<EtcComp*>(&comp));
    }
}

void CompManager::Awake() {
    SetExtension();
    SetToggleImage();
    SetTotalComp();
}

void CompManager::SetExtension() {
    m_Extension = Object().Find("Extension");
    // One entry wide and as tall as all of them: five entries make 60 by 300.
    m_Extension->Get<UISprite>()->size = kEntrySize * Vector2(1, m_Extension->Children().size());
}

void CompManager::SetToggleImage() {
    m_Toggle = Object().GetInChildren<UIToggle>();
    m_ToggleImage = Object().GetInChildren<CompImage>();
}

void CompManager::SetTotalComp() {
    for (Comp* comp : m_Extension->GetAllInChildren<Comp>()) {
        // Init comes before Register, so that an entry found by a lookup already has its picture.
        comp->Init();
        Register(*comp);
    }
}

void CompManager::SetFirstComp() {
    const std::vector<Comp*> entries = m_Extension->GetAllInChildren<Comp>();
    Ext_Cnt = static_cast<int>(entries.size());
    // The list must hold at least one entry, since front() of an empty vector is undefined.
    SetShowComp(entries.front());
    SetSelectComp(ShowComp);
}

std::vector<CompManager*> CompManager::Groups() const {
    return Object().Parent()->GetAllInChildren<CompManager>();
}

void CompManager::SetShowComp(Comp* comp) {
    m_ToggleImage->Show(comp);
    ShowComp = comp;
    EditorManager::Instance->SetSelectComp(comp);
}

void CompManager::SetSelectComp(Comp* comp) {
    EditorManager::Instance->SetSelectComp(comp);
    // Reaches into the other groups as well, so their toggles must have been found by then. This
    // is why the first selection waits for Start, while Awake fetches the toggles.
    for (CompManager* group : Groups()) {
        group->m_Toggle->SetValue(group == this);
        group->SetShowExtension(false);
    }
}

void CompManager::SetShowExtension(bool show) {
    m_ShowExtention = show;
    m_Extension->SetActive(show);
}

void CompManager::EventPointerClick(const PointerEvent& event) {
    // The second click of a double click is dropped; otherwise a double right click would open the
    // list and shut it again.
    if (event.clickCount != 1) return;
    if (event.button == PointerButton::Left) OnLeftSingleClick(*event.pressed);
    if (event.button == PointerButton::Right) OnRightSingleClick();
}

void CompManager::OnLeftSingleClick(const SceneObject& pressed) {
    // A press on the button itself selects the entry already shown there. A press on an entry in
    // the list first puts that entry on the button.
    if (&pressed != &Object()) SetShowComp(pressed.Get<Comp>());
    SetSelectComp(ShowComp);
}

// Two open lists would cover each other.
void CompManager::OnRightSingleClick() {
    if (Ext_Cnt < 2) return;
    const bool open = !m_ShowExtention;
    // A list that was open closes along with the rest, because `open` is then false for every
    // group.
    for (CompManager* group : Groups()) group->SetShowExtension(open && group == this);
}

void EntryClick::OnPointerClick(const PointerEvent& event) {
    Object().GetInParent<CompManager>()->EventPointerClick(event);
}

}  // namespace marzipan
