#pragma once

#include "engine/steps/base_step.h"

// The steps that steer a turn and move nothing on the board themselves.
namespace marzipan {

/// The player's turn. Shows focus, hints and gravity arrows, or asks for a reshuffle if there is no move.
class WaitStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::Wait;

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    friend class StageResetTest;

    bool focuscheck = true;  // the stage's first rest is still to come
    float GravityShowTime = 0;
};

/// Lasts while the board is being reshuffled.
class ShufflingStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::Shuffling;

    void Step_Play() override;
};

/// Ends a pass: with another pass, a clear, a failure or the player's turn.
class MissionStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::Mission;

    void Step_Play() override;
};

/// Starts bonus time, during which the board comes back here whenever it settles.
class ClearStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::Clear;

    void Step_Play() override;
};

/// Lasts until the player continues or gives up.
class FailStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::Fail;

    void Step_Play() override;
};

}  // namespace marzipan
