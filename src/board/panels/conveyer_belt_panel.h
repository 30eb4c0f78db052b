#pragma once

#include "board/panels/panel.h"
#include "core/data/stage.h"
#include "platform/tween/tween.h"

namespace marzipan {

class Animator;
class Item;

/// One cell of a belt, which carries pieces one cell on after every move. The piece that leaves the end of a path
/// comes in again at its start. All belts park their pieces before any of them moves, so their order does not matter.
class ConveyerBeltPanel : public InertPanel {
public:
    static constexpr float ConveyerBeltSpeed = 1.2f;  ///< World units a second.
    static constexpr Ease ConveyerBeltEase = Ease::InOutQuad;
    static constexpr const char* kArrowState = "ConveyerBelt1";

    /// At an open end: what hides the piece beyond it, and the portal on the edge (which may be absent).
    SceneObject* m_Mask = nullptr;
    SceneObject* m_Particle = nullptr;
    /// The moving arrows of a straight belt and of a corner.
    Animator* m_moveAnimator1 = nullptr;
    Animator* m_moveAnimator2 = nullptr;

    ConveyerBeltInfo m_ConveyerBeltInfo;
    Board* m_EndBoard = nullptr;  ///< Of a start: the cell at which its path ends.

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    /// Pulses the portal.
    void PlayEffect() override;

    /// Parks the cell's piece in `Board::CoveyerItem`.
    void ConveyerBeltInItSetting();
    /// Brings the next piece of the path into the cell.
    void ConveyerBeltMove(Action complete);
    void SetArrow(bool onoff);
    void ConveyerBeltStop() { SetArrow(false); }

    /// The cell next to the belt's on that side.
    Board* Beside(ConveyerBeltDir side) const;

private:
    void ChooseLook();
    void PlaceOpenEnd();
    void MoveStart(Action complete);
    void MoveEnd(Action complete);
    void PullFromUpstream(float lift, Action complete);
    void BringIn(Item& piece, float lift, Action complete);
    void SendOut(Item* piece, Action complete);
    Tween Carry(Item& piece, Vector3 to);

    Animator* m_moveAnimator = nullptr;
};

}  // namespace marzipan
