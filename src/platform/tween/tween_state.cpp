#include "platform/tween/tween_state.h"

#include <algorithm>
#include <limits>

#include "platform/scene/game_time.h"
#include "platform/tween/tween_runner.h"

namespace marzipan {
namespace {

/// Rounding must not make a tween of six frames' length take seven.
constexpr float kSlack = 1e-4f;

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(SceneObject& target, const void* key, float seconds,
                                              std::unique_ptr<Motion> motion) {
    auto state = std::make_shared<TweenState>();
    state->motion = std::move(motion);
    state->duration = std::max(seconds, 0.f);
    state->targetKey = state->ownerKey = key;
    state->targetLife = state->ownerLife = target.CurrentLife();
    TweenRunner::Current().Add(state);
    return state;
}

float TweenState::TotalDuration() const {
    return loops == kForever ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

bool TweenState::Goto(float seconds) {
    // During its delay it leaves the target to others, also in a sequence's later loops.
    if (seconds + kSlack < delay && !HasMoved()) return false;
    if (!begun) Begin();

    const bool atEnd = seconds + kSlack >= TotalDuration();
    const float time = std::max(seconds - delay, 0.f);
    const int lastCycle = loops == kForever ? std::numeric_limits<int>::max() : loops - 1;
    const int cycle = atEnd ? lastCycle : duration > 0 ? std::min(static_cast<int>(time / duration), lastCycle) : 0;
    while (m_cycle < cycle && !IsOver()) FinishCycle();
    if (IsOver()) return false;
    m_cycle = cycle;

    const float inCycle = atEnd ? duration : std::min(time - static_cast<float>(cycle) * duration, duration);
    Seek(RunsBackward() ? duration - inCycle : inCycle);
    if (onUpdate && !IsOver() && !targetLife.Ended()) onUpdate();
    return atEnd && !IsOver();
}

void TweenState::Advance(float seconds) {
    if (!Goto(seconds)) return;
    killed = true;
    if (onComplete) onComplete();
}

void TweenState::AddEntry(Entry entry) {
    const float length = entry.tween ? entry.tween->TotalDuration() : 0;
    duration = std::max(duration, entry.time + length);
    const auto place = std::ranges::upper_bound(entries, entry.time, {}, &Entry::time);
    entries.insert(place, std::move(entry));
}

void TweenState::Begin() {
    begun = true;
    const float distance = motion && !targetLife.Ended() ? motion->Begin() : 0;
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
}

void TweenState::FinishCycle() {
    Seek(RunsBackward() ? 0 : duration);
    if (loopType == LoopType::Restart && !IsOver()) Seek(0);
    ++m_cycle;
}

void TweenState::Seek(float position) {
    const bool back = position < std::exchange(m_position, position);
    if (!motion) return back ? SeekEntriesBack(position) : SeekEntriesForward(position);
    if (targetLife.Ended()) return;
    const float t = duration > 0 ? position / duration : 1;
    motion->Apply(curve ? curve->Evaluate(t) : Evaluate(ease, t));
}

void TweenState::SeekEntriesForward(float position) {
    // By index, and with copies: a callback may add to the sequence or kill it.
    for (std::size_t i = 0; i < entries.size() && entries[i].time <= position + kSlack && !IsOver(); ++i) {
        if (entries[i].done) continue;
        const std::shared_ptr<TweenState> tween = entries[i].tween;
        if (tween && (tween->killed || !tween->Goto(position - entries[i].time))) continue;
        entries[i].done = true;
        if (const Action callback = tween ? tween->onComplete : entries[i].callback) callback();
    }
}

// Going back calls nothing; it arms the callbacks that it passes for the next way forward.
void TweenState::SeekEntriesBack(float position) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const float length = entry->tween ? entry->tween->TotalDuration() : 0;
        if (entry->time + length < position) continue;
        entry->done = false;
        // One that has not been reached yet was put back to its start when it was passed.
        if (entry->tween && entry->tween->HasMoved()) entry->tween->Goto(std::max(position - entry->time, 0.f));
    }
}

void TweenRunner::Step() {
    // By index: callbacks start more tweens, which begin in the next frame.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        TweenState& tween = *m_tweens[i];
        if (tween.nested || tween.IsOver()) continue;
        tween.elapsed += 1.0 / Time::kFramesPerSecond;
        tween.Advance(static_cast<float>(tween.elapsed));
    }
    std::erase_if(m_tweens, [](const auto& tween) { return tween->nested || tween->IsOver(); });
}

void TweenRunner::Kill(const void* key) {
    for (const auto& tween : m_tweens) {
        // Once the target has gone on to another life, this tween is no business of that one's.
        const bool onTarget = tween->targetKey == key && !tween->targetLife.Ended();
        if (!tween->nested && (onTarget || tween->ownerKey == key)) tween->killed = true;
    }
}

bool TweenRunner::Has(const void* key) const {
    return std::ranges::any_of(m_tweens, [key](const auto& tween) {
        return tween->targetKey == key && !tween->nested && !tween->IsOver() && !tween->targetLife.Ended();
    });
}

}  // namespace marzipan
