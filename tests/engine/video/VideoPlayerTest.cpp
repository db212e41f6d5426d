/*
 * Checks the video player against made-up videos that the simulated phone serves by path. Each
 * picture carries its own frame number, so a test can compare the frame the player reports with
 * the picture it really shows. Time passes only through the world's steps, which makes the
 * expected frames plain arithmetic on elapsed time, speed and frame rate. Errors are collected
 * from the player's event into m_errors.
 */
#include "engine/video/VideoPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

/// A player of the made-up videos, whose pictures each show their own number.
class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest() {
        m_world.Phone().videos.Add("/cache/ten.mp4", {.width = 8, .height = 4, .frameRate = 10, .frameCount = 10});
        m_world.Phone().videos.Add("/cache/fast.mp4", {.width = 2, .height = 2, .frameRate = 120, .frameCount = 600});
        m_world.Phone().videos.Add(
            "/cache/sound.mp4",
            {.width = 2, .height = 2, .frameRate = 10, .frameCount = 20, .sampleRate = 8000, .channelCount = 1});
        m_player->errorReceived.Add(m_player.Get(), [this](const std::string& error) { m_errors.push_back(error); });
    }

    // A pixel byte holds the number, so it can tell apart frames up to 255.
    int Shown() const { return m_player->GetTexture()->Pixels()[0]; }

    TestWorld m_world;
    // Declared after m_world because it is created in it.
    Ref<VideoPlayer> m_player = m_world.Add<VideoPlayer>();
    std::vector<std::string> m_errors;
};

TEST_F(VideoPlayerTest, KeepsScaledOrUnscaledTimeAndItsSpeed) {
    m_player->SetUrl("/cache/ten.mp4");
    // Preparing alone already brings up the first picture and its size.
    m_player->Prepare();
    EXPECT_EQ(m_player->GetFrame(), 0);
    EXPECT_EQ(m_player->GetTexture()->Size(), glm::ivec2(8, 4));
    m_player->Play();
    // At 10 frames a second 0.25 seconds is 2.5 frames, so frame 2 shows. The half frame keeps the
    // later sums away from the borders between frames: 0.45 seconds gives 4.
    m_world.StepSeconds(0.25f);
    EXPECT_EQ(m_player->GetFrame(), 2);
    EXPECT_EQ(Shown(), 2);

    Time::SetScale(0);
    m_world.StepSeconds(0.2f);
    EXPECT_EQ(m_player->GetFrame(), 4); // unscaled, as behind an advert that holds the game still
    m_player->SetTimeUpdateMode(VideoPlayer::TimeUpdateMode::GAME_TIME);
    m_world.StepSeconds(0.2f);
    EXPECT_EQ(m_player->GetFrame(), 4);
    Time::SetScale(1);
    m_player->SetPlaybackSpeed(2);
    // Twice the speed turns 0.1 seconds into 0.2, which brings the position to 0.65 and frame 6.
    m_world.StepSeconds(0.1f);
    EXPECT_EQ(m_player->GetFrame(), 6);

    m_player->Pause();
    EXPECT_TRUE(m_player->IsPaused());
    m_world.StepSeconds(0.5f);
    EXPECT_EQ(m_player->GetFrame(), 6);
    // Goes on from 0.65 at double speed to 0.85, so the half second spent paused is not made up.
    m_player->Play();
    m_world.StepSeconds(0.1f);
    EXPECT_EQ(m_player->GetFrame(), 8);
    EXPECT_EQ(Shown(), 8);
}

TEST_F(VideoPlayerTest, SkipsThePicturesThatAFrameOfTheGameCannotShow) {
    const auto target = std::make_shared<Texture>(glm::ivec2(16), Texture::Format::RGBA);
    m_player->SetTargetTexture(target);
    m_player->SetUrl("/cache/fast.mp4");
    m_player->Play();
    // Read after Play, so a picture drawn on starting is not counted.
    const std::uint32_t revision = target->Revision();
    m_world.Step(Time::TICKS_PER_SECOND);
    EXPECT_EQ(m_player->GetFrame(), 120);
    EXPECT_EQ(target->Pixels()[0], 120);
    // The video moved on by 120 pictures, but the texture was written once for each step, so the
    // ones between were never copied.
    EXPECT_EQ(target->Revision() - revision, Time::TICKS_PER_SECOND);
}

TEST_F(VideoPlayerTest, RoutesItsSoundToTheSourceFromTheStartOfEachRound) {
    const Ref<AudioSource> source = m_world.Add<AudioSource>();
    m_player->SetAudioOutputMode(VideoPlayer::AudioOutputMode::AUDIO_SOURCE);
    m_player->SetTargetAudioSource(0, source);
    m_player->SetUrl("/cache/sound.mp4");
    m_player->SetLooping(true);
    m_player->Play();
    ASSERT_TRUE(source->GetClip());
    // 20 frames at 10 a second make 2 seconds, and the sound is as long.
    EXPECT_FLOAT_EQ(source->GetClip()->GetLength(), 2);
    EXPECT_TRUE(source->IsPlaying());
    m_player->Pause();
    EXPECT_FALSE(source->IsPlaying());
    m_player->Play();
    EXPECT_TRUE(source->IsPlaying());
    // 0.05 seconds into the second round, which is still frame 0.
    m_world.StepSeconds(2.05f);
    EXPECT_TRUE(source->IsPlaying()); // started again with the second round
    EXPECT_EQ(m_player->GetFrame(), 0);

    m_player->Stop();
    EXPECT_FALSE(source->IsPlaying());
    m_player->SetAudioOutputMode(VideoPlayer::AudioOutputMode::NONE);
    // Empties the source first, so that a clip found afterwards could only have come from this
    // Play.
    source->SetClip(nullptr);
    m_player->Play();
    EXPECT_TRUE(m_player->IsPlaying());
    EXPECT_FALSE(source->GetClip());
}

TEST_F(VideoPlayerTest, StopsWithItsUrlOrItsObjectAndReportsWhatCannotBePlayed) {
    m_player->SetUrl("/cache/ten.mp4");
    m_player->Play();
    // A new address drops the prepared video at once, even in the middle of playing.
    m_player->SetUrl("/cache/other.mp4");
    EXPECT_FALSE(m_player->IsPrepared());
    // This path was never added to the phone, so playing fails with a single error and the player
    // stays stopped.
    m_player->Play();
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_THAT(m_errors, testing::ElementsAre("no such file"));

    m_player->SetUrl("/cache/ten.mp4");
    m_player->SetPlayOnEnable(true);
    // Deactivating the object releases the video, and activating it again starts playback without
    // a call to Play.
    m_player->Object().SetActive(false);
    EXPECT_FALSE(m_player->IsPrepared());
    m_player->Object().SetActive(true);
    EXPECT_TRUE(m_player->IsPlaying());
    m_player->Object().SetActive(false);
    EXPECT_FALSE(m_player->IsPrepared());
}

} // namespace
} // namespace pw
