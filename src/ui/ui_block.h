#pragma once

#include "platform/scene/component.h"

namespace marzipan {

class UISprite;

/// Two covers that shade the screen above the board's first used row and below its last.
class UIBlock : public Component {
public:
    UISprite* Top_spr = nullptr;
    UISprite* Bottom_spr = nullptr;

    void OnEnable() override { Place(); }
    /// The two cameras see the board differently once the screen has changed its size.
    void LateUpdate() override { Place(); }

private:
    void Place();
};

}  // namespace marzipan
