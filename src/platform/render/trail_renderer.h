#pragma once

#include "platform/render/motion_path.h"
#include "platform/render/sprite.h"
#include "platform/scene/drawable.h"

namespace marzipan {

/// A ribbon along the way its object has come, with the sprite's right edge at the object.
class TrailRenderer : public Drawable {
public:
    const Sprite* sprite = &WhiteSprite();
    float time = 0.3f;  ///< How long a point of the trail lasts, in seconds.
    /// "Start" is at the object. Widths are in the object's units.
    float startWidth = 0.3f, endWidth = 0;
    Color startColor = kWhite, endColor = kWhite;
    bool additive = false;
    bool emitting = true;

    void Clear() { m_path.Clear(); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(Canvas& canvas) override;

private:
    MotionPath m_path;
};

}  // namespace marzipan
