/*
 * Checks sound and haptics against a simulated world whose time moves only when a test steps it.
 * The fixture builds the scene's audio interface from JSON and hands it to an audio manager; tests
 * then change switches or play clips, step time, and read the mixer, the sources or the phone's
 * pulse count.
 */
#include "core/Brelvo.h"
#include "core/CoreServices.h"
#include "core/audio/AudioChannel.h"
#include "core/audio/AudioInterface.h"
#include "core/events/AdEvents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <utility>

namespace pw {
namespace {

struct FeedbackTest : testing::Test, Tracked {
    FeedbackTest() {
        scene =
            world.Build(R"({"AudioInterface": {"audioMixer": "Audio/Mixer", "audioSoundList": "Audio/SoundList"}})")
                ->GetComponent<AudioInterface>();
        audio.Initialise(scene);
    }

    // The order of the members matters: the world is built before the services and destroyed after
    // them.
    TestWorld world;
    CoreServices services{{}};
    Ref<AudioInterface> scene;
    AudioManager audio;
};

TEST_F(FeedbackTest, TheSwitchesChooseTheSnapshotThatComesBackAfterAnAdvert) {
    // Music and effects together choose the snapshot. An advert silences the mixer with "None" in
    // each case, and the chosen one returns once it was shown. The last case leaves music off,
    // which the second manager below must read back.
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, true, "All"}, {true, false, "Music"}, {false, false, "None"}, {false, true, "SFX"}};
    for (const auto& [music, effects, snapshot] : cases) {
        audio.SetMusicEnabled(music);
        audio.SetSFXEnabled(effects);
        AdEvents::SendAdStartedShowEvent();
        EXPECT_EQ(scene->GetAudioMixer().GetSnapshot(), "None");
        AdEvents::SendAdShownEvent("anywhere");
        EXPECT_EQ(scene->GetAudioMixer().GetSnapshot(), snapshot);
    }
    AudioManager nextRun;
    nextRun.Initialise(scene);
    EXPECT_FALSE(nextRun.MusicEnabled());
}

TEST_F(FeedbackTest, ALoopCallsBackOnceAndGivesWayOnlyToForce) {
    const AudioClipReference& loop = audio.GetAudioSoundList().carIdle;
    int ends = 0;
    audio.Play(loop, 2, 0, true, true, {this, [&] { ++ends; }});
    // This call leaves out the last flag, so it must not take the channel from the loop.
    audio.Play(audio.GetAudioSoundList().coins, 2, 0, false);
    // Two and a half lengths pass the clip's end twice, yet the callback runs once.
    world.StepSeconds(loop.audioClip->GetLength() * 2.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(audio.GetAudioSourceForChannel(2)->GetClip(), loop.audioClip);
}

TEST_F(FeedbackTest, ChannelsFadeOutToAPauseAndBackIn) {
    // The volume of 1 in the reference makes the levels expected below absolute.
    audio.Play({audio.GetAudioSoundList().carIdle.audioClip, 1}, 2, 0, true, true);
    const AudioSource& source = *audio.GetAudioSourceForChannel(2);
    audio.PauseChannel(2, 0.5f);
    world.StepSeconds(0.25f);
    EXPECT_NEAR(source.GetVolume(), 0.5f, 0.05f);
    // Now 0.55 of the 0.5 seconds have passed, so the fade is over and the source is paused.
    world.StepSeconds(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    audio.UnpauseChannel(2, 0.5f);
    world.StepSeconds(0.55f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.GetVolume(), 1);
    audio.SetChannelVolumeInTime(2, 0.2f, 1);
    // Halfway from 1 to 0.2 is 0.6; the tolerance allows for the size of a frame.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(source.GetVolume(), 0.6f, 0.05f);
}

TEST_F(FeedbackTest, ABurstNeedsTheSwitchEnoughMemoryAndSomethingToVibrate) {
    // Each case after the first fails exactly one condition; 1024 megabytes is just enough.
    const std::tuple<int, bool, bool, int> cases[] = {
        {1024, true, true, 8}, {1023, true, true, 0}, {1024, false, true, 0}, {1024, true, false, 0}};
    for (const auto& [megabytes, canVibrate, enabled, pulses] : cases) {
        world.Phone().device.facts.memoryMegabytes = megabytes;
        world.Phone().vibrator.canVibrate = canVibrate;
        const auto haptics = world.Add<HapticsManager>();
        haptics->Initialise();
        HapticsManager::SetHapticsEnabled(enabled);
        haptics->TriggerBurst(8);
        world.StepSeconds(1);
        // The exchange also sets the count back to 0 for the next case.
        EXPECT_EQ(std::exchange(world.Phone().vibrator.pulses, 0), pulses);
    }
}

} // namespace

} // namespace pw
