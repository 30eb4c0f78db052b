/*
 * Moves the pieces of a belt on by one cell and draws the belt to fit its path. A turn has two
 * phases: ConveyerBeltInItSetting parks a cell's piece in CoveyerItem, then ConveyerBeltMove fills
 * the cell from the parked piece of the cell before it. A start cell has no such neighbour and
 * copies the piece parked at m_EndBoard, while an end cell also sends its own piece out. Each move
 * reports through its callback, at once if there is nothing to carry.
 */
#include "board/panels/conveyer_belt_panel.h"

#include <memory>

#include "board/board.h"
#include "board/items/item.h"
#include "core/data/extensions.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/animator.h"

namespace marzipan {
namespace {

struct Side {
    SQR_DIR neighbor;
    Vector2 outwards;
    /// Pieces that cross an open end on this side travel at this depth, where the end's mask cuts. Opposite sides
    /// differ, so that one belt's mask leaves the pieces of a belt next to it alone.
    float lift;
    // The portal is drawn for the left side and turns clockwise from there, so the top has 270,
    // which is -90.
    float portalAngle;

    Vector3 Beyond() const { return {outwards * kCellPitch, lift}; }
};

const Side& SideOf(ConveyerBeltDir dir) {
    // Indexed by the value of ConveyerBeltDir, so the rows must keep that order.
    static constexpr Side kSides[] = {
        {SQR_DIR::LEFT, {-1, 0}, 0.06f, 0},
        {SQR_DIR::TOP, {0, 1}, 0.06f, 270},
        {SQR_DIR::RIGHT, {1, 0}, 0.11f, 180},
        {SQR_DIR::BOTTOM, {0, -1}, 0.11f, 90},
    };
    return kSides[static_cast<int>(dir)];
}

constexpr float kPortalDepth = 0.2f;
constexpr Vector3 kPulseScale{1.5f, 1.5f, 1};
constexpr float kPulseGrowSeconds = 0.3f;
constexpr float kPulseHoldSeconds = 0.5f;
constexpr float kPulseShrinkSeconds = 0.2f;

}  // namespace

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(addInfo);
    m_EndBoard = nullptr;
    // Both are switched off because a reused panel may have shown the other shape last time.
    m_moveAnimator1->Object().SetActive(false);
    m_moveAnimator2->Object().SetActive(false);
    ChooseLook();
    PlaceOpenEnd();
}

// Both pictures are drawn coming in from the left, and the corner turning right; a left turn is its mirror image.
void ConveyerBeltPanel::ChooseLook() {
    const ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    const bool straight = Extensions::Next(Extensions::Next(belt.Dir_In)) == belt.Dir_Out;
    // In from the left and out at the bottom is a right turn, since the side after the bottom is
    // the left again. Out at the top is not, so that one is mirrored.
    const bool mirrored = !straight && belt.Dir_In != Extensions::Next(belt.Dir_Out);
    const float turn = 90.f * static_cast<int>(belt.Dir_In);
    // The flip about x also reverses the sense of the turn, hence the opposite sign. In from the
    // top and out to the right: 90 degrees take the drawn entry to the bottom and the exit to the
    // right, and the flip then lifts the entry to the top.
    const Vector3 euler = mirrored ? Vector3(180, 0, turn) : Vector3(0, 0, -turn);

    m_SpriteRender->sprite = List_Sprite[straight ? 0 : 1];
    m_moveAnimator = straight ? m_moveAnimator1 : m_moveAnimator2;
    m_SpriteRender->Object().SetLocalEuler(euler);
    m_moveAnimator->Object().SetLocalEuler(euler);
}

void ConveyerBeltPanel::PlaceOpenEnd() {
    const ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    const bool open = belt.Type != ConveyerBeltType::Mid;
    const Side& side = SideOf(belt.Type == ConveyerBeltType::Start ? belt.Dir_In : belt.Dir_Out);

    m_Mask->SetActive(open);
    m_Mask->SetPosition(m_Board->GetBoardPos() + side.Beyond());
    if (!m_Particle) return;
    m_Particle->SetActive(open);
    m_Particle->SetPosition(m_Board->GetBoardPos() + Vector3(side.outwards * kHalfCell, kPortalDepth));
    m_Particle->SetAngle(side.portalAngle);
    m_Particle->SetLocalScale(1);
}

Board* ConveyerBeltPanel::Beside(ConveyerBeltDir side) const {
    return m_Board->Neighbor(SideOf(side).neighbor);
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
    m_moveAnimator->Object().SetActive(onoff);
    if (onoff) m_moveAnimator->Play(kArrowState);
}

