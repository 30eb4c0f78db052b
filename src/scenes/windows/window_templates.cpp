#include "scenes/windows/window_templates.h"

#include "core/window_manager.h"
#include "platform/scene/template.h"

namespace marzipan {
namespace {

struct WindowTemplate {
    WindowIds id;
    void (*build)(SceneObject&);
};

constexpr WindowTemplate kWindows[] = {
    // Messages.
    {WindowIds::notice_window, BuildNoticeWindow},
    {WindowIds::one_button_window, BuildOneButtonWindow},
    {WindowIds::two_button_window, BuildTwoButtonWindow},

    // Around a stage.

    // Shop and services.

    // Settings, consent and gifts.
};

}  // namespace

void RegisterWindowTemplates() {
    for (const WindowTemplate& window : kWindows) Template::Register(WindowTemplatePath(window.id), window.build);
}

}  // namespace marzipan
