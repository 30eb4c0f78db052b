/*
 * Steps an index through a list of frames and writes each frame's pointer into the sprite field of
 * a renderer or widget on the same object. The enabled flag is the play state, so a run that does
 * not loop ends by disabling its own component. `ShowFrame` sets the time of the next step, and
 * `Update` waits for it.
 */
#include "platform/widgets/sprite_animation.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/widgets.h"

namespace marzipan {

void SpriteAnimation::Play() {
    if (frames.empty()) return;
    // Without this, a finished run would stop again at its next step. A run paused on its last
    // frame starts over too.
    if (!Enabled() && AtEnd()) frameIndex = framerate < 0 ? FrameCount() - 1 : 0;
    SetEnabled(true);
    ShowFrame();
}

void SpriteAnimation::ResetToBeginning() {
    frameIndex = framerate < 0 ? FrameCount() - 1 : 0;
    ShowFrame();
}

void SpriteAnimation::Update() {
    if (frames.empty()) return SetEnabled(false);
    if (framerate == 0 || Time::Frame() < m_nextStepFrame) return;
    // Tested once the last frame's time is up, so that frame stays as long as the others.
    if (AtEnd()) {
        SetEnabled(false);
        return OnFinished();
    }
    frameIndex = NextIndex();
    ShowFrame();
}

const Sprite** SpriteAnimation::Target() {
    if (m_target) return m_target;
    if (auto* renderer = Object().Get<SpriteRenderer>()) return m_target = &renderer->sprite;
    if (auto* widget = Object().Get<UISprite>()) return m_target = &widget->sprite;
    return nullptr;
}

void SpriteAnimation::ShowFrame() {
    if (frames.empty() || !Target()) return;
    // The list may have been replaced by a shorter one.
    frameIndex = (frameIndex % FrameCount() + FrameCount()) % FrameCount();
    *Target() = frames[static_cast<std::size_t>(frameIndex)];
    if (framerate != 0) m_nextStepFrame = Time::Frame() + Seconds(1.f / static_cast<float>(std::abs(framerate))).frames;
    OnFrameShown();
}

}  // namespace marzipan