void ConveyerBeltPanel::PlayEffect() {
    if (!m_Particle || !m_Particle->ActiveSelf()) return;
    SceneObject& portal = *m_Particle;
    // A pulse that is cut short leaves the portal enlarged, so the scale is reset before the next
    // one starts.
    Tweens::Kill(portal);
    portal.SetLocalScale(1);
    Sequence(portal)
        .Append(Tweens::Scale(portal, kPulseScale, kPulseGrowSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kPulseHoldSeconds)
        .Append(Tweens::Scale(portal, 1, kPulseShrinkSeconds).SetEase(Ease::InBack));
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    // An empty cell parks null, which replaces the piece of the turn before; otherwise the next
    // cell would pull that one again.
    m_Board->CoveyerItem = std::exchange(m_Board->m_item, nullptr);
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltMove(Action complete) {
    switch (m_ConveyerBeltInfo.Type) {
        case ConveyerBeltType::Start: return MoveStart(std::move(complete));
        case ConveyerBeltType::Mid: return PullFromUpstream(0, std::move(complete));
        case ConveyerBeltType::End: return MoveEnd(std::move(complete));
    }
}

// A copy comes in here while the piece itself is still on its way out at the end.
void ConveyerBeltPanel::MoveStart(Action complete) {
    Item* leaving = m_EndBoard ? m_EndBoard->CoveyerItem : nullptr;
    if (!leaving) return complete();

    Item* piece = m_Board->GenItem(leaving->m_ItemType, leaving->m_Color);
    piece->Copy(leaving);
    const Side& side = SideOf(m_ConveyerBeltInfo.Dir_In);
    piece->Object().SetPosition(m_Board->GetBoardPos() + side.Beyond());
    BringIn(*piece, side.lift, std::move(complete));
    PlayEffect();
}

void ConveyerBeltPanel::MoveEnd(Action complete) {
    // Copies of the callback share one count through the pointer. If the end cell was empty,
    // SendOut reports at once and takes it from 2 to 1, and the incoming piece finishes the move
    // later.
    const Action oneOfTwo = [pending = std::make_shared<int>(2), complete] {
        if (--*pending == 0) complete();
    };
    // The incoming piece travels at the same depth as the leaving one.
    PullFromUpstream(SideOf(m_ConveyerBeltInfo.Dir_Out).lift, oneOfTwo);
    SendOut(m_Board->CoveyerItem, oneOfTwo);
    PlayEffect();
}

void ConveyerBeltPanel::PullFromUpstream(float lift, Action complete) {
    const Board* upstream = Beside(m_ConveyerBeltInfo.Dir_In);
    // Reads the parked piece and not m_item, which the upstream belt may already have filled with
    // its own next piece.
    Item* piece = upstream ? upstream->CoveyerItem : nullptr;
    if (!piece) return complete();

    m_Board->m_item = piece;
    piece->m_Board = m_Board;
    BringIn(*piece, lift, std::move(complete));
}

void ConveyerBeltPanel::BringIn(Item& piece, float lift, Action complete) {
    Carry(piece, m_Board->GetBoardPos() + Vector3(0, 0, lift)).OnComplete([cell = m_Board, complete] {
        // Looks the piece up again, since the cell may have lost or changed it on the way. Setting
        // the position also takes away the lift.
        if (cell->m_item) cell->m_item->Object().SetPosition(cell->GetBoardPos());
        cell->IsMatchingCheck = true;
        complete();
    });
}

void ConveyerBeltPanel::SendOut(Item* piece, Action complete) {
    if (!piece) return complete();
    Carry(*piece, m_Board->GetBoardPos() + SideOf(m_ConveyerBeltInfo.Dir_Out).Beyond()).OnComplete([piece, complete] {
        piece->Destroy();
        complete();
    });
}

// The belt owns the move, so that the turn goes on whatever happens to the piece.
Tween ConveyerBeltPanel::Carry(Item& piece, Vector3 to) {
    SceneObject& object = piece.Object();
    // The depth is set first, so the move runs within one plane and its length is the step between
    // cells: 0.72 units at 1.2 a second take 0.6 seconds.
    object.SetPosition({Vector2(object.Position()), to.z});
    return Tweens::Move(object, to, ConveyerBeltSpeed).SetSpeedBased().SetEase(ConveyerBeltEase).OwnedBy(Object());
}

}  // namespace marzipan
