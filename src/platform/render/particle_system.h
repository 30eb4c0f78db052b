#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/motion_path.h"
#include "platform/render/sprite.h"
#include "platform/scene/drawable.h"

namespace marzipan {

/// A constant, or a value that each particle draws between two.
struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float from, float to) : min(from), max(to) {}

    float min, max;

    friend bool operator==(const Range&, const Range&) = default;
};

/// Values spread evenly over a particle's life and joined by straight lines: {0, 1, 1, 0} fades in and out.
using LifeCurve = std::vector<float>;

/// Lengths are in the units of the system's object, so they suit either layer and follow its scale. Times are in
/// seconds, angles in degrees anticlockwise from the right.
struct ParticleSettings {
    /// Where particles start. On a disc or ring they move away from its middle.
    enum class Shape { Point, Disc, Ring, Box };

    SpriteList sheet;
    /// Which picture a particle shows, as a fraction of the sheet: picture f of T is f / T. By default any of them.
    Range frame{0, 1};
    bool animated = false;  ///< Instead, each particle runs through the sheet in its life.

    int burst = 0;       ///< Particles at the start of each run, spread evenly over the directions.
    float rate = 0;      ///< Particles a second during a run.
    float duration = 0;  ///< Of a run. A loop with a burst needs one.
    float delay = 0;
    bool loop = false;
    bool prewarm = false;  ///< A loop starts as if it had been running.
    bool playOnEnable = false;
    bool worldSpace = false;  ///< Particles stay behind when the object moves.

    Range lifetime = 1;
    Shape shape = Shape::Point;
    Vector2 shapeSize{0};  ///< Width and height.
    Range direction{0, 360};
    Range speed = 0;
    float gravity = 0;  ///< Downwards, in units a second squared.
    float drag = 0;     ///< Speed falls to 1/e in 1/drag seconds.
    float sway = 0;     ///< How far a particle swings from side to side.

    Range size = 1;     ///< The width; the height follows the picture.
    float stretch = 1;  ///< Multiplies the width alone.
    Range rotation = 0;
    Range spin = 0;
    bool alignToMotion = false;  ///< The picture's right side points the way it was thrown.
    LifeCurve sizeOverLife;
    LifeCurve alphaOverLife;

    Color startColor = kWhite;
    std::vector<Color> palette;  ///< If any, each particle is also tinted with one of these.
    bool additive = false;
};

/// Throws particles. Each one is worked out from its number and age when it is drawn, so a system that nobody looks at
/// costs nothing, and changing `settings` also changes the particles in flight.
class ParticleSystem : public Drawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

    ParticleSettings settings;

    /// Starts from the beginning, without the particles of an earlier run.
    void Play();
    /// Makes no more particles; those in flight live on.
    void Stop();
    /// Stops and removes all particles. Disabling the system does the same.
    void Clear();
    /// From `Play` until `Stop`, or until the last particle of a single run has gone.
    bool IsPlaying() const;
    /// Seconds from `Play` until the last particle of a single run has gone.
    float TotalTime() const { return settings.delay + settings.duration + settings.lifetime.max; }
    /// Sets the start colour's red, green and blue, and keeps its alpha.
    void Tint(Color tint) { settings.startColor = tint.WithAlpha(settings.startColor.a); }

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Draw(Canvas& canvas) override;

private:
    enum class State { Idle, Playing, Stopped };
    struct Birth;

    void DrawBursts(Canvas& canvas, double clock, double lastBirth) const;
    void DrawStream(Canvas& canvas, double clock, double lastBirth) const;
    void DrawParticle(Canvas& canvas, const Birth& birth) const;

    State m_state = State::Idle;
    double m_startTime = 0, m_stopTime = 0;
    std::uint32_t m_seed = 0;
    MotionPath m_path;
};

}  // namespace marzipan
