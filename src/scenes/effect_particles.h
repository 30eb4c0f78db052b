#pragma once

#include <string_view>

#include "platform/render/particle_system.h"

/// The strokes that the board's effects are composed of. Lengths are world units, and a cell is 0.72 wide.
namespace marzipan::Particles {

struct Look {
    float size = 1;  ///< The width of a single picture, or how far a swarm spreads from side to side.
    float seconds = 0.4f;
    int count = 1;
    float delay = 0;
    Color color = kWhite;
};

/// Pictures that swell from the middle and fade.
ParticleSettings Swell(std::string_view sprite, const Look& look);
/// The same, as light.
ParticleSettings Shine(std::string_view sprite, const Look& look);
/// A star of light that flares up and shrinks away.
ParticleSettings Flash(const Look& look);
/// A ring that closes in on the middle.
ParticleSettings Implosion(const Look& look);

/// Bits that jump up, tumble and fall. They are `bitSize` wide.
ParticleSettings Debris(SpriteList bits, float bitSize, const Look& look);
/// Streaks that shoot out and slow down.
ParticleSettings Sparks(const Look& look);
/// Little four-pointed lights that come and go.
ParticleSettings Twinkles(const Look& look);
/// Five-pointed stars that spin outwards.
ParticleSettings Stars(const Look& look);
/// Soft puffs that billow out and rise.
ParticleSettings Puffs(const Look& look);
/// Paper in the colours of the pieces, which flutters down.
ParticleSettings Confetti(const Look& look);

}  // namespace marzipan::Particles
