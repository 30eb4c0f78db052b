/*
 * Draws particles without storing any: each frame works out which can be alive from the time since
 * the start, and rebuilds each from its number, its age and the seed. Play sets the start time and
 * seed, Stop fixes the time of the last birth, and Clear hides everything at once. In world space
 * LateUpdate records the object's path, which DrawParticle reads to find where a particle was
 * born.
 */
#include "platform/render/particle_system.h"

#include <algorithm>

#include "platform/render/canvas.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

namespace marzipan {
namespace {

using Shape = ParticleSettings::Shape;

constexpr float kSwayRadiansPerSecond = 5;
/// How much of its share of the directions a particle of a burst may stray over.
constexpr float kBurstScatter = 0.8f;

float Sample(Range range, RandomStream& random) {
    return random.Range(range.min, range.max);
}

// Keys are spread evenly over the life. With three keys, life 0.75 is position 1.5, halfway
// between the second and the third; the limit on `key` keeps `key + 1` in range at life 1.
float ValueAt(const LifeCurve& curve, float life) {
    if (curve.size() < 2) return curve.empty() ? 1 : curve[0];
    const float position = life * (curve.size() - 1);
    const std::size_t key = std::min(static_cast<std::size_t>(position), curve.size() - 2);
    return Lerp(curve[key], curve[key + 1], position - key);
}

Vector2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

Vector2 StartOffset(const ParticleSettings& settings, Vector2 heading, RandomStream& random) {
    const float a = random.Value();
    const float b = random.Value();
    switch (settings.shape) {
        case Shape::Point: break;
        // The root spreads particles evenly over the area: a = 0.25 lands at half the radius,
        // which encloses a quarter of the disc.
        case Shape::Disc: return heading * settings.shapeSize * 0.5f * std::sqrt(a);
        case Shape::Ring: return heading * settings.shapeSize * 0.5f;
        case Shape::Box: return (Vector2(a, b) - 0.5f) * settings.shapeSize;
    }
    return {0, 0};
}

/// The exact solution of a throw under gravity and drag.
Vector2 Travel(const ParticleSettings& settings, Vector2 velocity, float age) {
    const float drag = settings.drag;
    const float glide = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fall = drag > 0 ? (age - glide) / drag : age * age / 2;
    return velocity * glide - Vector2(0, settings.gravity * fall);
}

const Sprite* FrameOf(const SpriteList& sheet, float fraction) {
    // f / T times T may come out just below f.
    constexpr float kRounding = 1e-4f;
    return sheet[static_cast<std::size_t>(std::max(fraction * sheet.size() + kRounding, 0.f)) % sheet.size()];
}

}  // namespace

struct ParticleSystem::Birth {
    std::uint64_t number;  ///< Together with the seed, decides all that is random about the particle.
    float age;
    int slot = 0, slotCount = 1;  ///< Its share of the directions.
};

void ParticleSystem::Play() {
    m_state = State::Playing;
    m_startTime = Time::Now();
    // Moves the start back past the delay and a whole lifetime, so that the stream is already at
    // full strength on the first frame.
    if (settings.loop && settings.prewarm) m_startTime -= settings.delay + settings.lifetime.max;
    m_seed = Random::Looks.Next();
    m_path.Clear();
}

void ParticleSystem::Stop() {
    if (m_state != State::Playing) return;
    m_state = State::Stopped;
    m_stopTime = Time::Now();
}

void ParticleSystem::Clear() {
    m_state = State::Idle;
}

bool ParticleSystem::IsPlaying() const {
    return m_state == State::Playing && (settings.loop || Time::Now() - m_startTime < TotalTime());
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::LateUpdate() {
    if (settings.worldSpace && m_state == State::Playing)
        m_path.Record({Time::Now(), Object().Position()}, settings.lifetime.max);
}

void ParticleSystem::Draw(Canvas& canvas) {
    if (m_state == State::Idle || settings.sheet.empty()) return;
    // Both count from the first particle.
    const double clock = Time::Now() - m_startTime - settings.delay;
    double lastBirth = m_state == State::Stopped ? m_stopTime - m_startTime - settings.delay : clock;
    if (!settings.loop) lastBirth = std::min<double>(lastBirth, settings.duration);
    // With a duration of 2, no loop and a longest life of 3, nothing is left to draw from clock 5
    // on.
    if (lastBirth < 0 || clock - lastBirth >= settings.lifetime.max) return;

    DrawBursts(canvas, clock, lastBirth);
    DrawStream(canvas, clock, lastBirth);
}

void ParticleSystem::DrawBursts(Canvas& canvas, double clock, double lastBirth) const {
    const double period = settings.duration;
    const bool repeats = settings.loop && period > 0;
    // Skips runs whose particles must all be dead: a period of 2, a longest life of 3 and a clock
    // of 7.5 give runs 2 and 3, born at 4 and 6.
    const auto first = repeats ? static_cast<std::uint64_t>(std::max(clock - settings.lifetime.max, 0.0) / period) : 0;
    const auto last = repeats ? static_cast<std::uint64_t>(lastBirth / period) : 0;
    for (std::uint64_t run = first; run <= last; ++run) {
        const auto age = static_cast<float>(clock - run * period);
        // Bursts take even numbers and the stream odd ones, so the two never share a particle
        // number.
        for (int i = 0; i < settings.burst; ++i)
            DrawParticle(canvas, {2 * (run * settings.burst + i), age, i, settings.burst});
    }
}

void ParticleSystem::DrawStream(Canvas& canvas, double clock, double lastBirth) const {
    if (settings.rate <= 0) return;
    const auto first = static_cast<std::uint64_t>(std::max(clock - settings.lifetime.max, 0.0) * settings.rate);
    for (std::uint64_t i = first; i < lastBirth * settings.rate; ++i)
        DrawParticle(canvas, {2 * i + 1, static_cast<float>(clock - i / double(settings.rate))});
}

// The random values must be drawn in the same order in each frame, or a particle would change its
// looks while it lives.
void ParticleSystem::DrawParticle(Canvas& canvas, const Birth& birth) const {
    // Neighbouring seeds would give the stream related first draws.
    RandomStream random(RandomStream(birth.number << 32 | m_seed).Next());
    const float life = birth.age / Sample(settings.lifetime, random);
    // Written as a negation so that 0 / 0, from a lifetime of zero, is rejected too.
    if (!(life >= 0 && life < 1)) return;
    const float frame = Sample(settings.frame, random);
    const Sprite* sprite = FrameOf(settings.sheet, settings.animated ? life : frame);
    if (!sprite) return;

    const float scatter = (random.Value() - 0.5f) * (birth.slotCount > 1 ? kBurstScatter : 1);
    // In a burst of 4, slot 1 scatters by up to 0.4 either way and lands between 0.275 and 0.475
    // of the range; a lone particle may land anywhere in it.
    const float direction =
        Lerp(settings.direction.min, settings.direction.max, (birth.slot + 0.5f + scatter) / birth.slotCount);
    const Vector2 heading = Heading(direction);
    Vector2 center = StartOffset(settings, heading, random);
    center += Travel(settings, heading * Sample(settings.speed, random), birth.age);
    if (settings.sway != 0)
        center.x += settings.sway * std::sin(random.Value() * 2 * kPi + birth.age * kSwayRadiansPerSecond);
    // Adds where the object stood at the birth, seen from where it is now, so that the particle
    // does not follow the object as it moves on.
    if (settings.worldSpace && !m_path.Samples().empty())
        center += Vector2(Object().InverseTransformPoint({m_path.At(Time::Now() - birth.age), 0}));

    float angle = Sample(settings.rotation, random) + (settings.alignToMotion ? direction : 0);
    angle += Sample(settings.spin, random) * birth.age;
    const Vector2 axis = Heading(angle) * (Sample(settings.size, random) * ValueAt(settings.sizeOverLife, life) / 2);
    const Vector2 right = axis * settings.stretch;
    // Half the height, from the sprite's proportions: a size of 4 with a 20 by 10 sprite gives
    // half extents of 2 and 1. `stretch` lengthens only the first.
    const Vector2 up = Vector2(-axis.y, axis.x) * (sprite->size.y / sprite->size.x);

    Color tint = color * settings.startColor;
    if (!settings.palette.empty()) tint = tint * random.Pick(settings.palette);
    tint.a *= ValueAt(settings.alphaOverLife, life);
    canvas.DrawQuad(*sprite, {center - right - up, center + right - up, center + right + up, center - right + up},
                    {tint, settings.additive});
}

}  // namespace marzipan
