/*
 * Scrolls a list by moving its content's local y between two ends, which follow from the clip and
 * the content's extent. Each frame Update lets a drag, a spring or a glide have its turn, in that
 * order, and their moves go through Place, which also updates the bar and calls onMove.
 * RecycledRows uses that call to reuse a few children for a long list. ScrollingText measures its
 * label to set the content's extent.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>

#include "platform/scene/drawable.h"
#include "platform/scene/game_time.h"

namespace marzipan {
namespace {

/// The share of its speed that a glide keeps from frame to frame, inside the ends and beyond them.
constexpr float kGlideKept = 0.955f;
constexpr float kOverrunKept = 0.6f;
constexpr float kSlowestGlide = 15;
/// How much of the finger's way the list follows beyond an end.
constexpr float kStretch = 0.4f;
/// The weight of the latest frame in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kCloseEnough = 0.5f;
constexpr float kWheelStep = 120;
constexpr float kShortestBar = 48;

}  // namespace

Rect UIScrollView::View() const {
    const DrawGroup* group = Object().Group();
    return group && group->clip ? *group->clip : Rect{};
}

void UIScrollView::SetPosition(float position) {
    m_velocity = 0;
    m_springGoal.reset();
    Place(Clamped(position));
}

void UIScrollView::SpringTo(float position, float strength) {
    m_velocity = 0;
    m_springGoal = position;
    // The goal may lie beyond an end, since Spring clamps it anew each frame and so follows
    // content that changes on the way.
    m_springStrength = strength;
}

float UIScrollView::ScrollValue() const {
    const float range = LastPosition() - FirstPosition();
    return range > 0 ? (Clamped(Position()) - FirstPosition()) / range : 0;
}

void UIScrollView::SetScrollValue(float value) {
    SetPosition(Lerp(FirstPosition(), LastPosition(), value));
}

void UIScrollView::Update() {
    if (m_held) {
        // The exchange empties the sum for the next frame. A finger that rests therefore lets the
        // speed die away, from 300 to 180 to 108, and a late release hardly glides.
        m_velocity = Lerp(m_velocity, std::exchange(m_draggedThisFrame, 0) / Time::kStep, kSpeedSmoothing);
    } else if (m_springGoal) {
        Spring();
    } else if (m_velocity != 0) {
        Glide();
    } else if (Position() != Clamped(Position())) {
        // Beyond an end and at rest: clamping this goal makes the spring lead back to the nearest
        // end.
        SpringTo(Position());
    }
}

void UIScrollView::OnDisable() {
    m_held = false;
    // A spring under way is finished at once, as no Update will carry it on.
    SetPosition(m_springGoal.value_or(Position()));
}

void UIScrollView::OnGrab() {
    m_held = true;
    m_velocity = m_draggedThisFrame = 0;
    m_springGoal.reset();
}

void UIScrollView::OnDrag(Vector2 delta) {
    const float scale = Length(Object().WorldTransform().yAxis);
    if (scale == 0) return;
    // Divides by the world scale to get local units: at scale 0.5 a delta of 10 moves the list by
    // 20, or by 8 once it is beyond an end.
    const float step = delta.y / scale * (Position() == Clamped(Position()) ? 1 : kStretch);
    m_draggedThisFrame += step;
    Place(Position() + step);
}

void UIScrollView::OnWheel(float notches) {
    // Counts from the pending goal, so quick notches add up: two of -1 from position 0 aim at 120,
    // then 240, as far as the end allows.
    SpringTo(Clamped(m_springGoal.value_or(Position()) - notches * kWheelStep));
}

float UIScrollView::FirstPosition() const {
    return View().max.y - contentTop;
}

float UIScrollView::LastPosition() const {
    // With a view from -300 to 300 and content from 0 down to -1000, the positions run from 300 to
    // 700. Content shorter than the view would put the last before the first; the maximum pins it
    // to the top and keeps the range valid for std::clamp.
    return std::max(View().min.y - contentBottom, FirstPosition());
}

float UIScrollView::Clamped(float position) const {
    return std::clamp(position, FirstPosition(), LastPosition());
}

void UIScrollView::Place(float position) {
    content->SetLocalY(position);
    if (scrollBar) PlaceScrollBar();
    if (onMove) onMove();
}

void UIScrollView::Glide() {
    Place(Position() + m_velocity * Time::kStep);
    // Judged after the move, so the stronger braking starts in the very frame that crosses an end.
    m_velocity *= Position() == Clamped(Position()) ? kGlideKept : kOverrunKept;
    if (std::abs(m_velocity) < kSlowestGlide) m_velocity = 0;
}

void UIScrollView::Spring() {
    const float goal = Clamped(*m_springGoal);
    // The approach below only ever covers a share of the way, so the last bit is a jump, which
    // also clears the goal.
    if (std::abs(goal - Position()) < kCloseEnough) return SetPosition(goal);
    Place(Lerp(goal, Position(), std::exp(-m_springStrength * Time::kStep)));
}

void UIScrollView::PlaceScrollBar() {
    const Rect view = View();
    const float height = view.Size().y;
    const bool scrolls = LastPosition() > FirstPosition();
    scrollBar->SetEnabled(scrolls);
    if (!scrolls) return;
    // The bar takes the share of the view that the view takes of the content: 600 over 1000 gives
    // 360, leaving 240 to travel. Content is taller than the view here, so the divisor is not 0.
    const float length = std::max(height * height / (contentTop - contentBottom), kShortestBar);
    scrollBar->size.y = length;
    scrollBar->Object().SetLocalY(view.max.y - length / 2 - ScrollValue() * (height - length));
}

void RecycledRows::Awake() {
    m_view = Object().GetInParent<UIScrollView>();
    m_view->onMove = [this] { Recycle(); };
}

void RecycledRows::Arrange(bool refillAll) {
    const auto& rows = Object().Children();
    if (!m_view || rows.empty()) return;
    m_view->contentTop = (static_cast<float>(maxIndex) + 0.5f) * itemSize + topMargin;
    // Rows are centred on index * itemSize, hence the half row added at either end. The highest
    // index is at the top.
    m_view->contentBottom = (static_cast<float>(minIndex) - 0.5f) * itemSize - bottomMargin;

    // The children stand for a run of `count` rows around the middle of the view, kept inside the list.
    const int count = static_cast<int>(rows.size());
    const float middle = (m_view->View().Center().y - m_view->Position()) / itemSize;
    // With five children, rows of 100, the view's centre at 0 and position 730, the middle is -7.3
    // and the top row -5, so the run is -5 to -9.
    const int centred = RoundToInt(middle + static_cast<float>(count - 1) / 2);
    // The upper limit is applied last: if there are fewer rows than children, the run starts at
    // maxIndex and goes on below minIndex.
    const int top = std::min(std::max(centred, minIndex + count - 1), maxIndex);

    // Each row has its own child, by the remainder of its index, so only those that wrap round are refilled.
    for (int index = top; index > top - count; --index) {
        // Never negative, as index does not exceed maxIndex. With five children and maxIndex 0,
        // moving the run from -5 down to -6 gives row -10 the child that row -5 had.
        const int wrapIndex = (maxIndex - index) % count;
        SceneObject& row = *rows[static_cast<std::size_t>(wrapIndex)];
        const float y = static_cast<float>(index) * itemSize;
        // The height tells which index a child stands for. When the data changes but the rows stay
        // put, refillAll is needed to get past this.
        if (!refillAll && row.LocalPosition().y == y) continue;
        row.SetLocalY(y);
        if (fillRow) fillRow(row, wrapIndex, index);
    }
}

void ScrollingText::Add(std::string_view paragraph) {
    if (!m_text.empty()) m_text += '\n';
    m_text += paragraph;
    Show();
}

void ScrollingText::SetText(std::string_view text) {
    m_text = text;
    Show();
}

void ScrollingText::Clear() {
    SetText({});
}

void ScrollingText::SetScrollValue(float value) {
    Object().Get<UIScrollView>()->SetScrollValue(value);
}

void ScrollingText::Show() {
    UIScrollView& view = *Object().Get<UIScrollView>();
    // Read before the text changes, because the new extent moves the ends. A reader at the very
    // end stays there when a paragraph is added.
    const float value = view.ScrollValue();
    textLabel->SetText(m_text);
    // If the label is the content itself, its y is the scroll position and must not count towards
    // the extent.
    const float origin = &textLabel->Object() == view.content ? 0 : textLabel->Object().LocalPosition().y;
    view.contentTop = origin + textLabel->Bounds().max.y;
    view.contentBottom = origin + textLabel->Bounds().min.y;
    view.SetScrollValue(value);
}

}  // namespace marzipan
