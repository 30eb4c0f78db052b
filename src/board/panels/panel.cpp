/*
 * Holds what the layers of a cell share: binding a pooled object to its cell, choosing its
 * picture, and moving that picture for a pop or a shake. Awake records the template's sprite and
 * resting place, and Init goes back to them on each use. PlaceSprite moves the resting place, from
 * which both animations start and to which they return.
 */
#include "board/panels/panel.h"

#include "board/board.h"
#include "core/saturate.h"
#include "engine/match_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/random.h"
#include "platform/tween/tween.h"
#include "ui/ui_three_match.h"

namespace marzipan {
namespace {

constexpr int kShakeFrames = 5;

constexpr float kPopLift = 0.2f;
constexpr Vector3 kPopScale{1.5f, 1.5f, 1};
constexpr float kPopSeconds = 0.3f;
constexpr float kPopHoldSeconds = 0.2f;

}  // namespace

void Panel::Awake() {
    if (!m_SpriteRender) m_SpriteRender = Object().GetInChildren<SpriteRenderer>();
    // A layer may have no renderer; Init, SetVisible, PlaySpriteAni and Shake then leave the
    // picture alone.
    if (!m_SpriteRender) return;
    m_templateSprite = m_SpriteRender->sprite;
    m_spriteRest = m_SpriteRender->Object().LocalPosition();
}

void Panel::Init(Board* board, PanelType type, int def, int val, const std::string& /*addInfo*/) {
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
    if (!m_SpriteRender) return;

    // The last use may have ended in the middle of a fade, a shake, a pop or a turn.
    SetVisible(true);
    m_SpriteRender->sprite = m_templateSprite;
    m_SpriteRender->color = kWhite;
    SceneObject& picture = m_SpriteRender->Object();
    picture.SetLocalPosition(m_spriteRest);
    picture.SetLocalScale(1);
    picture.SetLocalEuler(Vector3(0));
}

void Panel::SetSprite(int def) {
    // Counts from 1: with three sprites, 3 shows List_Sprite[2], while 0 or 4 keeps the present
    // picture.
    if (def >= 1 && def <= std::ssize(List_Sprite)) m_SpriteRender->sprite = List_Sprite[def - 1];
}

void Panel::LoseDefence() {
    Defence = SaturatedDifference(Defence, 1);
    SetSprite(Defence);
}

void Panel::SetVisible(bool visible) {
    if (m_SpriteRender) m_SpriteRender->Object().SetActive(visible);
}

void Panel::PlaceSprite(Vector3 localPosition) {
    m_spriteRest = localPosition;
    m_SpriteRender->Object().SetLocalPosition(localPosition);
}

// Defence stays Rnd after a draw, so a second call may give another colour. A caller that needs
// the colour shown has to keep the result.
ColorType Panel::ShowColor() {
    auto color = static_cast<ColorType>(Defence);
    if (color == ColorType::Rnd) color = MatchManager::Instance->GetRandomColor();
    SetSprite(static_cast<int>(color));
    return color;
}

bool Panel::IsInBottle() const {
    return m_Board->GetPanel(PanelType::Bottle_Cage) != nullptr;
}

void Panel::PlaySpriteAni() {
    if (!m_SpriteRender) return;
    SceneObject& picture = m_SpriteRender->Object();
    // An earlier pop may still be running, so it is stopped and its scale undone before the new
    // one begins.
    Tweens::Kill(picture);
    picture.SetLocalScale(1);
    // Smaller z lies in front, so the swollen picture covers its surroundings until the pop ends
    // after 0.3 + 0.2 + 0.3 = 0.8 seconds.
    picture.SetLocalZ(m_spriteRest.z - kPopLift);
    Sequence(picture)
        .Append(Tweens::Scale(picture, kPopScale, kPopSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kPopHoldSeconds)
        .Append(Tweens::Scale(picture, 1, kPopSeconds).SetEase(Ease::InBack))
        .OnComplete([this] { PlaceSprite(m_spriteRest); });
}

void Panel::Shake(float power) {
    if (m_SpriteRender) StartRoutine(Co_Shake(power, kShakeFrames));
}

Routine Panel::Co_Shake(float power, int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Measured from the resting place, not from the last position, so the offsets do not add
        // up. A power of 0.03 moves the picture by at most 0.015 along either axis.
        const Vector3 offset{Random::Looks.Range(-power / 2, power / 2), Random::Looks.Range(-power / 2, power / 2), 0};
        m_SpriteRender->Object().SetLocalPosition(m_spriteRest + offset);
        co_await NextFrame();
    }
    PlaceSprite(m_spriteRest);
}

void Panel::OnPointerDown(const PointerEvent&) {
    const MatchManager& match = *MatchManager::Instance;
    // A press counts just while the field is at rest and a booster is waiting for its target.
    if (match.m_StepType == StepType::Wait && match.m_TouchState == TouchState::CashItemUse) {
        UI_ThreeMatch::Instance->CashItemUse(m_Board);
    }
}

}  // namespace marzipan
