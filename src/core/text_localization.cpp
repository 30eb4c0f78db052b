/*
 * Puts the current language's text and font on labels, when they are enabled and, for texts, at
 * each `ChangeCall` while they stay enabled. The language must be set before the event is raised,
 * because the handlers read it then.
 */
#include "core/text_localization.h"

#include "core/table_data_manager.h"
#include "platform/widgets/widgets.h"

namespace marzipan {

void TextLocalization::Change() {
    if (auto* label = Object().Get<UILabel>()) label->SetText(Localize(TextIndex));
    if (auto* font = Object().Get<FontManager>()) font->FontSetting();
}

void TextLocalization::OnEnable() {
    // Catches up with a language change that came while this was disabled.
    Change();
    ChangeCall.Subscribe(*this, [this] { Change(); });
}

void TextLocalization::OnDisable() {
    ChangeCall.Unsubscribe(*this);
}

void FontManager::FontSetting() {
    if (auto* label = Object().Get<UILabel>()) {
        const bool isKorean = TableDataManager::Instance->CurrentLanguage() == Language::KO;
        label->Style().font = isKorean ? Font::RoundedHangul : Font::Rounded;
    }
}

}  // namespace marzipan
