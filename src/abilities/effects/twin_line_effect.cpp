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
    color = OrAnyColor(color);
    Sequence sweep(Object());
    for (const LineObject& line : std::span(lineObjects).subspan(firstLine, lineCount)) {
        Prepare(line, color, size);
        Animate(line, sweep);
    }
    sweep.OnComplete([this] {
        HideLines();
        Invoke(kSecondsUntilReturn, [this] { Restore(); });
    });
}

void TwinLineEffect::Prepare(const LineObject& line, ColorType color, float size) {
    line.lineObject->SetLocalScale(1);
    for (SpriteRenderer* half : {line.alpha, line.beta}) {
        if (!m_ListLineSpr.empty()) half->sprite = SpriteOfColor(m_ListLineSpr, color);
        half->Object().SetLocalPosition(Vector3(0));
        half->Object().SetLocalScale(size);
    }
    const Color tint = ItemManager::Instance->GetColor(color);
    for (TrailRenderer* trail : {line.alpha_Trail_Color, line.beta_Trail_Color}) {
        for (Color* end : {&trail->startColor, &trail->endColor}) *end = scale_out > 0 ? tint : tint.WithAlpha(end->a);
    }
    line.lineObject->SetActive(true);
}

void TwinLineEffect::Animate(const LineObject& line, Sequence& sweep) {
    sweep.Insert(0, Tweens::LocalMoveY(line.alpha->Object(), move_amount, scale_time).SetEase(Ease::OutSine));
    sweep.Insert(0, Tweens::LocalMoveY(line.beta->Object(), -move_amount, scale_time).SetEase(Ease::OutSine));
    if (scale_out <= 0) return;
    Tween fade =
        Tweens::Value(Object(), 1, 0, scale_time * scale_out, [&line](float alpha) { SetColorAlpha(line, alpha); });
    sweep.Insert((1 - scale_out) * scale_time, fade.SetEase(Ease::OutQuart));
}

// A trail clears itself when its object is switched off.
void TwinLineEffect::HideLines() {
    for (const LineObject& line : lineObjects) line.lineObject->SetActive(false);
}

}  // namespace marzipan
