/*
 * Tests playback frame by frame, with no need for a sound card. The fixture makes its own tones
 * with sox and oggenc in a scratch folder that serves as the resource root. Tests that judge the
 * sound itself open the loopback device first; Listen then steps the application and draws the
 * samples of each frame by hand.
 */
#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/probe.h"
#include "platform/storage/resources.h"
#include "support/scratch.h"

namespace marzipan {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() { Resources::SetRoot(folder.Path()); }
    // This runs before the members and the base go, so the source still exists to be stopped. The
    // device and the root are static and would otherwise carry over into the next test.
    ~AudioTest() override {
        source.Stop();
        AudioDevice::Close();
        Resources::SetRoot("");
    }

    /// A steady tone of whole cycles, at half of full scale.
    const AudioClip* Tone(int seconds) const {
        // The length is also the name: Tone(7) writes Sound/7.ogg and loads "7". At 44100 samples
        // a second, 420 Hz makes cycles of exactly 105 samples, so a loop joins without a jump.
        const auto made =
            folder.Run(fmt::format("mkdir -p Sound && sox -r 44100 -n -b 16 t.wav synth {0} sine 420 vol 0.5 && oggenc "
                                   "-Q -o Sound/{0}.ogg t.wav",
                                   seconds));
        EXPECT_TRUE(made.succeeded) << made.printed;
        return AudioClip::Load(std::to_string(seconds));
    }

    /// Plays on, and returns the loudest sample of each frame.
    std::vector<int> Listen(int frames) {
        std::vector<int> peaks;
        for (int i = 0; i < frames; ++i) {
            app.Step();
            // Draws one frame's share of samples per step, which keeps the sound level with the
            // game's time.
            peaks.push_back(std::ranges::max(AudioDevice::Listen(AudioDevice::kLoopbackRate / Time::kFramesPerSecond)));
        }
        return peaks;
    }

    ScratchFolder folder;
    AudioSource& source = Root().AddChild("source").Add<AudioSource>();
};

TEST_F(AudioTest, WithoutASoundCardAClipStillTakesItsTime) {
    source.clip = Tone(1);
    source.pitch = 2;
    source.Play();
    // At pitch 2 the clip of one second lasts half a second, so it must end between frames 29 and
    // 31.
    app.Step(29);
    EXPECT_TRUE(source.IsPlaying());
    app.Step(2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    app.Step(600);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, MissingAndDamagedClipsAreNull) {
    folder.Write("Sound/noise.ogg", "OggS but no more than that");
    EXPECT_FALSE(AudioClip::Load("noise"));
    EXPECT_FALSE(AudioClip::Load("absent"));
}

TEST_F(AudioTest, AnEffectIsHeardAtItsVolumeUntilItStops) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    source.clip = Tone(1);
    source.Play();
    const int full = Listen(10).back();
    EXPECT_GT(full, 8000);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Listen(10).back(), full / 2.0, full / 20.0);
    source.Stop();
    EXPECT_LT(Listen(10).back(), 10);
}

TEST_F(AudioTest, MusicLoopsWithoutAGapAndRecoversFromAStall) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    source.clip = Tone(7);
    source.loop = true;
    source.Play();
    // Fifteen seconds of a clip of seven cross its seam twice, and each single frame must be loud.
    EXPECT_THAT(Listen(15 * Time::kFramesPerSecond), testing::Each(testing::Gt(8000)));

    // Draws three seconds without a step in between, so the music runs dry and ends in silence.
    // The next few steps must bring it back.
    EXPECT_LT(AudioDevice::Listen(3 * AudioDevice::kLoopbackRate).back(), 10);
    EXPECT_GT(Listen(3).back(), 8000);
}

}  // namespace
}  // namespace marzipan
