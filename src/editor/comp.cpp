/*
 * Gives the palette's entries their picture and their wording. Init finds an entry's sprite, which
 * CompImage::Show then copies into the palette's button or a cell, so Init has to come first
 * unless `m_Image` is already set. Describe puts an entry's type and detail into text.
 */
#include "editor/comp.h"

#include <fmt/core.h>

#include "platform/scene/scene_object.h"

namespace marzipan {

void CompImage::Show(const Comp* comp) {
    Object().SetActive(comp != nullptr);
    if (!comp) return;
    sprite = comp->m_Image->sprite;
    color = comp->m_Image->color;
    if (anyColorMark) anyColorMark->SetActive(comp->anyColor);
}

void Comp::Init() {
    if (!m_Image) m_Image = Object().Get<UISprite>();
}

std::string ItemComp::Describe() const {
    if (m_ColorType == ColorType::None) return std::string(NameOf(m_ItemType));
    return fmt::format("{}, {}", NameOf(m_ItemType), NameOf(m_ColorType));
}

void PanelComp::Init() {
    Comp::Init();
    if (const SceneObject* text = Object().Find("Text")) text->Get<UILabel>()->SetText(NameOf(m_PanelType));
}

std::string PanelComp::Describe() const {
    // Only -1 leaves the number out. A defence of 0 is still written, as in "Warp_In, 0".
    if (Defence == kNoDefence) return std::string(NameOf(m_PanelType));
    return fmt::format("{}, {}", NameOf(m_PanelType), Defence);
}

std::string DropComp::Describe() const {
    return fmt::format("DropDir, {}", NameOf(m_DropDir));
}

}  // namespace marzipan
