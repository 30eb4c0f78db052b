#pragma once

#include "platform/scene/component.h"

namespace marzipan {

class SpriteRenderer;
class UISprite;

/// Two covers that shade the screen above the board's first used row and below its last, and a band behind
/// the board that shades the rest of the background.
class UIBlock : public Component {
public:
    UISprite* Top_spr = nullptr;
    UISprite* Bottom_spr = nullptr;
    /// On the world layer.
    SpriteRenderer* m_band = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    /// The two cameras see the board differently once the screen has changed its size.
    void LateUpdate() override { Place(); }

private:
    void Place();
};

}  // namespace marzipan
