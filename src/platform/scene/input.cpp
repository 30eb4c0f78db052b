/*
 * Turns the reports gathered since the last frame into pointer hooks, drags and key states.
 * `Dispatch` clears what lasts one frame and replays the reports in order; pointer reports find
 * the foremost collider through `HitTest`, and `UpdateHover` keeps the result for presses,
 * releases and the wheel. Colliders and back-key catchers enter their lists on becoming live and
 * leave them on ceasing to be.
 */
#include "platform/scene/input.h"

#include <algorithm>
#include <optional>

#include "platform/scene/drawable.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene.h"

namespace marzipan {
namespace {

// 0.3 seconds at 60 frames a second.
constexpr std::int64_t kDoubleClickFrames = 18;
/// How far a press may wander and still be a click, as a share of the screen's height.
constexpr float kDragThreshold = 0.012f;

const Camera& CameraOf(const SceneObject& object) {
    return Scene::Current().GetCamera(object.GetLayer());
}

/// The greater one is in front.
struct Rank {
    // Fields compare from the top down, so nearness counts only between equal layers and group
    // depths.
    Layer layer;
    int groupDepth;
    float nearness;
    auto operator<=>(const Rank&) const = default;
};

// Gives nothing if the point misses the collider or is clipped away by an enabled group at or
// above it.
std::optional<Rank> RankAt(const Collider& collider, Vector2 screen) {
    const SceneObject& object = collider.Object();
    const Vector3 world = CameraOf(object).ScreenToWorld(screen);
    const Affine transform = object.WorldTransform();
    // A transform with an axis of no length cannot be undone.
    if (transform.xAxis == Vector2(0) || transform.yAxis == Vector2(0)) return std::nullopt;
    if (!Rect::Around(collider.center, collider.size).Contains(transform.Unapply(world))) return std::nullopt;

    std::optional<int> groupDepth;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const DrawGroup* group = above->Group();
        if (!group || !group->Enabled()) continue;
        if (group->clip && !group->clip->Contains(above->InverseTransformPoint(world))) return std::nullopt;
        // Only the nearest enabled group sets the depth, but the walk goes on because clips
        // further up still hold.
        if (!groupDepth) groupDepth = group->depth;
    }
    // Negated because a smaller z is nearer: z 1 gives -1, which beats the -2 of z 2.
    return Rank{object.GetLayer(), groupDepth.value_or(0), -transform.Apply(collider.center).z};
}

/// The child indices from the root down; comparing two gives their order in the tree.
std::vector<std::ptrdiff_t> TreePath(const SceneObject& object) {
    // The root's path is empty. A child's path extends its parent's, so {0, 2, 1} is greater than
    // {0, 2} and the child is in front; {1} is greater than both.
    if (!object.Parent()) return {};
    std::vector<std::ptrdiff_t> path = TreePath(*object.Parent());
    const auto& siblings = object.Parent()->Children();
    path.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get) - siblings.begin());
    return path;
}

DragArea* DragAreaOf(const SceneObject* object) {
    DragArea* area = object ? object->GetInParent<DragArea>() : nullptr;
    return area && area->IsLive() ? area : nullptr;
}

}  // namespace

Vector2 Collider::ScreenCenter() const {
    return CameraOf(Object()).WorldToScreen(Object().TransformPoint(center));
}

void BackKeyCatcher::OnEnable() {
    // The catcher that became live last is at the back and gets the key.
    Input::Current().m_catchers.push_back(this);
}

void BackKeyCatcher::OnDisable() {
    std::erase(Input::Current().m_catchers, this);
}

void Collider::OnEnable() {
    std::vector<Collider*>& colliders = Input::Current().m_colliders;
    m_slot = colliders.size();
    colliders.push_back(this);
}

void Collider::OnDisable() {
    std::vector<Collider*>& colliders = Input::Current().m_colliders;
    // The last collider fills the gap, which spares a search: removing A from A, B, C leaves C, B.
    // The list's order carries no meaning, as `HitTest` sorts its hits.
    colliders[m_slot] = colliders.back();
    colliders[m_slot]->m_slot = m_slot;
    colliders.pop_back();
}

Collider* Input::HitTest(Vector2 screen) const {
    struct Hit {
        Rank rank;
        Collider* collider;
    };
    std::vector<Hit> hits;
    for (Collider* collider : m_colliders) {
        if (const std::optional<Rank> rank = RankAt(*collider, screen)) hits.push_back({*rank, collider});
    }
    std::ranges::sort(hits, [](const Hit& a, const Hit& b) {
        // Tree paths are built only to settle ties, since each takes a walk to the root.
        return a.rank != b.rank ? a.rank > b.rank : TreePath(a.collider->Object()) > TreePath(b.collider->Object());
    });

    // An opening lets the pointer through itself and whatever lies behind it in the same layer and
    // group depth. With an opening and a panel at depth 3 over a map at depth 0, the map is hit; a
    // button in front of the opening is still hit first.
    const Rank* opening = nullptr;
    for (const auto& [rank, collider] : hits) {
        if (collider->isOpening) opening = &rank;
        if (!opening || opening->layer != rank.layer || opening->groupDepth != rank.groupDepth) return collider;
    }
    return nullptr;
}

