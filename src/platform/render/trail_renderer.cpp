/*
 * Records the object's position once a frame and draws the recent part of that path as a ribbon
 * whose width and colour change with age.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/render/ribbon.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene_object.h"

namespace marzipan {

void TrailRenderer::OnEnable() {
    // The trail starts where the object stood before its first move.
    if (emitting) m_path.Record({Time::Now() - Time::kStep, Object().Position()}, time);
}

void TrailRenderer::LateUpdate() {
    if (emitting) m_path.Record({Time::Now(), Object().Position()}, time);
}

void TrailRenderer::Draw(Canvas& canvas) {
    if (!sprite) return;
    // The ribbon is drawn in world space, so the object's scale reaches the widths only through
    // this factor.
    const float scale = Length(Object().WorldTransform().xAxis);
    const double oldest = Time::Now() - time;
    std::vector<RibbonPoint> ribbon;
    for (const MotionPath::Sample& sample : m_path.Samples()) {
        // Samples past their time move up to the cutoff: at 10 s with a `time` of 0.3, one from
        // 9.68 is taken at 9.7, with age 1.
        const double when = std::max(sample.time, oldest);
        const Vector2 position = m_path.At(when);
        const float age = static_cast<float>(Time::Now() - when) / time;
        // Points that coincide would give the ribbon a segment without direction.
        if (ribbon.empty() || ribbon.back().position != position)
            ribbon.push_back({position, Lerp(startWidth, endWidth, age) * scale, Lerp(startColor, endColor, age)});
    }
    canvas.UseWorldSpace();
    DrawRibbon(canvas, *sprite, ribbon, {{0, 0}, {1, 1}}, {color, additive});
}

}  // namespace marzipan
