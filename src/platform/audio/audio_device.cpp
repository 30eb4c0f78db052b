/*
 * Owns the output device and its OpenAL context, which the other audio code reaches as the current
 * context. Both ways of opening close whatever was open before and share one start routine, so
 * there is one device at most, and a failed start leaves both pointers null.
 */
#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/voice.h"

namespace marzipan::AudioDevice {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

bool Start(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    if (device) context = alcCreateContext(device, attributes);
    if (context && alcMakeContextCurrent(context)) return true;
    // Also gives back a device that opened but got no usable context.
    Close();
    return false;
}

}  // namespace

bool Open() {
    Close();
    // Nothing here has a place in space, and the filter for headphones would only dull it.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Start(alcOpenDevice(nullptr), kAttributes);
}

bool OpenLoopback() {
    Close();
    constexpr ALCint kAttributes[] = {
        ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
}

void Close() {
    if (context) {
        // The kept buffers belong to the device and deleting them needs a current context, so this
        // has to come before the context is released.
        Voice::ForgetClips();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

bool IsOpen() {
    return context != nullptr;
}

void SetPaused(bool paused) {
    if (IsOpen()) paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::vector<std::int16_t> Listen(int frames) {
    // The samples start as zeros, so without a device the result is silence of the requested
    // length.
    std::vector<std::int16_t> samples(frames);
    if (IsOpen()) alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace marzipan::AudioDevice
