#pragma once

namespace marzipan {

class SceneObject;

/// Registers each builder below as the template of its window.
void RegisterWindowTemplates();

// Messages.
void BuildNoticeWindow(SceneObject& root);
void BuildOneButtonWindow(SceneObject& root);
void BuildTwoButtonWindow(SceneObject& root);

// Around a stage.

// Shop and services.

// Settings, consent and gifts.

}  // namespace marzipan
