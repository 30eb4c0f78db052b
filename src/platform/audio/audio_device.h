#pragma once

#include <cstdint>
#include <vector>

/// The sound card. Until it is opened, and where there is none, sources play on in silence.
namespace marzipan::AudioDevice {

/// Returns whether there is sound.
bool Open();
void Close();
bool IsOpen();

/// Silences and holds every source while the application is in the background.
void SetPaused(bool paused);

inline constexpr int kLoopbackRate = 44100;

/// Opens a device that plays to nobody, so that a test can `Listen`.
bool OpenLoopback();
/// Mixes the next `frames` mono samples of the loopback device.
std::vector<std::int16_t> Listen(int frames);

}  // namespace marzipan::AudioDevice
