#pragma once

namespace marzipan {

class MatchManager;
class MissionManager;

/// One state of a turn. Exactly one step is current; it ends by making another one current.
///
/// A pass runs from the matching step to the mission step. The obstacle steps between them act only on the first
/// pass after a move.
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
    void SpecialItemStep_After();
    /// Collects the food that stands on an exit.
    static void CheckFood();
    /// Lets each ring pull in one piece of its colour.
    static void CheckRing();

    MatchManager* const MatchMgr;
    MissionManager* const MissionMgr;
};

}  // namespace marzipan
