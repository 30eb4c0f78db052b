#pragma once

namespace marzipan {

/// The moments at which what a stage has left behind goes back to where every stage begins.
enum class StageReset {
    /// The stage is left for the map, at whatever frame: the turn that was under way goes. The score, the goals and
    /// the counters stay, since the windows and the map still report on the stage.
    Leave,
    /// Another stage starts, before its board is built: all of it.
    Start,
    /// The scene goes: what outlives it, and would point into it, is forgotten.
    SceneEnd,
};

/// Puts back the state that lives for one stage, and is the one place that does. A new piece of such state belongs
/// here, in the group that says when it goes back, and in the stage reset test's table.
///
/// For `Leave` and `Start`, the caller has first ended all that the stage had under way and taken its objects back
/// into the pool.
void ResetStageState(StageReset moment);

}  // namespace marzipan
