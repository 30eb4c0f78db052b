#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace marzipan {

class Animation;
class TextMesh;
class UISprite;

/// A pooled caption that stands for a second and fades.
class AniText : public Component {
public:
    TextMesh* Text = nullptr;

    void Play();
    void Restore();
};

/// A pooled picture caption that plays its animation once.
class Anim_Text : public Component {
public:
    UISprite* m_UISpr = nullptr;
    Animation* m_Anim = nullptr;

    void SetSprite(std::string_view spritename);
    void Restore();

    void Awake() override;
};

}  // namespace marzipan
