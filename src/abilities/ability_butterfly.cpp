// A butterfly's flight. When one bursts, or a pair sets it off, it picks its target cell at once (ability_targets.cpp
// tells how), and without one it does not fly. The target is reserved, marked as bursting and falling, so that the
// turn waits for it and no other butterfly picks it. A flying butterfly is made in the cell that it leaves, rises,
// swells and shrinks again, and flies to the target along an S in 0.8 to 1.6 s by the distance, facing its way. On
// arrival it frees the target, unless another butterfly is still bound for the same cell, spreads jam there if it set
// off from jam, hits the cell as an aimed blast, and sets off what a pair gave it to carry: a row, a column, a cross
// or a small bomb. Then it is gone.

#include <algorithm>

#include "abilities/ability_manager.h"
#include "abilities/ability_support.h"
#include "abilities/effects/effect_manager.h"
#include "board/contracts.h"
#include "board/items/special_items.h"
#include "platform/render/sprite_renderer.h"

namespace marzipan {
namespace {

constexpr float kFlightHeight = 1;
/// Units a second.
constexpr float kFlightSpeed = 3;
constexpr float kShortestFlightSeconds = 0.8f, kLongestFlightSeconds = 1.6f;
/// The sway grows with the seconds beyond this.
constexpr float kSwaylessSeconds = 0.6f;
constexpr float kMidFlightScale = 1.75f;

/// Holds the turn, and keeps other butterflies away.
void Reserve(Board& cell, bool reserved) {
    cell.IsItemBrusting = cell.IsPanelBrusting = cell.IsDropAnim = reserved;
}

void Face(ButterFlyItem& butterfly, Vector2 heading) {
    if (!butterfly.ImageRotate || heading == Vector2(0)) return;
    butterfly.Object().SetLocalAngle(std::atan2(heading.y, heading.x) / kRadiansPerDegree + butterfly.ImageAngle);
    // What it carries stays upright, or a row could not be told from a column.
    if (butterfly.LineSprite) butterfly.LineSprite->Object().SetAngle(0);
}

}  // namespace

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    StartRoutine(Co_Ability_Butterfly(bd, color, combine));
}

Routine AbilityManager::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    Board* targetBoard = GetFlyTargetBoard(bd->IsJamBoard);
    if (!targetBoard) co_return;
    Reserve(*targetBoard, true);
    contract::Reserve(*targetBoard, Reserver::Butterfly);

    auto& butterfly = *static_cast<ButterFlyItem*>(bd->CreateItem(ItemType::Butterfly, color));
    butterfly.Animation_Fly();
    if (combine >= ItemType::Line_X && combine <= ItemType::Line_C) butterfly.SetLineSprite(combine);
    PlaySound("butterfly_ready");
    Fly(butterfly, m_flights.emplace_back(Flight{&butterfly, targetBoard, combine, bd->IsJamBoard}));
}

void AbilityManager::Fly(ButterFlyItem& butterfly, const Flight& flight) {
    SceneObject& body = butterfly.Object();
    const Vector3 way = flight.targetBoard->GetBoardPos() - body.Position();
    Lift(body, kFlightHeight);
    Face(butterfly, way);

    const float seconds = std::clamp(Length(way) / kFlightSpeed, kShortestFlightSeconds, kLongestFlightSeconds);
    if (flight.combine == ItemType::Bomb) m_EffectMgr->SignEffect(&butterfly, seconds, 1);

    // An S across the straight way, which ends where it began.
    const float side = Random::Looks.Range(0, 2) == 1 ? 1 : -1;
    const Vector3 sway = Normalized(Vector3(-way.y, way.x, 0)) * side * (seconds - kSwaylessSeconds) * seconds;
    Sequence(Object())
        .Append(Tweens::Scale(body, kMidFlightScale, seconds / 2).SetEase(Ease::OutCubic))
        .Append(Tweens::Scale(body, 1, seconds / 2).SetEase(Ease::InCubic))
        .Insert(0, Tweens::MoveBy(body, way, seconds).SetEase(Ease::Linear))
        .Insert(0, Tweens::MoveBy(body, -sway / 2.f, seconds / 4).SetEase(Ease::OutSine))
        .Insert(seconds / 4, Tweens::MoveBy(body, sway, seconds / 2).SetEase(Ease::InOutSine))
        .Insert(seconds * 3 / 4, Tweens::MoveBy(body, -sway / 2.f, seconds / 4).SetEase(Ease::InSine))
        .OnUpdate([&butterfly, alive = flight.butterfly, last = body.Position()]() mutable {
            if (!alive) return;
            const Vector3 now = butterfly.Object().Position();
            Face(butterfly, now - std::exchange(last, now));
        })
        .OnComplete([this, flight] { Arrive(flight); });
}

void AbilityManager::EndFlight(const Flight& flight) {
    m_flights.erase(std::ranges::find_if(m_flights, [&](const Flight& other) {
        return other.targetBoard == flight.targetBoard && other.butterfly.Get() == flight.butterfly.Get();
    }));
    contract::Release(*flight.targetBoard, Reserver::Butterfly);
    // Several can be bound for one quarter of a cake; the last to arrive frees it.
    if (std::ranges::find(m_flights, flight.targetBoard, &Flight::targetBoard) == m_flights.end()) {
        Reserve(*flight.targetBoard, false);
    }
}

void AbilityManager::Arrive(const Flight& flight) {
    EndFlight(flight);
    Board* target = flight.targetBoard;
    SpreadJam(*target, flight.isJam);
    target->Brust(kAimedComboBurst);

    const PieceRef& butterfly = flight.butterfly;
    switch (flight.combine) {
        case ItemType::Line_X: Ability_LineX(target, butterfly.color); break;
        case ItemType::Line_Y: Ability_LineY(target, butterfly.color); break;
        case ItemType::Line_C: Ability_Cross(target, butterfly.color); break;
        case ItemType::Bomb: Ability_Bomb(target, butterfly.Get(), /*range=*/1, /*effect=*/false, [] {}); break;
        default: break;
    }
    if (butterfly) butterfly->Destroy();
}

}  // namespace marzipan
