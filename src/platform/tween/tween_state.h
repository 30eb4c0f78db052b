#pragma once

#include <optional>

#include "platform/tween/tween.h"

namespace marzipan {

/// What a tween does to its target.
class Motion {
public:
    virtual ~Motion() = default;
    /// Reads the starting value, and tells how far the way is.
    virtual float Begin() = 0;
    /// `progress` is eased: 0 at the start, 1 at the end, and it may overshoot.
    virtual void Apply(float progress) = 0;
    virtual void Retarget(float /*to*/) {}
};

/// A tween or a sequence. Only this folder looks inside.
struct TweenState {
    struct Entry {
        float time = 0;
        /// One of the two.
        std::shared_ptr<TweenState> tween;
        Action callback;
        bool done = false;
    };

    /// Registers a new tween. `key` is what `Tweens::Kill` finds it by.
    static std::shared_ptr<TweenState> Start(SceneObject& target, const void* key, float seconds,
                                             std::unique_ptr<Motion> motion);

    bool IsOver() const { return killed || (!nested && ownerLife.Ended()); }
    float TotalDuration() const;
    /// Moves to a time on its own line, and tells whether that is its end.
    bool Goto(float seconds);
    /// The same for one that is not nested: the end is final.
    void Advance(float seconds);
    void AddEntry(Entry entry);

    std::unique_ptr<Motion> motion;
    /// In order of time.
    std::vector<Entry> entries;
    float lastAppendTime = 0;

    const void* targetKey = nullptr;
    const void* ownerKey = nullptr;
    Life targetLife, ownerLife;

    /// Of one cycle.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    bool speedBased = false;
    Action onUpdate, onComplete;

    /// Double, so that the steps of an endless loop still add up after days.
    double elapsed = 0;
    bool begun = false;
    bool nested = false;
    bool killed = false;

private:
    void Begin();
    void FinishCycle();
    void Seek(float position);
    void SeekEntriesForward(float position);
    void SeekEntriesBack(float position);
    bool HasMoved() const { return m_position > 0 || m_cycle > 0; }
    bool RunsBackward() const { return loopType == LoopType::Yoyo && m_cycle % 2 == 1; }

    int m_cycle = 0;
    float m_position = 0;
};

}  // namespace marzipan
