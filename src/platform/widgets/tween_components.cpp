/*
 * Turns elapsed time into a progress that suits the style and passes it, eased, to the subclass's
 * `Show`.
 */
#include "platform/widgets/tween_components.h"

#include "platform/scene/drawable.h"
#include "platform/scene/game_time.h"

namespace marzipan {

// A finished `Once` run keeps its elapsed time, so playing it again needs this call first.
void TweenComponent::ResetToBeginning() {
    m_elapsed = 0;
    Show(0);
}

void TweenComponent::Update() {
    m_elapsed += Time::kStep;
    if (m_elapsed < delay) return;
    const double ways = duration > 0 ? (m_elapsed - delay) / duration : 1;
    double t = ways;
    if (style == Style::Loop) t = ways - std::floor(ways);
    // A triangle wave: 1.5 ways give |1.5 - 2 * 1| = 0.5, halfway back.
    if (style == Style::PingPong) t = std::abs(ways - 2 * std::round(ways / 2));
    Show(Evaluate(ease, static_cast<float>(t)));
    if (style == Style::Once && ways >= 1) SetEnabled(false);
}

void TweenAlpha::Show(float progress) {
    if (!m_alpha) m_alpha = Object().Group() ? &Object().Group()->alpha : &Object().Get<Drawable>()->color.a;
    *m_alpha = Lerp(from, to, progress);
}

}  // namespace marzipan
