/*
 * Renders sound into memory through a loopback device and judges it by measuring the samples. The
 * fixture writes a tone to disk, loads it as a clip and sends its source through a mixer group.
 * Listen then steps the world and renders equal stretches, so scene time and sound time advance
 * together. Other tests drop the device, replace it through SoundOutput, watch stderr or load
 * damaged files.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundOutput.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <sndfile.hh>
#include <unistd.h>

#include <cstdio>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace pw {
namespace {

constexpr int SAMPLE_RATE = 48'000;
constexpr float TONE_HERTZ = 400;

/// A source whose clip is one second of a steady tone, heard through a loopback device.
class AudioTest : public testing::Test {
protected:
    // The level is the mean absolute sample. The pitch counts upward zero crossings in a tenth of
    // a second, times ten, so it moves in steps of 10: 40 crossings read as 400.
    struct Sound {
        float level = 0;
        float hertz = 0;
    };

    AudioTest() {
        std::vector<float> tone(SAMPLE_RATE);
        for (int i = 0; i < SAMPLE_RATE; ++i) {
            tone[i] = 0.25f * std::sin(2 * PI * TONE_HERTZ * static_cast<float>(i) / SAMPLE_RATE);
        }
        // The handle is a temporary, so the file is closed when this statement ends, before Load
        // reads it.
        SndfileHandle((m_folder.Path() / "Tone.ogg").string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1,
                      SAMPLE_RATE)
            .write(tone.data(), SAMPLE_RATE);
        Resources::AddFolder(m_folder.Path());
        m_source->SetClip(Resources::Load<AudioClip>("Tone"));
        m_source->SetOutput(m_mixer->FindGroup("Driving"));
    }

    /// Runs a fifth of a second on the current device, and measures its second half.
    Sound Listen() {
        std::vector<float> samples;
        // Only the second half's samples outlast the loop, which gives a change made just before a
        // tenth of a second to take hold.
        for (int half = 0; half < 2; ++half) {
            m_world.Step(Time::TICKS_PER_SECOND / 10);
            samples = AudioDevice::Current()->Render(SAMPLE_RATE / 10);
        }
        Sound sound;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            sound.level += std::abs(samples[i]) / static_cast<float>(samples.size());
            sound.hertz += samples[i - 1] < 0 && samples[i] >= 0 ? 10 : 0;
        }
        return sound;
    }

    bool IsSilent() { return Listen().level < 1e-4f; }

    // Declared first, so it is open before the world and the source exist and is destroyed after
    // them.
    std::unique_ptr<AudioDevice> m_device = AudioDevice::OpenLoopback(SAMPLE_RATE);
    TempFolder m_folder;
    TestWorld m_world;
    std::shared_ptr<AudioMixer> m_mixer = Resources::Load<AudioMixer>("Audio/Mixer");
    Ref<AudioSource> m_source = m_world.Add<AudioSource>();
};

TEST_F(AudioTest, PitchesMultiply) {
    m_source->Play();
    EXPECT_NEAR(Listen().hertz, TONE_HERTZ, 10);
    m_source->SetPitch(2);
    // 2 * 0.75 = 1.5, so 600 Hz is expected. The two listens use 0.2 + 0.3 s of the one-second
    // clip, so it needs no loop.
    m_mixer->SetFloat("DrivingPitch", 0.75f);
    EXPECT_NEAR(Listen().hertz, TONE_HERTZ * 1.5f, 10);
}

TEST_F(AudioTest, LevelsMultiplyAndNeverOverwriteEachOther) {
    // Seven listens take 1.4 s, longer than the clip.
    m_source->SetLooping(true);
    m_source->Play();
    const float full = Listen().level;
    ASSERT_GT(full, 0.05f);

    // -6.02 dB halves the amplitude, and three halves multiply to 0.125.
    m_mixer->SetFloat("Volume", -6.02f);
    m_source->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Listen().level / full, 0.125f, 0.005f);

    // The share coming back to 0.125 after a silent snapshot shows that a transition leaves the
    // volumes set above alone.
    for (const auto& [snapshot, share] : {std::pair{"None", 0.0f}, {"SFX", 0.125f}, {"Music", 0.0f}, {"All", 0.125f}}) {
        m_mixer->TransitionTo(snapshot);
        EXPECT_NEAR(Listen().level / full, share, 0.005f) << snapshot;
    }
    m_mixer->SetFloat("Volume", -80);
    m_mixer->TransitionTo("All");
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, OneShotsOverlapAndStopTogether) {
    m_source->Play();
    const float single = Listen().level;
    // The one-shot starts 0.2 s in, after 80 whole periods of the tone, so the two are in phase
    // and add up to 1 + 0.5.
    m_source->PlayOneShot(m_source->GetClip(), 0.5f);
    EXPECT_NEAR(Listen().level / single, 1.5f, 0.03f);
    m_source->Stop();
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, WaitsPausesAndFallsSilentWithItsObject) {
    m_source->PlayDelayed(0.25f);
    // This listen measures 0.1 to 0.2 s, before the delay ends; the next measures 0.3 to 0.4 s.
    EXPECT_TRUE(IsSilent());
    EXPECT_FALSE(IsSilent());
    m_source->Pause();
    EXPECT_TRUE(IsSilent());
    m_source->Unpause();
    EXPECT_FALSE(IsSilent());
    m_source->Object().Destroy();
    EXPECT_TRUE(IsSilent());
}

TEST_F(AudioTest, KeepsTimeWithoutADevice) {
    m_device.reset();
    EXPECT_FLOAT_EQ(m_source->GetClip()->GetLength(), 1);
    Time::SetScale(0);
    m_source->SetPitch(2);
    m_source->Play();
    AudioSource::PlayClipAtPoint(m_source->GetClip(), Vec3(0));
    // At pitch 2 the clip lasts 30 ticks, between the checks at 28 and 32, and a time scale of 0
    // does not hold it back.
    m_world.Step(28);
    EXPECT_TRUE(m_source->IsPlaying());
    m_world.Step(4);
    EXPECT_FALSE(m_source->IsPlaying());
    // The second object comes from PlayClipAtPoint. It plays at normal pitch for 60 ticks, so it
    // is gone by tick 64.
    EXPECT_EQ(World::ObjectCount(), 2);
    m_world.Step(32);
    EXPECT_EQ(World::ObjectCount(), 1);
}

TEST_F(AudioTest, ADeviceThatAppearsTakesUpWhatPlaysAndOneThatGoesIsGivenUp) {
    m_device.reset();
    int looks = 0;
    bool isConnected = true;
    // Both callbacks capture locals by reference, so looks and isConnected must be declared before
    // output to outlive it.
    SoundOutput output(
        [&]() -> std::unique_ptr<AudioDevice> {
            return ++looks < 3 ? nullptr : AudioDevice::OpenLoopback(SAMPLE_RATE);
        },
        [&](const AudioDevice&) { return isConnected; });
    m_source->SetLooping(true);
    m_source->Play();
    m_world.Step(10);
    // Two half intervals add up to one wait, and both looks so far have found nothing.
    output.Refresh(SoundOutput::LOOK_INTERVAL / 2);
    output.Refresh(SoundOutput::LOOK_INTERVAL / 2);
    EXPECT_EQ(looks, 2);
    EXPECT_FALSE(output.Device());
    output.Refresh(SoundOutput::LOOK_INTERVAL);
    ASSERT_TRUE(output.Device());
    EXPECT_GT(Listen().level, 0.05f) << "the loop that was playing is heard";

    isConnected = false;
    output.Refresh(Time::TICK);
    EXPECT_FALSE(output.Device());
    m_world.Step(30);
    EXPECT_TRUE(m_source->IsPlaying());
    isConnected = true;
    output.Refresh(Time::TICK);
    ASSERT_TRUE(output.Device()) << "a device that goes is looked for again at once";
    EXPECT_GT(Listen().level, 0.05f);
    EXPECT_EQ(looks, 4);
}

TEST(AudioDevice, LookingForTheSystemsDeviceWritesNothingToTheTerminal) {
    std::fflush(stderr);
    FILE* scratch = std::tmpfile();
    ASSERT_TRUE(scratch);
    const int terminal = dup(STDERR_FILENO);
    dup2(fileno(scratch), STDERR_FILENO);
    AudioDevice::Open().reset();
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    // The duplicated descriptor shares its file offset with scratch, so anything written to stderr
    // in between would move this position.
    EXPECT_EQ(std::ftell(scratch), 0) << "the sound libraries' messages belong in the log";
    std::fclose(scratch);
}

TEST_F(AudioTest, BadFilesAreErrorsThatNameThem) {
#if __has_feature(address_sanitizer)
    const __lsan::ScopedDisabler ignoreLeaks; // libsndfile leaks its decoder when a file ends within the headers
#endif
    const std::string whole = *Resources::Read("Tone", ".ogg");
    // An empty file, one cut within its headers and one short of only its last 50 bytes must each
    // fail with a single error.
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, whole.size() - 50}) {
        const std::string name = fmt::format("Cut{}", length);
        m_world.WriteAsset(name + ".ogg", whole.substr(0, length));
        EXPECT_FALSE(Resources::Load<AudioClip>(name));
        EXPECT_THAT(m_world.TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".ogg")));
    }
    // A group that is its own parent forms a cycle, so the chain of parents would never reach a
    // root.
    m_world.WriteAsset("Loop.json", R"({"type": "AudioMixer", "groups": [{"name": "A", "parentName": "A"}]})");
    EXPECT_FALSE(Resources::Load<AudioMixer>("Loop"));
    EXPECT_THAT(m_world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Loop.json")));
}

} // namespace
} // namespace pw
