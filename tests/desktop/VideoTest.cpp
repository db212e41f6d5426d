/*
 * Checks video playback with the real decoder, from opening a file to the pictures and the sound
 * that a player shows. The ffmpeg program makes the clips once per run, with a known grey in each
 * frame and a steady tone, so that a test can tell from a pixel which frame it sees. From the good
 * clip come damaged, disguised and misplaced ones that must be refused. Some tests drive a
 * VideoPlayer in a stepped world, and others call the decoder directly to check its order of
 * frames, its sound and when its module is loaded.
 */
#include "desktop/video/FfmpegVideos.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoPlayer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace pw {
namespace {

using testing::HasSubstr;
using testing::Not;

// One second at the 25 pictures a second that PICTURES asks for.
constexpr int FRAMES = 25;
constexpr int SAMPLE_RATE = 48'000;
// Must agree with the frequency written out in TONE.
constexpr float TONE_HERTZ = 400;

/// Our own pictures: frame N is a flat grey of level 16 + 8 N in video terms, and the sound a steady tone.
const std::string PICTURES = "color=c=black:s=64x64:r=25,format=yuv420p,geq=lum='16+8*N':cb=128:cr=128";
const std::string TONE = "sine=frequency=400:sample_rate=48000:duration=1";

/// The grey that frame N shows once it is turned into RGB.
int GreyOf(std::int64_t frame) {
    // Video brightness runs from 16 to 235, which is 219 steps, and RGB from 0 to 255. Frame 0
    // gives 0, frame 1 gives 8 * 255 / 219 = 9.3, so 9, and frame 24 gives 224.
    return static_cast<int>(std::lround(8.0 * static_cast<double>(frame) * 255 / 219));
}

// Runs a program found through PATH and waits for it. The arguments are taken by value because the
// call needs writable strings, and argv points into them until the program has been started.
bool Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // The argument list of a new process must end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 are the program's output and error streams; silencing them keeps the
    // encoder's chatter out of the test results.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: without a started child there is nothing to wait for. A program that was
    // ended by a signal counts as failed, like one with an exit code other than 0.
    return failure == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Makes a second of video with the encoder, from the synthetic pictures and perhaps the tone.
bool Encode(const std::filesystem::path& file, std::vector<std::string> options, bool withTone = true,
            std::string pictures = PICTURES) {
    // The program takes options in order: those before an input belong to that input, and those
    // after the last one to the output file. The options of the caller are therefore added after
    // both inputs.
    std::vector<std::string> arguments = {"ffmpeg", "-nostdin", "-y", "-f", "lavfi", "-i", pictures};
    if (withTone) {
        arguments.insert(arguments.end(), {"-f", "lavfi", "-i", TONE});
    }
    // Cuts the output to one second, since the source of the pictures has no end of its own.
    arguments.insert(arguments.end(), {"-t", "1"});
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(file.string());
    return Run(arguments);
}

// The B-frames make the decoder reorder pictures and hold some back, which the test of the last
// frame relies on. A key frame comes at least every 12 frames, so the clip has several.
const std::vector<std::string> H264 = {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "2", "-g", "12"};
const std::vector<std::string> AAC = {"-c:a", "aac", "-b:a", "64k"};

std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Every video of these tests, made once: a good one and many that must be refused.
class VideoFiles {
public:
    static const VideoFiles& Get() {
        // Made at the first call and kept until the program ends, so the slow encoding is done
        // once for all tests.
        static const VideoFiles files;
        return files;
    }

