#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace marzipan {

class UILabel;
class ScrollingText;

/// A component that wants the links of a `LableUrlClick` for itself.
class UrlReceiver {
public:
    virtual void OnUrlClick(const std::string& url) = 0;

protected:
    ~UrlReceiver() = default;
};

/// Follows the link of a label on which its object's collider is clicked.
class LableUrlClick : public Component {
public:
    enum class EType { Url, SendMessage };

    EType m_Type = EType::Url;
    UILabel* m_Target = nullptr;
    /// For `SendMessage`: its `UrlReceiver`s get the link, and the browser does not.
    SceneObject* m_SendMessageTarget = nullptr;

    void OnClick(Vector3 world);
    void OnPointerClick(const PointerEvent& event) override;
};

/// Brings in a list of objects one after another, each time it is enabled.
class ObjectControl : public Component {
public:
    static constexpr float m_DelayTime = 0.1f;

    /// Null entries are passed over.
    std::vector<SceneObject*> m_ListObj;

    void Awake() override { HideAll(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShowInTurn();
    void HideAll();
};

/// Makes the text that a scrolling text list's label was built with the list's first entry, and shows the list from
/// its top each time.
class AddUITextList : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    ScrollingText* m_UITextList = nullptr;
    std::string m_Text;
};

}  // namespace marzipan
