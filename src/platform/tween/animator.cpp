/*
 * Plays clips by building each into a new sequence owned by the component's object. Setting a bool
 * only raises a flag; `Update` then takes the first transition that matches, or else moves on to
 * the following state once the sequence is over. Entering a state raises the flag again, so
 * chained transitions advance one state per frame.
 */
#include "platform/tween/animator.h"

#include <algorithm>

#include "platform/system/log.h"

namespace marzipan {
namespace {

/// Replaces `sequence` by a fresh run of the clip, and returns the length of one pass.
float Restart(Sequence& sequence, const Clip& clip, SceneObject& owner) {
    // Dropping the handle would leave the old run going.
    sequence.Kill();
    sequence = Sequence(owner);
    if (clip.build) clip.build(sequence);
    // Read before the loops are set, because a sequence's duration includes them.
    const float length = sequence.Duration();
    if (clip.loop) sequence.SetLoops(kForever);
    return length;
}

}  // namespace

void Animation::Play() {
    m_length = Restart(m_sequence, clip, Object());
}

void Animation::SetTime(float seconds) {
    if (!IsPlaying()) Play();
    m_sequence.Goto(seconds);
}

void Animation::OnEnable() {
    if (playOnEnable && !IsPlaying()) Play();
}

void Animator::AddState(std::string name, Clip clip, std::string next) {
    m_states.push_back({std::move(name), std::move(clip), std::move(next)});
}

void Animator::AddTransition(std::string_view from, std::string to, std::string boolName, bool value) {
    m_transitions.push_back({std::string(from), std::move(to), std::move(boolName), value});
}

void Animator::SetBool(std::string_view name, bool value) {
    m_bools[std::string(name)] = value;
    m_changed = true;
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = m_bools.find(name);
    return found != m_bools.end() && found->second;
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(m_states, state, &State::name);
    if (found == m_states.end()) {
        Log::Error("The animator of \"{}\" has no state \"{}\"", Object().name, state);
        return;
    }
    m_current = found->name;
    m_next = found->next;
    m_changed = true;
    m_length = Restart(m_sequence, found->clip, Object());
}

const std::string& Animator::CurrentState() {
    EnterFirstState();
    return m_current;
}

float Animator::CurrentStateLength() {
    EnterFirstState();
    return m_length;
}

void Animator::Update() {
    if (std::exchange(m_changed, false)) {
        for (const Transition& transition : m_transitions) {
            // A transition from any state skips its own goal, or each change of a bool could
            // restart the clip.
            const bool leaves =
                transition.from == kAnyState ? transition.to != m_current : transition.from == m_current;
            if (leaves && GetBool(transition.boolName) == transition.value) return Play(transition.to);
        }
    }
    // `Play` overwrites `m_next`, so it is handed a copy. A looping clip stays active and does not
    // get here by itself.
    if (!m_next.empty() && !m_sequence.IsActive()) Play(std::string(m_next));
}

void Animator::OnDisable() {
    m_sequence.Kill();
    // An empty name is what lets `EnterFirstState` begin afresh when the object is enabled again.
    m_current.clear();
    m_bools.clear();
}

void Animator::EnterFirstState() {
    if (m_current.empty() && !m_states.empty() && Object().ActiveInHierarchy()) Play(m_states.front().name);
}

}  // namespace marzipan
