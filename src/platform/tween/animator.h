#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/tween/tween.h"

namespace marzipan {

/// An animation, written as a function that sets the first pose and fills a sequence. Its events are the sequence's
/// callbacks. It is built anew each time it is played.
struct Clip {
    std::function<void(Sequence&)> build;
    bool loop = false;
};

/// Plays one clip.
class Animation : public Component {
public:
    Clip clip;
    bool playOnEnable = true;

    /// From the beginning.
    void Play();
    void Stop() { m_sequence.Kill(); }
    bool IsPlaying() const { return m_sequence.IsActive(); }
    /// Of one pass, in seconds; known once the clip has been played.
    float Length() const { return m_length; }
    /// Shows the clip at that time and plays on from there.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Sequence m_sequence;
    float m_length = 0;
};

/// Named states, each with a clip, and named bools that switch between them. Each time it is enabled it begins in
/// the first state; being disabled clears the bools.
class Animator : public Component {
public:
    /// In `AddTransition`, stands for every state but the one that it leads to.
    static constexpr std::string_view kAnyState = "*";

    /// With `next`, that state follows when the clip has ended.
    void AddState(std::string name, Clip clip, std::string next = {});
    /// Taken in the first `Update` in which the bool has that value.
    void AddTransition(std::string_view from, std::string to, std::string boolName, bool value = true);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Enters the state now, at its beginning.
    void Play(std::string_view state);
    const std::string& CurrentState();
    /// Of one pass of the clip, in seconds.
    float CurrentStateLength();

    void OnEnable() override { EnterFirstState(); }
    void Update() override;
    void OnDisable() override;

private:
    struct State {
        std::string name;
        Clip clip;
        std::string next;
    };
    struct Transition {
        std::string from, to, boolName;
        bool value;
    };

    /// Unless it is in a state already: a neighbour's `OnEnable` may have come first.
    void EnterFirstState();

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::map<std::string, bool, std::less<>> m_bools;
    std::string m_current;
    std::string m_next;
    Sequence m_sequence;
    float m_length = 0;
    /// A bool or the state has changed since the transitions were last looked at.
    bool m_changed = false;
};

}  // namespace marzipan
