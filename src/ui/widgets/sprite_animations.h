#pragma once

#include "platform/widgets/sprite_animation.h"

namespace marzipan {

class SpriteMask;

/// A sprite animation that reports the end of a run that does not loop.
class UI2DSpriteAnimationEx : public SpriteAnimation {
public:
    using AniCallback = Action;

    /// An empty callback keeps the one given before.
    void Play(AniCallback callback = {});
    /// Drops the callback and shows nothing.
    void Stop();
    void ResetSprite();

private:
    void OnFinished() override;

    AniCallback mCallback;
};

/// A sprite animation that copies each frame into the sprite mask of its object.
class UI2DSpriteAnimationWithMask : public SpriteAnimation {
public:
    /// Also empties the mask.
    void Pause();
    void UpdateSpriteMask();
    void ResetSpriteMask();

private:
    void OnFrameShown() override { UpdateSpriteMask(); }
    void SetMaskSprite(const Sprite* sprite);

    SpriteMask* m_mask = nullptr;
};

}  // namespace marzipan
