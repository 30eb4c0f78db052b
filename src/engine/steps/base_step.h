#pragma once

#include <array>
#include <cstddef>

#include "engine/match_state.h"

namespace marzipan {

class MatchManager;
class MissionManager;

/// The road of a pass, in the order in which its steps run: the matching step, the obstacle steps, the mission step.
/// A step of it that simply goes on goes to the one after it here (`NextStep`); only the steps that choose name
/// where they go.
inline constexpr std::array kPassSteps{
    StepType::Matching,   StepType::TimeBomb, StepType::IceCream,  StepType::ConveyerBelt, StepType::Chameleon,
    StepType::MagicColor, StepType::BearJump, StepType::BearSpawn, StepType::Mission,
};

/// The step after `step` in a pass. Asked for any other step than one of the pass before its last, it does not
/// compile.
consteval StepType NextStep(StepType step) {
    for (std::size_t i = 0; i + 1 < kPassSteps.size(); ++i) {
        if (kPassSteps[i] == step) return kPassSteps[i + 1];
    }
    throw "only a step of a pass before its last has a next step";
}

/// Whether a list of step classes, each naming its kind as `kType`, can serve as the steps of a turn:
/// - it holds one step of every kind, each at the position of its kind's value, where `MatchManager::GetStep` looks;
/// - walked together with `kPassSteps` from the position of the first step of a pass, it names the same kinds.
/// So the step objects, the kinds and the table cannot drift apart: a list out of order does not compile.
template <class... Steps>
consteval bool StepsFollowTable() {
    constexpr std::array<StepType, sizeof...(Steps)> kinds{Steps::kType...};
    if (kinds.size() != kStepCount) return false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != static_cast<StepType>(i)) return false;
    }
    const auto first = static_cast<std::size_t>(kPassSteps.front());
    if (first + kPassSteps.size() > kinds.size()) return false;
    for (std::size_t j = 0; j < kPassSteps.size(); ++j) {
        if (kinds[first + j] != kPassSteps[j]) return false;
    }
    return true;
}

/// One state of a turn. Exactly one step is current; it ends by making another one current.
///
/// A pass runs from the matching step to the mission step, through the steps of `kPassSteps`. The obstacle steps
/// between them act only on the first pass after a move.
///
/// `MatchManager::SetStep` makes the new step current and runs its `Step_Play` at once, inside the call, before it
/// returns to the step that asked for it. A step that goes on from its entry thus runs the next step's entry, and
/// that one perhaps the one after it: a whole chain of steps can pass within the caller's `SetStep` call and within
/// one frame. For the code of a step this means:
/// - Whatever a step does after its own `SetStep` happens after the next step has started, and perhaps after the
///   pipeline has gone on much further, as far as a resting step or the failure of the stage. It must not take
///   itself to be current any more, nor count on the board, the goals or its own fields being as it left them.
/// - So a step calls `SetStep` as the last thing that it does (`return MoveOn();` and the like), unless it means its
///   remaining work to follow the next step's entry, as the wait step does when it sends the board to be reshuffled.
/// - Work that must precede the next step, such as putting away what the step showed, comes before the call.
class BaseStep {
public:
    /// This is the first pass after a move.
    static inline bool isItemStep = false;

    /// Both managers must exist.
    BaseStep();
    BaseStep(const BaseStep&) = delete;
    BaseStep& operator=(const BaseStep&) = delete;
    virtual ~BaseStep() = default;

    /// A new stage begins.
    virtual void Step_Init() {}
    /// The step has become current. Whatever follows its own `SetStep` runs after the next step's entry.
    virtual void Step_Play() {}
    /// Each frame while it is current.
    virtual void Step_Process() {}

protected:
    /// On a later pass, skips the obstacle steps and returns true.
    bool SpecialItmeStep_Before();
    /// The last obstacle step goes on.
    void SpecialItemStep_After();
    /// Collects the food that stands on an exit.
    static void CheckFood();
    /// Lets each ring pull in one piece of its colour.
    static void CheckRing();

    MatchManager* const MatchMgr;
    MissionManager* const MissionMgr;
};

}  // namespace marzipan
