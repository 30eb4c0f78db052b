/*
 * Holds three small behaviours: following links in labels, showing objects in turn and filling a
 * scrolling text list.
 */
#include "ui/widgets/small_widgets.h"

#include "platform/system/device.h"
#include "platform/widgets/scroll_view.h"

namespace marzipan {

void LableUrlClick::OnClick(Vector3 world) {
    // Without a label the link is empty, and the click does nothing.
    const std::string url = m_Target ? m_Target->LinkAt(world) : std::string();
    if (url.empty()) return;
    if (m_Type == EType::Url) return Device::OpenUrl(url);
    if (!m_SendMessageTarget) return;
    for (const auto& component : m_SendMessageTarget->Components()) {
        if (auto* receiver = dynamic_cast<UrlReceiver*>(component.get())) receiver->OnUrlClick(url);
    }
}

void LableUrlClick::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) OnClick(event.world);
}

void ObjectControl::OnEnable() {
    StopAllRoutines();
    StartRoutine(ShowInTurn());
}

void ObjectControl::OnDisable() {
    // Stopped before hiding, or the routine could bring in another object afterwards.
    StopAllRoutines();
    HideAll();
}

// Three objects appear at about 0, 0.1 and 0.2 seconds. A null entry adds no delay.
Routine ObjectControl::ShowInTurn() {
    for (SceneObject* object : m_ListObj) {
        if (!object) continue;
        object->SetActive(true);
        co_await Seconds(m_DelayTime);
    }
}

void ObjectControl::HideAll() {
    for (auto entry = m_ListObj.rbegin(); entry != m_ListObj.rend(); ++entry) {
        if (*entry) (*entry)->SetActive(false);
    }
}

void AddUITextList::Awake() {
    m_UITextList = Object().Get<ScrollingText>();
    // Kept before `Start` adds it to the list as an entry.
    m_Text = m_UITextList->textLabel->GetText();
}

void AddUITextList::OnEnable() {
    m_UITextList->SetScrollValue(0);
}

void AddUITextList::Start() {
    m_UITextList->Add(m_Text);
    // Set again after the entry is added, so the list starts from its top.
    m_UITextList->SetScrollValue(0);
}

}  // namespace marzipan
