#pragma once

#include "core/text_ids.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace marzipan {

/// Keeps the label of its object showing one text in the current language.
class TextLocalization : public Component {
public:
    /// Raised after the language has changed.
    static inline Event<> ChangeCall;

    explicit TextLocalization(Text id = {}) : TextIndex(id) {}

    Text TextIndex;

    /// Sets the text, and the font if the object has a FontManager.
    void Change();

    void OnEnable() override;
    void OnDisable() override;
};

/// Gives the label of its object the font of the current language.
class FontManager : public Component {
public:
    void FontSetting();

    void OnEnable() override { FontSetting(); }
};

}  // namespace marzipan
