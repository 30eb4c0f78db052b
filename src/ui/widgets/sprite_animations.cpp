/*
 * Adds a one-time finish callback to sprite animations, and a mask that follows the frames.
 */
#include "ui/widgets/sprite_animations.h"

#include "platform/render/masks.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

void UI2DSpriteAnimationEx::Play(AniCallback callback) {
    if (frames.empty()) return;
    // Playing without a callback keeps one set earlier.
    if (callback) mCallback = std::move(callback);
    SpriteAnimation::Play();
}

void UI2DSpriteAnimationEx::Stop() {
    Pause();
    // Dropped without being called, since the animation did not finish.
    mCallback = {};
    ResetSprite();
}

void UI2DSpriteAnimationEx::ResetSprite() {
    if (const Sprite** target = Target()) {
        *target = nullptr;
    } else {
        Pause();
    }
}

void UI2DSpriteAnimationEx::OnFinished() {
    // Emptied before the call, so that the callback can start a new animation with its own
    // callback.
    if (const Action callback = std::exchange(mCallback, {})) callback();
}

void UI2DSpriteAnimationWithMask::Pause() {
    SpriteAnimation::Pause();
    ResetSpriteMask();
}

void UI2DSpriteAnimationWithMask::UpdateSpriteMask() {
    // An index outside the frames leaves the mask as it is.
    if (frameIndex >= 0 && frameIndex < std::ssize(frames)) SetMaskSprite(frames[frameIndex]);
}

void UI2DSpriteAnimationWithMask::ResetSpriteMask() {
    SetMaskSprite(nullptr);
}

void UI2DSpriteAnimationWithMask::SetMaskSprite(const Sprite* sprite) {
    if (!m_mask) m_mask = Object().Get<SpriteMask>();
    if (m_mask) m_mask->sprite = sprite;
}

}  // namespace marzipan
