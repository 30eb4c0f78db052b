#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace marzipan {

/// Shows frames one after another in its object's `SpriteRenderer` or `UISprite`, while it is enabled.
class SpriteAnimation : public Component {
public:
    SpriteList frames;
    /// Frames a second; a negative rate runs backwards.
    int framerate = 20;
    bool loop = true;
    int frameIndex = 0;

    bool IsPlaying() const { return Enabled(); }
    /// Goes on from the present frame; a run that has reached its end starts over.
    void Play();
    void Pause() { SetEnabled(false); }
    void ResetToBeginning();

    void Start() override { ShowFrame(); }
    void Update() override;

protected:
    /// Where the frames go. Null if the object has nothing to show them in.
    const Sprite** Target();

    virtual void OnFrameShown() {}
    /// A run that does not loop has passed its last frame, and the component has disabled itself.
    virtual void OnFinished() {}

private:
    int NextIndex() const { return frameIndex + (framerate > 0 ? 1 : -1); }
    int FrameCount() const { return static_cast<int>(frames.size()); }
    bool AtEnd() const { return !loop && (NextIndex() < 0 || NextIndex() >= FrameCount()); }
    void ShowFrame();

    const Sprite** m_target = nullptr;
    std::int64_t m_nextStepFrame = 0;
};

}  // namespace marzipan
