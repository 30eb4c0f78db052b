#pragma once

#include <vector>

#include "engine/match_state.h"
#include "engine/steps/base_step.h"
#include "platform/scene/routine.h"

// The steps in which the obstacles act, once for each move and in this order.
namespace marzipan {

class Board;
class Panel;

/// Notes a time bomb that has reached zero.
class TimeBombStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::TimeBomb;

    void Step_Play() override;
};

/// Lets ice cream that has been left alone for long enough swallow a neighbouring piece.
class IceCreamStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::IceCream;

    void Step_Init() override;
    void Step_Play() override;

    static bool CopyPossible(const Board* cell);
    static bool IsCopyPossibleNeighbor(const Board& cell) { return !GetCopyPossibleNeighbor(cell).empty(); }
    static std::vector<Board*> GetCopyPossibleNeighbor(const Board& cell);

private:
    friend class StageResetTest;

    bool CountMove();
    void Grow();

    // Moves since the last growth or hit, while there are blocks and while there are sources.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;
};

/// A step that moves on once all the animations that it started have ended.
class AnimatedStep : public BaseStep {
public:
    explicit AnimatedStep(StepType next) : m_next(next) {}

    void Step_Init() override { m_running = 0; }
    void Step_Process() override;

protected:
    /// Counts one more animation; the result is its completion.
    Action BeginAnimation();
    virtual void MoveOn();

private:
    friend class StageResetTest;

    StepType m_next;
    int m_running = 0;
};

/// Moves every belt on by one cell.
class ConveyerBeltStep : public AnimatedStep {
public:
    static constexpr StepType kType = StepType::ConveyerBelt;

    ConveyerBeltStep() : AnimatedStep(NextStep(kType)) {}
    void Step_Play() override;

private:
    void MoveOn() override;
};

/// Gives every chameleon another colour.
class ChameleonStep : public AnimatedStep {
public:
    static constexpr StepType kType = StepType::Chameleon;

    ChameleonStep() : AnimatedStep(NextStep(kType)) {}
    void Step_Play() override;

private:
    static void ChameleonAbility(Board& cell, Action done);
};

/// Gives the piece on every magic cell another colour.
class MagicColorStep : public AnimatedStep {
public:
    static constexpr StepType kType = StepType::MagicColor;

    MagicColorStep() : AnimatedStep(NextStep(kType)) {}
    void Step_Play() override;

private:
    static void MagicColorAbility(Board& cell, Action done);
};

/// Every bear climbs one cell against the fall; at the end of its path it becomes a plain piece.
class BearJumpStep : public AnimatedStep {
public:
    static constexpr StepType kType = StepType::BearJump;

    BearJumpStep() : AnimatedStep(NextStep(kType)) {}
    void Step_Play() override;

    /// Turns every bear into a plain piece.
    static void ReplaceBear();

private:
    static void JellyBearJump(Board& cell, Board& target, Action done);
};

/// Puts new bears on the start cells when they are due.
class BearSpawnStep : public AnimatedStep {
public:
    static constexpr StepType kType = StepType::BearSpawn;

    BearSpawnStep() : AnimatedStep(NextStep(kType)) {}
    void Step_Init() override;
    void Step_Play() override;

private:
    friend class StageResetTest;

    bool WantsBears() const;
    int SpawnBears(int count, bool spareSpecials);
    static std::vector<Panel*> GetStartBoards();
    static void JellyBearSpawn(Panel& start, Action done);

    int Bear_Interval = 0;  // moves since the last batch
};

}  // namespace marzipan
