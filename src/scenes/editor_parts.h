#pragma once

#include "editor/comp.h"
#include "scenes/kit/pane.h"

// What the files of the editor's scene share.
namespace marzipan {

class EditorManager;

inline constexpr float kSidePanelWidth = 332;
inline constexpr Color kEditorPlum = Color::Rgb(0x2a2058);

/// A child that shows palette entries in a square of that side.
CompImage& AddCompImage(Pane parent, Vector2 position, float side);
/// The caption of a part of a side panel.
void AddHeading(Pane panel, std::string_view text, float y);

void BuildEditorCell(SceneObject& root);
/// Fills the panel with the groups, downwards from `top`.
void BuildEditorPalette(Pane panel, float top);

}  // namespace marzipan
