#pragma once

#include <vector>

#include "core/data/enums.h"
#include "engine/steps/base_step.h"
#include "platform/scene/life.h"

namespace marzipan {

class Board;
class JellyMon;

/// Resolves a move: refills the board, finds the matched shapes, hands out the special pieces that they earn and
/// counts the combo, until every cell is at rest.
class MatchingStep : public BaseStep {
public:
    static constexpr StepType kType = StepType::Matching;

    void Step_Init() override;
    void Step_Process() override;

    /// Marks the shapes around the cells that ask for a check, best shapes first, and with `bBurst` bursts them.
    void CheckMatchCondition(const std::vector<Board*>& cells, bool bBurst);

private:
    friend class StageResetTest;

    struct Shape;

    void Drop();
    void Settle();

    bool SpecailItemCondition(Board& anchor, const Shape& shape);
    void Accept(Board& anchor, const Shape& shape);
    void SetSpecailItem(Board& anchor, ItemType type);
    void MarkGroup();
    Board* Receiver(Board& anchor) const;

    void SetSpecialEffect(Board* anchor);
    JellyMon* FindEater() const;
    void SetJellyMonCheck();

    bool MatchBrust = false;  // a shape was marked since the last link of the combo
    int MatchCount = 0;       // times that the board has settled in this stage

    // The cells that match the anchor, itself left out, and the whole of the shape that was accepted.
    std::vector<Board*> list_x, list_y, list_2x2, m_group;
    std::vector<Board*> m_anchors;
    // The copies of the fly-in that are still out. A copy takes touches like any piece, and a monster's meal can keep
    // one flying after the pieces that it stands for have burst, so the board settles only once each is back.
    std::vector<Life> m_flyIns;
};

}  // namespace marzipan
