#include "scenes/kit/dialog.h"
#include "scenes/windows/window_templates.h"
#include "ui/widgets/small_widgets.h"
#include "ui/windows/agreement_window.h"

namespace marzipan {

void BuildAgreementWindow(SceneObject& root) {
    constexpr Vector2 kTextBox{440, 540};
    auto& window = root.Add<AgreementWindow>();
    Dialog dialog(root, {.height = 820, .width = 560});
    dialog.Title(Text::Welcome);
    // The links are yellow, which needs a dark ground.
    dialog.Picture("inset", {.y = 44, .width = dialog.ContentWidth(), .height = 590, .tint = Color::Rgb(0x5b3aa8)});
    window.uILabel = &dialog.Label(
        "Documents", {.y = 32, .width = kTextBox.x, .height = kTextBox.y, .size = 28, .ink = {kWhite, {}}});
    SceneObject& text = window.uILabel->Object();
    text.Add<Collider>(kTextBox);
    text.Add<LableUrlClick>().m_Target = window.uILabel;

    const float y = dialog.ButtonRow();
    dialog.Button("Decline", {.style = kBlue, .text = Text::Decline, .x = -146, .y = y, .width = 196, .size = 30},
                  [&] { window.OnClickCancel(); });
    dialog.Button("Accept", {.text = Text::Accept, .x = 106, .y = y, .width = 276}, [&] { window.OnClickOk(); });
}

}  // namespace marzipan
