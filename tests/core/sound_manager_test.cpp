/*
 * Plays effects and music through the sound manager and judges the result by the volumes of the
 * audio sources under its object. The fixture builds a scene with four clips of known length, and
 * the tests advance it frame by frame. They cover the limits on effects, stops that come late, and
 * the order in which music fades.
 */
#include "core/sound_manager.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/scene/application.h"

namespace marzipan {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

class SoundTest : public testing::Test {
protected:
    SoundTest() {
        Scene::Current().Root().BuildChild("Sound", [this](SceneObject& object) {
            object.Add<SoundManager>().m_soundList = {&blip, &boom, &waltz, &march};
        });
        app.Step();
    }

    /// Of the copies of the clip that sound, in the order of their sources.
    static std::vector<float> Volumes(const AudioClip& clip) {
        // A source counts only while it plays and holds this very clip object, compared by address
        // and not by name.
        std::vector<float> volumes;
        for (const AudioSource* source : SoundManager::Instance->Object().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->clip == &clip) volumes.push_back(source->Volume());
        }
        return volumes;
    }

    static SoundManager& Sound() { return *SoundManager::Instance; }

    // The clips stand before the application, so they are destroyed after it and outlive the
    // sources that point to them.
    const AudioClip blip{"blip", "", 0.1f}, boom{"boom", "", 10}, waltz{"waltz", "", 60}, march{"march", "", 60};
    Application app;
};

TEST_F(SoundTest, AClipStartsOnceAFrameAndSoftensItsOlderCopies) {
    for (int frame = 0; frame < 3; ++frame) {
        // Ten requests in one frame start one copy. Each later start multiplies the older volumes
        // by 0.7, so after three frames the oldest is at 0.7 * 0.7 = 0.49.
        for (int burst = 0; burst < 10; ++burst) Sound().PlayEffect("boom");
        app.Step();
    }
    EXPECT_THAT(Volumes(boom), ElementsAre(FloatNear(0.49f, 1e-4f), FloatNear(0.7f, 1e-4f), 1));
}

TEST_F(SoundTest, WithEverySourceBusyOnlyALoopStillPlays) {
    // One request more than there are sources: the last effect is dropped, yet the loop below
    // still finds a place.
    for (int i = 0; i < 31; ++i) {
        Sound().PlayEffect("boom");
        app.Step();
    }
    EXPECT_THAT(Volumes(boom), SizeIs(30));
    Sound().PlayEffect("blip", /*loop=*/true);
    EXPECT_THAT(Volumes(blip), SizeIs(1));
}

TEST_F(SoundTest, AStopEndsItsOwnPlaybackAndNoClipThatHasTakenTheSource) {
    Sound().PlayEffect("blip", /*loop=*/false, /*time=*/1);
    app.Step(10);
    Sound().PlayEffect("boom", /*loop=*/false, /*time=*/2);
    Sound().StopEffect("blip");
    // The stop due for the first clip falls within these 100 frames and must leave the second
    // alone. That one has its own stop, after twice the time, which comes before frame 125.
    app.Step(100);
    EXPECT_THAT(Volumes(boom), SizeIs(1));
    app.Step(25);
    EXPECT_THAT(Volumes(boom), IsEmpty());
}

TEST_F(SoundTest, MusicFadesOutBeforeTheNextTrackFadesIn) {
    Sound().PlayBGM("waltz", /*loop=*/true, /*useFade=*/false);
    // Asking for the track that already plays must neither start a second copy nor fade it.
    Sound().PlayBGM("waltz");
    app.Step(40);
    ASSERT_THAT(Volumes(waltz), ElementsAre(1));

    Sound().PlayBGM("march");
    app.Step(20);
    EXPECT_THAT(Volumes(waltz), ElementsAre(testing::Lt(0.5f)));
    EXPECT_THAT(Volumes(march), IsEmpty());
    app.Step(45);
    EXPECT_THAT(Volumes(waltz), IsEmpty());
    EXPECT_THAT(Volumes(march), ElementsAre(1));
}

TEST_F(SoundTest, TheLastWishForMusicHoldsAtWhateverPointOfAFadeItComes) {
    // The counts reach from before the first step to well into the next track's fade. The 120
    // frames after each last wish are enough for any fade to finish.
    for (const int frames : {0, 1, 15, 30, 31, 45}) {
        SCOPED_TRACE(frames);
        Sound().PlayBGM("waltz", /*loop=*/true, /*useFade=*/false);
        Sound().PlayBGM("march");
        app.Step(frames);
        Sound().PlayBGM("waltz");
        app.Step(120);
        EXPECT_THAT(Volumes(waltz), ElementsAre(1));
        EXPECT_THAT(Volumes(march), IsEmpty());

        Sound().PlayBGM("march");
        app.Step(frames);
        Sound().StopBGM();
        app.Step(120);
        EXPECT_THAT(Volumes(waltz), IsEmpty());
        EXPECT_THAT(Volumes(march), IsEmpty());
    }
}

TEST_F(SoundTest, SwitchedOffItPlaysNothing) {
    Sound().isEffect = Sound().isBGM = false;
    Sound().PlayEffect("boom", /*loop=*/true);
    Sound().PlayBGM("waltz");
    app.Step(10);
    EXPECT_THAT(Volumes(boom), IsEmpty());
    EXPECT_THAT(Volumes(waltz), IsEmpty());
}

}  // namespace
}  // namespace marzipan
