#include "engine/gravity_displayer.h"

#include "board/board.h"
#include "board/items/item.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_time.h"

namespace marzipan {
namespace {

constexpr Vector3 kOffset{0, 0, -10};
constexpr float kSlide = 0.52f;
// Whole frames, where a sum of float steps would drift and could run a frame too long.
constexpr int kShowFrames = Time::kFramesPerSecond * 8 / 10;  // 0.8 s
constexpr int kFadeFrames = Time::kFramesPerSecond * 3 / 10;  // 0.3 s
/// The share of the arrow's showing after which the cells that it points to take up the wave.
constexpr float kPassOnShare = 0.15f;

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
    for (int frame = 0; frame < kShowFrames; ++frame) {
        const float progress = static_cast<float>(frame) / kShowFrames;
        if (shown) {
            SetAlpha(alphaCurve.Evaluate(progress));
            m_target->Object().SetLocalPosition(to_pos * positionCurve.Evaluate(progress) + kOffset);
        }
        if (progress > kPassOnShare && !std::exchange(passedOn, true)) {
            for (Board* next : m_Board->GravityReference()) next->m_GravityDisplayer->Play();
        }
        co_await NextFrame();
    }
    SetAlpha(0);
}

Routine GravityDisplayer::DisableAnimation() {
    const float from = m_target->color.a;
    for (int frame = 0; frame < kFadeFrames; ++frame) {
        SetAlpha(Lerp(from, 0.f, static_cast<float>(frame) / kFadeFrames));
        co_await NextFrame();
    }
    SetAlpha(0);
}

void GravityDisplayer::SetAlpha(float alpha) {
    m_target->color = kWhite.WithAlpha(alpha);
}

}  // namespace marzipan