    std::filesystem::path Cache() const { return m_folder.Path() / "cache"; }
    std::filesystem::path Outside() const { return m_folder.Path() / "outside"; }
    std::string In(std::string_view name) const { return (Cache() / name).string(); }
    // False when a clip could not be encoded. The fixture checks this first, because the other
    // files may be missing then.
    bool IsMade() const { return m_isMade; }

private:
    VideoFiles() {
        std::filesystem::create_directories(Cache());
        std::filesystem::create_directories(Outside());
        const std::filesystem::path clip = Cache() / "clip.mp4";
        // The chain stops at the first clip that fails. Names and contents differ on purpose:
        // matroska.mp4 is another container under an MP4 name, and the mpeg4 and mp3sound clips
        // are MP4 files with another video or sound format.
        m_isMade = Encode(clip, Join(H264, AAC)) && Encode(Cache() / "silent.mp4", H264, false) &&
                   Encode(Cache() / "matroska.mp4", Join(Join(H264, AAC), {"-f", "matroska"})) &&
                   Encode(Cache() / "mpeg4.mp4", Join({"-c:v", "mpeg4"}, AAC)) &&
                   Encode(Cache() / "mp3sound.mp4", Join(H264, {"-c:a", "libmp3lame"})) &&
                   Encode(Cache() / "huge.mp4", Join(H264, {"-frames:v", "1"}), false, "color=c=gray:s=2560x1440:r=25");
        if (!m_isMade) {
            return;
        }
        const std::string bytes = ReadFile(clip);
        // The reverse case: a good MP4 under another ending, which has to play.
        m_folder.Write("cache/clip.webm", bytes);
        m_folder.Write("cache/truncated.mp4", bytes.substr(0, bytes.size() / 2));
        m_folder.Write("cache/empty.mp4", "");
        m_folder.Write("cache/noise.mp4", std::string(4096, '\x5a'));
        // A playlist in disguise. A reader that followed it would open a file outside the cache
        // folder.
        m_folder.Write("cache/playlist.mp4", "ffconcat version 1.0\nfile ../outside/secret.mp4\n");
        m_folder.Write("outside/secret.mp4", bytes);
        // The link lies in the cache folder but its target does not, so checking the path's text
        // alone would let it through.
        std::filesystem::create_symlink(Outside() / "secret.mp4", Cache() / "link.mp4");
    }

    TempFolder m_folder;
    bool m_isMade = false;
};

class VideoTest : public testing::Test {
protected:
    void SetUp() override {
        // An assertion that fails in SetUp keeps the body of the test from running, so a missing
        // tool gives this one message.
        ASSERT_TRUE(VideoFiles::Get().IsMade()) << "the ffmpeg program of the test packages is needed";
        ASSERT_TRUE(std::filesystem::exists(FfmpegVideos::InstalledModule()))
            << "the video module was not built: install the video packages and configure again";
    }

    FfmpegVideos m_videos{VideoFiles::Get().Cache()};
};

/// The real decoder behind a player in a world.
class VideoPlayerTest : public VideoTest {
protected:
    VideoPlayerTest() {
        // The videos have to be in place before the world is made from the phone, which is why the
        // world is an optional filled in here.
        m_phone.UseVideos(m_videos);
        m_world.emplace(m_phone);
        m_player = m_world->Add<VideoPlayer>();
        m_player->loopPointReached.Add(m_player.Get(), [this] { ++m_ends; });
        m_player->errorReceived.Add(m_player.Get(), [this](const std::string& error) { m_errors.push_back(error); });
    }

    // The red part of the first pixel. The pictures are grey, so one colour is enough.
    int Grey() const { return m_player->GetTexture()->Pixels()[0]; }

