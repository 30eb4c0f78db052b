/*
 * Turns a Look into settings for a particle system. Single pictures start from Swell, which Shine,
 * Flash and Implosion refine in turn; spreading bits start from Swarm, which sets speed and drag,
 * and then get their own size, spin and curves. Debris fills in everything itself. Nothing here
 * plays or keeps state: the caller gets a fresh value that it may still change.
 */
#include "scenes/effect_particles.h"

namespace marzipan::Particles {
namespace {

constexpr Range kAnyAngle{0, 360};

/// A burst that slows to a halt about `look.size` across.
ParticleSettings Swarm(SpriteList sheet, const Look& look) {
    const float drag = 3 / look.seconds;
    // A bit slowed in proportion to its speed travels speed / drag in the end, here half of
    // look.size. For size 1 and 0.4 seconds, drag is 7.5 and speed 3.75, which leads 0.5 from the
    // middle.
    const float speed = look.size / 2 * drag;
    return {.sheet = std::move(sheet),
            .burst = look.count,
            .delay = look.delay,
            .lifetime = {look.seconds * 0.7f, look.seconds},
            .speed = {speed * 0.55f, speed * 1.05f},
            .drag = drag,
            .startColor = look.color};
}

/// Bits of a wide swarm are larger, but not in proportion.
Range BitSize(const Look& look, float inSmallSwarm) {
    // By the square root, a swarm 4 wide has bits twice as large as one 1 wide: 0.12 becomes 0.24,
    // and the range 0.156 to 0.24.
    const float size = inSmallSwarm * std::sqrt(look.size);
    return {size * 0.65f, size};
}

}  // namespace

ParticleSettings Swell(std::string_view sprite, const Look& look) {
    return {.sheet = {FindSprite(sprite)},
            .burst = look.count,
            .delay = look.delay,
            .lifetime = look.seconds,
            .size = look.size,
            .sizeOverLife = {0.25f, 0.66f, 0.85f, 0.95f, 1},
            .alphaOverLife = {1, 1, 0.85f, 0.45f, 0},
            .startColor = look.color};
}

ParticleSettings Shine(std::string_view sprite, const Look& look) {
    ParticleSettings shine = Swell(sprite, look);
    shine.additive = true;
    return shine;
}

ParticleSettings Flash(const Look& look) {
    ParticleSettings flash = Shine("fx_flash", look);
    flash.sizeOverLife = {0.5f, 1, 0.75f, 0.4f, 0};
    // The alpha may stop at 0.7 because the size goes down to 0.
    flash.alphaOverLife = {1, 1, 0.7f};
    return flash;
}

ParticleSettings Implosion(const Look& look) {
    ParticleSettings ring = Shine("fx_ring", look);
    ring.sizeOverLife = {1, 0.88f, 0.62f, 0.2f};
    ring.alphaOverLife = {0.2f, 1, 1, 0.6f};
    return ring;
}

ParticleSettings Debris(SpriteList bits, float bitSize, const Look& look) {
    // The directions reach 125 degrees to either side of 90, which is up, and leave out a wedge
    // below. Speed grows with look.size while gravity stays the same, so a larger size throws the
    // bits higher as well as wider.
    return {.sheet = std::move(bits),
            .burst = look.count,
            .delay = look.delay,
            .lifetime = {look.seconds * 0.75f, look.seconds},
            .shape = ParticleSettings::Shape::Disc,
            .shapeSize = Vector2(0.45f),
            .direction = {-35, 215},
            .speed = {look.size * 1.3f, look.size * 2.8f},
            .gravity = 11,
            .drag = 2.2f,
            .size = {bitSize * 0.65f, bitSize},
            .rotation = kAnyAngle,
            .spin = {-480, 480},
            .sizeOverLife = {0.8f, 1, 1, 0.9f, 0.5f},
            .alphaOverLife = {1, 1, 1, 1, 0},
            .startColor = look.color};
}

ParticleSettings Sparks(const Look& look) {
    ParticleSettings sparks = Swarm({FindSprite("fx_streak")}, look);
    sparks.size = BitSize(look, 0.12f);
    sparks.rotation = -90;
    sparks.alignToMotion = true;
    sparks.sizeOverLife = {0.7f, 1, 0.8f, 0.3f};
    sparks.alphaOverLife = {1, 1, 1, 0};
    return sparks;
}

ParticleSettings Twinkles(const Look& look) {
    ParticleSettings twinkles = Swarm({FindSprite("fx_sparkle")}, look);
    twinkles.size = BitSize(look, 0.36f);
    twinkles.spin = {-120, 120};
    twinkles.sizeOverLife = {0.2f, 1, 0.55f, 0.85f, 0};
    twinkles.additive = true;
    return twinkles;
}

ParticleSettings Stars(const Look& look) {
    ParticleSettings stars = Swarm({FindSprite("fx_star")}, look);
    stars.gravity = 2;
    stars.size = BitSize(look, 0.27f);
    stars.rotation = kAnyAngle;
    stars.spin = {-300, 300};
    stars.sizeOverLife = {0.5f, 1, 1, 0.8f, 0};
    return stars;
}

ParticleSettings Puffs(const Look& look) {
    ParticleSettings puffs = Swarm(SpriteFrames("fx_smoke"), look);
    // The drag stays as Swarm set it, so 0.7 of the speed also means 0.7 of the spread.
    puffs.speed = {puffs.speed.min * 0.7f, puffs.speed.max * 0.7f};
    puffs.gravity = -1.2f;
    puffs.size = BitSize(look, 0.55f);
    puffs.rotation = {-30, 30};
    puffs.spin = {-50, 50};
    puffs.sizeOverLife = {0.45f, 1, 0.95f, 0.7f, 0.15f};
    puffs.alphaOverLife = {1, 1, 0.95f, 0.8f, 0.4f};
    return puffs;
}

ParticleSettings Confetti(const Look& look) {
    ParticleSettings confetti = Swarm(SpriteFrames("fx_confetti"), look);
    // Twice the drag halves the way a bit travels, and twice the top speed makes up for it: the
    // fastest paper still gets to the swarm's edge, but sooner, and then falls.
    confetti.drag *= 2;
    confetti.speed = {confetti.speed.min * 0.6f, confetti.speed.max * 2};
    confetti.gravity = 6;
    confetti.sway = 0.08f;
    confetti.size = {0.16f, 0.26f};
    confetti.rotation = kAnyAngle;
    confetti.spin = {-540, 540};
    confetti.alphaOverLife = {1, 1, 1, 1, 0};
    for (std::uint32_t rgb : {0xff5a70, 0xffe14d, 0x72e04a, 0x4dbcff, 0xcb78f5, 0xffa347})
        confetti.palette.push_back(Color::Rgb(rgb));
    return confetti;
}

}  // namespace marzipan::Particles
