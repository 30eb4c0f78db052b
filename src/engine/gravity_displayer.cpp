#include "engine/gravity_displayer.h"

#include "board/board.h"
#include "board/items/item.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_time.h"

namespace marzipan {
namespace {

constexpr Vector3 kOffset{0, 0, -10};
constexpr float kSlide = 0.52f;
constexpr float kShowSeconds = 0.8f;
constexpr float kPassOnSeconds = 0.15f * kShowSeconds;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void GravityDisplayer::Awake() {
    m_Board = Object().Get<Board>();
    m_Board->m_GravityDisplayer = this;
    SetAlpha(0);
}

void GravityDisplayer::OnEnable() {
    Item::OnClickItem.Subscribe(*this, [this](Item* item) { OnClickItem(item); });
}

void GravityDisplayer::OnDisable() {
    Item::OnClickItem.Unsubscribe(*this);
    SetAlpha(0);
}

Vector3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return {0, -kSlide, 0};
        case DROP_DIR::D: return {0, kSlide, 0};
        case DROP_DIR::L: return {kSlide, 0, 0};
        case DROP_DIR::R: return {-kSlide, 0, 0};
        default: return Vector3(0);
    }
}

void GravityDisplayer::Play() {
    StopRoutine(AnimationRoutine);
    const DROP_DIR dir = m_Board->DropDir();
    if (dir != DROP_DIR::U) UseDefaultGravity = false;
    m_target->sprite = FindSprite(m_dropDirections[static_cast<int>(dir)]);
    AnimationRoutine = StartRoutine(RunAnimation(GetDropPosition(dir)));
}

void GravityDisplayer::Disable() {
    StopRoutine(AnimationRoutine);
    if (m_target->color.a > 0) AnimationRoutine = StartRoutine(DisableAnimation());
}

Routine GravityDisplayer::RunAnimation(Vector3 to_pos) {
    // A fixed block shows no arrow of its own, but passes the wave on.
    const bool shown = !m_Board->IsPanelFixed();
    bool passedOn = false;
    for (float t = 0; t < kShowSeconds; t += Time::kStep) {
        if (shown) {
            SetAlpha(alphaCurve.Evaluate(t / kShowSeconds));
            m_target->Object().SetLocalPosition(to_pos * positionCurve.Evaluate(t / kShowSeconds) + kOffset);
        }
        if (t > kPassOnSeconds && !std::exchange(passedOn, true)) {
            for (Board* next : m_Board->GravityReference()) next->m_GravityDisplayer->Play();
        }
        co_await NextFrame();
    }
    SetAlpha(0);
}

Routine GravityDisplayer::DisableAnimation() {
    const float from = m_target->color.a;
    for (float t = 0; t < kFadeSeconds; t += Time::kStep) {
        SetAlpha(Lerp(from, 0.f, t / kFadeSeconds));
        co_await NextFrame();
    }
    SetAlpha(0);
}

void GravityDisplayer::SetAlpha(float alpha) {
    m_target->color = kWhite.WithAlpha(alpha);
}

}  // namespace marzipan