    FakePlatform m_phone;
    std::optional<TestWorld> m_world;
    Ref<VideoPlayer> m_player;
    int m_ends = 0;
    std::vector<std::string> m_errors;
};

TEST_F(VideoPlayerTest, PlaysEveryFrameToTheLastAndKeepsItShown) {
    m_player->SetUrl(VideoFiles::Get().In("clip.mp4"));
    // Without sound the test needs no audio device.
    m_player->SetAudioOutputMode(VideoPlayer::AudioOutputMode::NONE);
    m_player->Play(); // without a Prepare first
    ASSERT_TRUE(m_player->IsPrepared());
    EXPECT_EQ(m_player->GetFrameCount(), FRAMES);
    EXPECT_EQ(m_player->GetTexture()->Size(), glm::ivec2(64));

    std::set<std::int64_t> shown;
    // The bound on the size ends the loop if the frame numbers run on past the end of the clip.
    while (m_player->IsPlaying() && shown.size() <= FRAMES) {
        shown.insert(m_player->GetFrame());
        // Neighbouring frames are about 9 levels apart, so a tolerance of 4 allows for rounding in
        // the encoder but not for the picture of another frame.
        EXPECT_NEAR(Grey(), GreyOf(m_player->GetFrame()), 4) << m_player->GetFrame();
        m_world->Step();
    }
    // A set counts a frame once however many steps it stays on screen, so the full size means that
    // none was skipped.
    EXPECT_EQ(shown.size(), FRAMES);
    EXPECT_EQ(*shown.rbegin(), FRAMES - 1); // the frames that the decoder holds back are flushed at the end
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(m_player->GetFrame(), FRAMES - 1);
    EXPECT_NEAR(Grey(), GreyOf(FRAMES - 1), 4);
    EXPECT_TRUE(m_errors.empty());

    m_player->Play(); // from the start again
    EXPECT_TRUE(m_player->IsPlaying());
    EXPECT_EQ(m_player->GetFrame(), 0);
}

TEST_F(VideoPlayerTest, LoopsStopsAndStretchesIntoItsTarget) {
    const auto target = std::make_shared<Texture>(glm::ivec2(512), Texture::Format::RGBA);
    m_player->SetTargetTexture(target);
    m_player->SetLooping(true);
    m_player->SetUrl(VideoFiles::Get().In("clip.webm")); // judged by what it holds, not by its name
    m_player->Prepare();
    ASSERT_TRUE(m_player->IsPrepared());
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_EQ(m_player->GetTexture(), target);
    m_player->Play();
    // Two and a half rounds of a clip of one second: two ends, and then about the middle of the
    // third round, frame 12 or 13.
    m_world->StepSeconds(2.5f);
    EXPECT_EQ(m_ends, 2);
    EXPECT_TRUE(m_player->IsPlaying());
    EXPECT_NEAR(m_player->GetFrame(), FRAMES * 0.5, 1);
    // The last pixel of the target, row 511 and column 511. It has the right grey only if the
    // picture of 64 pixels was stretched over the whole texture.
    EXPECT_NEAR(target->Pixels()[(511 * 512 + 511) * 4], GreyOf(m_player->GetFrame()), 4);

    m_player->Stop();
    EXPECT_FALSE(m_player->IsPrepared());
    EXPECT_FALSE(m_player->IsPlaying());
    // After Stop there is no current frame, and the steps that follow must not start one.
    EXPECT_EQ(m_player->GetFrame(), -1);
    m_world->Step(10);
    EXPECT_EQ(m_player->GetFrame(), -1);
}

TEST_F(VideoPlayerTest, RoutesItsSoundToASourceOrMutesIt) {
    // The loopback needs no sound server, and asking after one starts threads that the thread checker cannot see into.
    setenv("ALSOFT_DRIVERS", "null", 0);
    const auto device = AudioDevice::OpenLoopback(SAMPLE_RATE);
    ASSERT_TRUE(device);
    // Moves the world and the sound on by the same tenth of a second and returns the mean
    // loudness. Amounts without their sign are summed, since a tone's ups and downs would cancel
    // out.
    const auto level = [&] {
        m_world->Step(Time::TICKS_PER_SECOND / 10);
        std::vector<float> samples = device->Render(SAMPLE_RATE / 10);
        float sum = 0;
        for (float sample : samples) {
            sum += std::abs(sample);
        }
        return sum / static_cast<float>(samples.size());
    };
    const Ref<AudioSource> source = m_world->Add<AudioSource>();
    m_player->SetUrl(VideoFiles::Get().In("clip.mp4"));
    m_player->SetAudioOutputMode(VideoPlayer::AudioOutputMode::AUDIO_SOURCE);
    m_player->SetTargetAudioSource(0, source);
    m_player->Play();
    ASSERT_TRUE(source->GetClip());
    EXPECT_NEAR(source->GetClip()->GetLength(), 1, 0.05f);
    EXPECT_EQ(source->GetClip()->GetSampleRate(), SAMPLE_RATE);
    EXPECT_TRUE(source->IsPlaying());
    // The first tenth of a second after a change is thrown away, because it may still hold sound
    // from before it. The same is done after each change below.
    level();
    EXPECT_GT(level(), 0.05f);
    m_player->Pause();
    EXPECT_FALSE(source->IsPlaying());
    level();
    EXPECT_LT(level(), 1e-4f);

    m_player->Stop();
    // Now the player sounds by itself, without the source. The change is made while the player is
    // stopped.
    m_player->SetAudioOutputMode(VideoPlayer::AudioOutputMode::DIRECT);
    m_player->Play();
    level();
    EXPECT_GT(level(), 0.05f);
    m_player->SetDirectAudioMute(0, true);
    level();
    EXPECT_LT(level(), 1e-4f);

    m_player->Stop();
    m_player->EnableAudioTrack(0, false);
    m_player->Play();
    level();
    EXPECT_LT(level(), 1e-4f);
}

TEST_F(VideoPlayerTest, RefusesDamagedAndHostileFilesCleanly) {
    const VideoFiles& files = VideoFiles::Get();
    // Each address comes with a part of the reason expected, so a file refused for the wrong cause
    // fails the test too.
    const std::pair<std::string, std::string> cases[] = {
        {files.In("truncated.mp4"), "MP4"},
        {files.In("empty.mp4"), "MP4"},
        {files.In("noise.mp4"), "MP4"},
        {files.In("matroska.mp4"), "MP4"},
        {files.In("playlist.mp4"), "MP4"},
        {files.In("mpeg4.mp4"), "mpeg4, not H.264"},
        {files.In("mp3sound.mp4"), "mp3, not H.264"},
        {files.In("huge.mp4"), "2560x1440"},
        {files.In("missing.mp4"), "no such file"},
        {files.In("link.mp4"), "not a file of the cache folder"},
        {files.In("../outside/secret.mp4"), "not a file of the cache folder"},
        {(files.Outside() / "secret.mp4").string(), "not a file of the cache folder"},
        {"file://" + (files.Outside() / "secret.mp4").string(), "not a file of the cache folder"},
        {"http://127.0.0.1:1/clip.mp4", "not a local file"},
        {"concat:" + files.In("clip.mp4"), "not a local file"},
        {"clip.mp4", "not a local file"},
        {files.Cache().string(), "no such file"},
    };
    for (const auto& [url, reason] : cases) {
        m_errors.clear();
        m_player->SetUrl(url);
        m_player->Play();
        EXPECT_FALSE(m_player->IsPrepared()) << url;
        EXPECT_FALSE(m_player->IsPlaying()) << url;
        EXPECT_EQ(m_player->GetFrame(), -1) << url;
        // Play prepares the video itself, and a refusal must be reported once, not again for each
        // of the two steps.
        ASSERT_EQ(m_errors.size(), 1) << url;
        EXPECT_THAT(m_errors[0], HasSubstr(reason)) << url;
        m_world->Step();
    }
    m_player->SetUrl("file://" + files.In("silent.mp4")); // the same player still plays a good file
    m_player->Play();
    EXPECT_TRUE(m_player->IsPlaying());
}

TEST_F(VideoTest, LoadsTheLibrariesOnlyForAVideoOfTheCacheFolder) {
    // The refused ones come first: once the libraries are loaded, the check of IsLoaded below
    // could no longer show that a refusal does without them.
    EXPECT_FALSE(m_videos.Open("/etc/passwd").decoder);
    EXPECT_FALSE(m_videos.Open(VideoFiles::Get().In("missing.mp4")).decoder);
    EXPECT_FALSE(m_videos.IsLoaded());
    EXPECT_TRUE(m_videos.Open(VideoFiles::Get().In("clip.mp4")).decoder);
    EXPECT_TRUE(m_videos.IsLoaded());
}

TEST_F(VideoTest, FailsLikeAMissingVideoWithoutItsModule) {
    FfmpegVideos lacking(VideoFiles::Get().Cache(), VideoFiles::Get().Cache() / "libnothing.so");
    // The second attempt must give the same answer as the first, whether or not the failed load is
    // remembered.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const VideoDecoders::Opened opened = lacking.Open(VideoFiles::Get().In("clip.mp4"));
        EXPECT_FALSE(opened.decoder);
        EXPECT_THAT(opened.error, HasSubstr("not installed"));
    }
}

