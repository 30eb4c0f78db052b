/*
 * Keeps samples in order of time and finds positions between them by binary search.
 */
#include "platform/render/motion_path.h"

#include <algorithm>

namespace marzipan {

void MotionPath::Record(Sample sample, float memory) {
    if (!m_samples.empty() && m_samples.back().time >= sample.time) m_samples.pop_back();
    m_samples.push_back(sample);
    // The oldest goes only when the second is past the memory too, so a lookup at its far end
    // still has a sample before it.
    if (m_samples.size() > 1 && m_samples[1].time < sample.time - memory) m_samples.erase(m_samples.begin());
}

Vector2 MotionPath::At(double time) const {
    const auto after = std::ranges::upper_bound(m_samples, time, {}, &Sample::time);
    if (after == m_samples.begin()) return after->position;
    const Sample& before = after[-1];
    if (after == m_samples.end()) return before.position;
    return Lerp(before.position, after->position,
                static_cast<float>((time - before.time) / (after->time - before.time)));
}

}  // namespace marzipan
