#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace marzipan {

class SpriteRenderer;

/// Opens and shuts a piece's eyes at random.
class ItemEyeAni : public Component {
public:
    /// Seconds until shut eyes open.
    float m_openMinTime = 1, m_openMaxTime = 3;
    /// Seconds until open eyes shut.
    float m_closeMinTime = 3, m_closeMaxTime = 5;
    SpriteRenderer* m_open = nullptr;
    SpriteRenderer* m_close = nullptr;
    /// By colour; a colour beyond the list gets the first.
    SpriteList m_openSprite, m_closeSprite;

    void SetColor(int idx);

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine CO_Ani();
    void ShowOpen(bool open);
};

}  // namespace marzipan