TEST_F(VideoTest, DecodesTheSoundWithoutMovingThePictures) {
    const VideoDecoders::Opened opened = m_videos.Open(VideoFiles::Get().In("clip.mp4"));
    ASSERT_TRUE(opened.decoder);
    VideoDecoder& decoder = *opened.decoder;
    EXPECT_EQ(decoder.Describe().sampleRate, SAMPLE_RATE);
    EXPECT_EQ(decoder.Describe().channelCount, 1);
    std::vector<std::uint8_t> picture(64 * 64 * 4);
    // Takes frame 0, so that the next picture has to be frame 1 if decoding the sound leaves the
    // position alone.
    ASSERT_TRUE(decoder.Next(picture, 64, 64));
    const std::vector<std::int16_t> sound = decoder.DecodeSound();
    EXPECT_NEAR(static_cast<double>(sound.size()) / SAMPLE_RATE, 1, 0.05);
    int crossings = 0;
    // Counts the rises through zero over half a second, samples 4800 to 28799, leaving out the
    // start of the sound. A tone of 400 hertz rises 200 times in that span, and doubling gives its
    // frequency.
    for (std::size_t i = SAMPLE_RATE / 10; i < SAMPLE_RATE / 10 * 6; ++i) {
        crossings += sound[i - 1] < 0 && sound[i] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(crossings * 2, TONE_HERTZ, 4);
    ASSERT_TRUE(decoder.Next(picture, 64, 64));
    EXPECT_NEAR(picture[0], GreyOf(1), 4);
    EXPECT_TRUE(decoder.Rewind());
    ASSERT_TRUE(decoder.Next(picture, 64, 64));
    EXPECT_NEAR(picture[0], GreyOf(0), 4);
    // The sound can be decoded again in full, also after a rewind.
    EXPECT_TRUE(opened.decoder->DecodeSound().size() == sound.size());
    EXPECT_THAT(m_videos.Open(VideoFiles::Get().In("silent.mp4")).decoder->DecodeSound(), testing::IsEmpty());
}

} // namespace
} // namespace pw