void Input::Dispatch() {
    m_keysDown.reset();
    m_wheel = 0;
    m_pressBegan = false;
    if (m_reports.empty()) {
        // Things move under a finger that holds still.
        if (m_held) UpdateHover();
        return;
    }
    // The list is emptied first, so reports that a handler adds wait for the next frame.
    for (const auto& report : std::exchange(m_reports, {})) {
        std::visit([this](auto change) { Handle(change); }, report);
    }
}

void Input::CancelPress() {
    // Besides preventing the click, this makes the hover update in `Release` hit nothing, so a
    // hovered object gets its exit before the pressed one gets its up.
    m_noClick = true;
    if (m_held) Release();
}

void Input::Handle(Move move) {
    const Vector2 from = std::exchange(m_position, move.screen);
    if (m_held && m_dragArea) Drag(from);
    UpdateHover();
}

void Input::Handle(Button change) {
    // One button at a time: while one is held, others neither press nor release.
    if (change.down && !m_held) {
        Press(change.button);
    } else if (!change.down && m_held && change.button == m_button) {
        Release();
    }
}

void Input::Handle(WheelTurn turn) {
    m_wheel += turn.notches;
    UpdateHover();
    if (DragArea* area = DragAreaOf(m_hovered.Get())) area->OnWheel(turn.notches);
}

void Input::Handle(KeyChange change) {
    const auto key = static_cast<std::size_t>(change.key);
    // Repeated reports of a key that is already held do not count as going down.
    const bool wentDown = change.down && !m_keysHeld[key];
    m_keysHeld[key] = change.down;
    if (!wentDown) return;
    if (change.key == Key::Back) {
        // A Back key that is caught, or held back by a live collider, never shows up in
        // `m_keysDown`, though it does count as held.
        if (!m_catchers.empty()) return m_catchers.back()->OnBackKey();
        if (std::ranges::any_of(m_colliders, &Collider::holdsBackKey)) return;
    }
    m_keysDown.set(key);
}

void Input::Press(PointerButton button) {
    UpdateHover();
    // Must be worked out before the fields below are overwritten. Each press is measured from the
    // one before: presses on one object at frames 100, 115 and 130 count 1, 2, 3, and one at 150
    // starts again at 1.
    const bool repeated = button == m_button && m_hovered.Get() == m_lastPressed.Get() &&
                          Time::Frame() - m_pressFrame <= kDoubleClickFrames;
    m_clickCount = repeated ? m_clickCount + 1 : 1;
    m_pressFrame = Time::Frame();
    m_pressPosition = m_position;
    m_button = button;
    m_held = m_pressBegan = true;
    m_noClick = false;
    m_pressed = m_lastPressed = m_hovered;
    m_dragArea = DragAreaOf(m_pressed.Get());
    if (m_dragArea) m_dragArea->OnGrab();
    Send(m_pressed.Get(), &Component::OnPointerDown);
}

void Input::Release() {
    // Comes while `m_held` is still set, so after a drag it finds nothing under the pointer.
    UpdateHover();
    m_held = false;
    if (DragArea* area = std::exchange(m_dragArea, nullptr).Get()) area->OnDrop();
    Send(m_pressed.Get(), &Component::OnPointerUp);
    if (!m_noClick && m_pressed.Get() == m_hovered.Get()) Send(m_pressed.Get(), &Component::OnPointerClick);
    m_pressed = {};
    m_noClick = false;
}

void Input::Drag(Vector2 from) {
    // On a screen 1000 pixels high, a press has to move 12 pixels to become a drag. After that
    // `m_noClick` keeps it one, even back at its starting point.
    if (!m_noClick && Length(m_position - m_pressPosition) < kDragThreshold * Screen::Size().y) return;
    m_noClick = true;
    // Passes on the latest move only, turned from pixels into units: 30 pixels at 100 to a unit
    // make 0.3.
    m_dragArea->OnDrag((m_position - from) / CameraOf(m_dragArea->Object()).PixelsPerUnit());
}

void Input::UpdateHover() {
    // A press that has become a drag hovers over nothing until it ends.
    const Collider* hit = m_noClick && m_held ? nullptr : HitTest(m_position);
    SceneObject* object = hit ? &hit->Object() : nullptr;
    if (object == m_hovered.Get()) return;
    // The new target is stored before the hooks run, and exit comes before enter.
    const Touched left = std::exchange(m_hovered, object ? Touched{object, object->CurrentLife()} : Touched{});
    Send(left.Get(), &Component::OnPointerExit);
    Send(m_hovered.Get(), &Component::OnPointerEnter);
}

void Input::Send(SceneObject* object, void (Component::*hook)(const PointerEvent&)) const {
    if (!object) return;
    const PointerEvent event{.screen = m_position,
                             .world = CameraOf(*object).ScreenToWorld(m_position),
                             .button = m_button,
                             .held = m_held,
                             .clickCount = m_clickCount,
                             .pressed = m_pressed.Get()};
    // By index: a handler may add components.
    for (std::size_t i = 0, count = object->Components().size(); i < count; ++i) {
        Component& component = *object->Components()[i];
        // Asked anew for each component, because the handler of an earlier one may have switched
        // it off.
        if (component.IsLive()) (component.*hook)(event);
    }
}

}  // namespace marzipan
