/*
 * Sweeps pairs of sprites with trails apart from a centre, one pair for each chosen line. `Sweep`
 * prepares every line, adds its tweens to one shared sequence and lets the end of that sequence
 * hide the lines and start the timer for the return. Lines are used again, so positions, sizes and
 * colours have to be set afresh before the moves are added.
 */
#include "abilities/effects/twin_line_effect.h"

#include <span>

#include "abilities/effects/color_sprites.h"
#include "abilities/effects/effect_pool.h"
#include "board/items/item_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/tween/tween.h"

namespace marzipan {
namespace {

constexpr float kSweepDepth = -1.5f;
constexpr float kSecondsUntilReturn = 0.5f;

void IniPosition(const TwinLineEffect::LineObject& line) {
    line.lineObject->SetLocalScale(1);
    for (SpriteRenderer* half : {line.alpha, line.beta}) half->Object().SetLocalPosition(Vector3(0));
}

void SetSize(const TwinLineEffect::LineObject& line, float size) {
    for (SpriteRenderer* half : {line.alpha, line.beta}) half->Object().SetLocalScale(size);
}

void SetColorAlpha(const TwinLineEffect::LineObject& line, float alpha) {
    for (TrailRenderer* trail : {line.alpha_Trail_Color, line.beta_Trail_Color})
        trail->startColor.a = trail->endColor.a = alpha;
}

}  // namespace

void TwinLineEffect::Reset(Vector3 pos) {
    Object().SetPosition(pos);
}

void TwinLineEffect::Restore() {
    ReturnToPool(*this);
}

void TwinLineEffect::Sweep(Vector3 pos, ColorType color, float size, int firstLine, int lineCount) {
    Reset({pos.x, pos.y, kSweepDepth});
    // Settled once for the whole sweep, so that every line and its trails get the same colour.
    color = OrAnyColor(color);
    Sequence sweep(Object());
    // `firstLine` and `lineCount` must stay within `lineObjects`, as `subspan` doesn't promise to
    // check them.
    for (const LineObject& line : std::span(lineObjects).subspan(firstLine, lineCount)) {
        IniPosition(line);
        SetSprite(line, color);
        SetColor(line, ItemManager::Instance->GetColor(color));
        SetSize(line, size);
        line.lineObject->SetActive(true);
        Animate(line, sweep);
    }
    sweep.OnComplete([this] {
        ActiveLineObjectAll(false);
        Invoke(kSecondsUntilReturn, [this] { Restore(); });
    });
}

void TwinLineEffect::SetSprite(const LineObject& line, ColorType color) const {
    if (!m_ListLineSpr.empty()) line.alpha->sprite = line.beta->sprite = SpriteOfColor(m_ListLineSpr, color);
}

void TwinLineEffect::SetColor(const LineObject& line, Color tint) const {
    for (TrailRenderer* trail : {line.alpha_Trail_Color, line.beta_Trail_Color}) {
        // A fade has left the alpha at zero, so the tint's own replaces it; without a fade each
        // end keeps the alpha it has.
        for (Color* end : {&trail->startColor, &trail->endColor}) *end = scale_out > 0 ? tint : tint.WithAlpha(end->a);
    }
}

void TwinLineEffect::Animate(const LineObject& line, Sequence& sweep) {
    sweep.Insert(0, Tweens::LocalMoveY(line.alpha->Object(), move_amount, scale_time).SetEase(Ease::OutSine));
    sweep.Insert(0, Tweens::LocalMoveY(line.beta->Object(), -move_amount, scale_time).SetEase(Ease::OutSine));
    if (scale_out <= 0) return;
    // `scale_out` is the share of the sweep that fades: with 0.25 and a `scale_time` of 1 the fade
    // starts at 0.75 and ends with the moves. It refers to `line`, which has to stay in place
    // until then.
    Tween fade =
        Tweens::Value(Object(), 1, 0, scale_time * scale_out, [&line](float alpha) { SetColorAlpha(line, alpha); });
    sweep.Insert((1 - scale_out) * scale_time, fade.SetEase(Ease::OutQuart));
}

void TwinLineEffect::ActiveLineObjectAll(bool enable) {
    for (const LineObject& line : lineObjects) line.lineObject->SetActive(enable);
}

}  // namespace marzipan
