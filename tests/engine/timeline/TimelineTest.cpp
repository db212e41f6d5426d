/*
 * Plays timelines against a small stage and checks poses, signals, sounds, states and load errors.
 * The fixture writes the assets, builds the stage and finds its player; short scripts then call
 * the player and step the world. Play itself writes the state at time 0, and the first frame after
 * it adds no time, so "P 61" ends at 1 s with 60 frames to the second. Signals add words to a
 * shared list that is emptied when read, so a test sees those since its last look.
 */
#include "engine/timeline/Timeline.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlayableAudioMixer.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "engine/timeline/TimelinePlayer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Static<std::vector<std::string>> s_notes;

/// What signals call.
class Prompter : public Component {
public:
    // Describing the method here lets signals call it by name although it is private.
    static void Describe(Fields<Prompter>& fields) { fields.Action("Note", &Prompter::Note); }

    // Seconds(0) ends in the next frame, so the pause comes one frame after the play. The player
    // is taken by value because the coroutine uses it again after the wait.
    Routine PlayThenPause(Ref<TimelinePlayer> player) {
        player->Play();
        co_await Seconds(0);
        player->Pause();
    }

private:
    void Note(const std::string& word) { s_notes->push_back(word); }
};

PW_REGISTER(Prompter);

// The slopes make poses easy to work out: Idle rises 1 in a second, Walk covers 2 a second, and
// Wave turns 90 degrees in one.
constexpr std::string_view HERO = R"({"type": "AnimatorController", "default": "Idle", "states": {
    "Idle": {"loop": true, "tracks": {"Body:position.y": [[0, 0], [1, 1]]}},
    "Walk": {"tracks": {"Body:position.z": [[0, 0], [2, 4]]}},
    "Wave": {"tracks": {"Body:rotation.z": [[0, 0], [1, 90]]}}}})";

/// Four seconds: the hero walks and then waves, the camera dollies 2 m a second, a bubble shows from 1 s to 2 s, and
/// two signals mark the start and 3 s.
constexpr std::string_view CUT = R"({"type": "Timeline", "duration": 4, "end": "%END%", "tracks": [
    {"animation": "Hero", "clips": [{"start": 0, "length": 2, "state": "Walk"},
                                    {"start": 2, "clip": "Animators/Hero/Wave", "fade": 0.5}]},
    {"keys": "Camera", "tracks": {"position": [[0, [0, 0, 0]], [4, [0, 0, 8]]]}},
    {"activation": "Bubble", "clips": [[1, 1]]},
    {"signals": "Story", "calls": [[0, "Note", "start"], [3, "Note", "late"]]}]})";

// The camera's Animator has no states; it is there for the keys track. Bubble starts inactive, so
// finding it active proves that the timeline switched it on.
constexpr std::string_view STAGE = R"({"name": "Stage", "children": [
    {"name": "Cut", "TimelinePlayer": {"timeline": "Timelines/Cut"}},
    {"name": "Hero", "Animator": {"controller": "Animators/Hero"}, "children": [{"name": "Body"}]},
    {"name": "Camera", "Animator": {"controller": {"states": {}}}},
    {"name": "Bubble", "active": false},
    {"name": "Story", "Prompter": {}}]})";

std::string WithEnd(std::string_view end) {
    std::string text(CUT);
    // The 5 is the length of the placeholder, which must be in the text: replace throws when the
    // position is not found.
    return text.replace(text.find("%END%"), 5, end);
}

struct TimelineTest : testing::Test {
    // Returns a value just so that it can run as the initialiser of a member.
    bool WriteAssets() const {
        world.WriteAsset("Animators/Hero.json", HERO);
        world.WriteAsset("Timelines/Cut.json", WithEnd("HOLD"));
        world.WriteAsset("Timelines/Loop.json", WithEnd("LOOP"));
        return true;
    }

    static std::vector<std::string> Notes() { return std::exchange(*s_notes, {}); }
    float Dolly() const { return stage->Find("Camera")->LocalPosition().z; }
    Vec3 Body() const { return stage->Find("Hero/Body")->LocalPosition(); }

    /// Letters are calls (Play, pAuse, Resume, Stop), and numbers are frames to run.
    void Run(std::string_view script) {
        // Takes one character at a time, except that a number is read up to the next space: in "P
        // 31 A" the 31 runs from 2 to 4. An unknown letter ends up in stoi, which throws.
        for (std::size_t at = 0; at < script.size(); ++at) {
            switch (script[at]) {
            case 'P': player->Play(); break;
            case 'A': player->Pause(); break;
            case 'R': player->Resume(); break;
            case 'S': player->Stop(); break;
            case ' ': break;
            default: {
                const std::size_t end = script.find(' ', at);
                world.Step(std::stoi(std::string(script.substr(at, end - at))));
                // The loop then steps over the space. Without the check for a missing one, adding
                // 1 to npos would wrap to 0 and start the script again.
                at = end == std::string_view::npos ? script.size() : end;
            }
            }
        }
    }

    // These members depend on their order: they are initialised as declared, and the files have to
    // exist before the stage that names them is built, and the stage before its player is looked
    // up.
    TestWorld world;
    bool hasAssets = WriteAssets();
    Ref<SceneObject> stage = world.Build(STAGE);
    Ref<TimelinePlayer> player = stage->Find("Cut")->GetComponent<TimelinePlayer>();
};

TEST_F(TimelineTest, ShowsTheFirstFrameInTheFrameOfThePlaySoAPauseAFrameLaterHoldsIt) {
    EXPECT_FALSE(player->IsPlaying()) << "nothing plays on load";
    // Moved away from 0 first, so that the 0 read below can only come from a write.
    stage->Find("Camera")->SetLocalPosition(Vec3(0, 0, 5));
    stage->Find("Story")->GetComponent<Prompter>()->StartRoutine(
        stage->Find("Story")->GetComponent<Prompter>()->PlayThenPause(player));
    EXPECT_EQ(Dolly(), 0) << "written inside Play";
    EXPECT_THAT(Notes(), ElementsAre("start"));
    // The pause arrives in the first of these frames, which adds no time, so the opening picture
    // is held through all 30.
    world.Step(30);
    EXPECT_EQ(player->GetState(), TimelinePlayer::State::PAUSED);
    EXPECT_EQ(player->Time(), 0);
    EXPECT_EQ(Dolly(), 0);
    EXPECT_EQ(Body(), Vec3(0));
}

TEST_F(TimelineTest, KeepsToTheScaledClock) {
    EXPECT_DOUBLE_EQ(player->Duration(), 4);
    Run("P 61");
    EXPECT_NEAR(player->Time(), 1, 1e-6);
    EXPECT_NEAR(Dolly(), 2, 1e-4f);
    EXPECT_NEAR(Body().z, 2, 1e-4f);
    EXPECT_TRUE(stage->Find("Bubble")->IsActiveSelf());
    Time::SetScale(0.5f);
    // 60 frames at half speed add 0.5 s.
    Run("60");
    EXPECT_NEAR(player->Time(), 1.5, 1e-4);
}

TEST_F(TimelineTest, PlayPauseResumeAndStopFollowTheirRules) {
    struct Case {
        const char* name;
        const char* script;
        TimelinePlayer::State state;
        double time;
        std::vector<std::string> notes;
    };
    using enum TimelinePlayer::State;
    // A restart would show in the time: "P 31 P 30" gives 60 / 60 = 1, against 29 / 60 if the
    // second play began again. Resuming holds back no frame, so 30 + 30 frames around a pause also
    // make 1. A signal repeated after a pause would show in the notes.
    const Case cases[] = {
        {"play while playing changes nothing", "P 31 P 30", PLAYING, 1, {"start"}},
        {"play after stop starts at 0", "P 31 S P", PLAYING, 0, {"start", "start"}},
        {"stop and pause when stopped are harmless", "S A R S 10", STOPPED, 0, {}},
        {"pause holds and resume goes on", "P 31 A 30 R 30", PLAYING, 1, {"start"}},
        {"play when paused goes on", "P 31 A P 30", PLAYING, 1, {"start"}},
        {"the end holds, still playing", "P 400", PLAYING, 4, {"start", "late"}},
        {"a signal fires once a play and again on a replay",
         "P 400 S P 200",
         PLAYING,
         199.0 / 60,
         {"start", "late", "start", "late"}},
    };
    for (const Case& test : cases) {
        // The cases share one player, so each first stops it and throws away the notes left by the
        // one before.
        Run("S");
        Notes();
        Run(test.script);
        EXPECT_EQ(player->GetState(), test.state) << test.name;
        EXPECT_NEAR(player->Time(), test.time, 1e-6) << test.name;
        EXPECT_EQ(Notes(), test.notes) << test.name;
    }
}

TEST_F(TimelineTest, LoopsWithItsSignals) {
    player->SetTimeline(Resources::Load<Timeline>("Timelines/Loop"));
    Run("P 431");
    // 430 frames are 7.17 s, which is 3.17 s into the second pass: past the signal at 3 s, so both
    // signals have fired twice.
    EXPECT_NEAR(player->Time(), 430.0 / 60 - 4, 1e-4);
    EXPECT_NEAR(Dolly(), 2 * (430.0f / 60 - 4), 1e-3f);
    EXPECT_THAT(Notes(), ElementsAre("start", "late", "start", "late"));
}

TEST_F(TimelineTest, StopLeavesThePosesAsLastWritten) {
    // Stops at 1.5 s, when both the dolly and the walk have covered 3. The bubble is on at that
    // time and stays so, as stopping undoes nothing.
    Run("P 91 S 60");
    EXPECT_NEAR(Dolly(), 3, 1e-4f);
    EXPECT_NEAR(Body().z, 3, 1e-4f) << "the animator stays where the timeline left it";
    EXPECT_TRUE(stage->Find("Bubble")->IsActiveSelf());
}

TEST_F(TimelineTest, CrossFadesIntoTheNextClip) {
    const auto waveAt = [&](int frames) {
        // The extra frame makes up for the first one after a play, which adds no time. Stopping
        // first makes the play begin at 0.
        Run("S P " + std::to_string(frames + 1));
        return stage->Find("Hero/Body")->LocalEulerAngles().z;
    };
    // At 2.25 s the wave has turned 22.5 degrees and has half the weight.
    EXPECT_NEAR(waveAt(135), 11.25f, 0.01f) << "half way through the fade, from no turn to 22.5 degrees";
    // At 2.75 s the fade is over, so the pose is the wave alone: 0.75 * 90.
    EXPECT_NEAR(waveAt(165), 67.5f, 0.01f);
    EXPECT_NEAR(waveAt(300), 90, 0.01f) << "the last clip holds";
}

TEST_F(TimelineTest, DeactivatingThePlayerStopsItAndLetsGoOfTheAnimators) {
    const Ref<Animator> hero = stage->Find("Hero")->GetComponent<Animator>();
    Run("P 61");
    EXPECT_TRUE(hero->IsHeld());
    player->Object().SetActive(false);
    EXPECT_EQ(player->GetState(), TimelinePlayer::State::STOPPED);
    EXPECT_FALSE(hero->IsHeld());
    Run("30");
    // Held at 1 s with z at 2, the walk goes on for half a second under the animator's own clock
    // and adds 1.
    EXPECT_NEAR(Body().z, 3, 1e-3f) << "the hero walks on by itself";
    player->Object().SetActive(true);
    Run("10");
    // Activating the object again does not take up the play that was cut off.
    EXPECT_FALSE(player->IsPlaying());
    Run("P");
    EXPECT_TRUE(hero->IsHeld());
    // Play has already written the opening pose, without a frame in between.
    EXPECT_EQ(Body().z, 0);
}

TEST_F(TimelineTest, ADisabledAnimatorLeavesItsTransformsToCode) {
    Run("P 61");
    // Covers both kinds of track that write through an Animator: the camera's keys and the hero's
    // clips.
    for (const char* name : {"Camera", "Hero"}) {
        stage->Find(name)->GetComponent<Animator>()->SetEnabled(false);
    }
    stage->Find("Camera")->SetLocalPosition(Vec3(1, 1, 1));
    stage->Find("Hero/Body")->SetLocalPosition(Vec3(2, 2, 2));
    Run("60");
    EXPECT_EQ(stage->Find("Camera")->LocalPosition(), Vec3(1));
    EXPECT_EQ(Body(), Vec3(2));
    // The player's clock goes on although two of its tracks have nothing to write to.
    EXPECT_NEAR(player->Time(), 2, 1e-6);
}

TEST_F(TimelineTest, PastItsClipsAnAnimatorRunsByItselfAndAHeldEndWritesNothingMore) {
    const Ref<Animator> hero = stage->Find("Hero")->GetComponent<Animator>();
    // This is about 3.3 s, past the end of the wave at 2 + 1 = 3 but before the end of the
    // timeline.
    Run("P 200");
    EXPECT_FALSE(hero->IsHeld());
    EXPECT_EQ(hero->CurrentState().name, "Wave");
    EXPECT_NEAR(stage->Find("Hero/Body")->LocalEulerAngles().z, 90, 0.01f) << "the last frame of the clip";
    // The quarter is where in the state to start. Of the 130 frames that follow, the first adds no
    // time, so 129 / 60 = 2.15 s pass and the loop stands at 2.4, a height of 0.4.
    hero->Play("Idle", 0, 0.25f);
    Run("100");
    EXPECT_EQ(player->Time(), 4);
    // The timeline has reached its held end by now, so this position has to survive the next
    // frames.
    stage->Find("Camera")->SetLocalPosition(Vec3(1));
    Run("30");
    EXPECT_NEAR(Body().y, 0.4f, 1e-3f) << "2.15 s on from a quarter of the looping idle";
    EXPECT_EQ(stage->Find("Camera")->LocalPosition(), Vec3(1));
}

TEST_F(TimelineTest, CodeThatPlaysAStateTakesTheAnimatorBack) {
    const Ref<Animator> hero = stage->Find("Hero")->GetComponent<Animator>();
    Run("P 31 S");
    // A stop leaves the animator at its last pose; playing a state from code sets it going again.
    // One frame later the height is still 0.5, as the first frame adds no time.
    hero->Play("Idle", 0, 0.5f);
    Run("1");
    EXPECT_FALSE(hero->IsHeld());
    EXPECT_NEAR(Body().y, 0.5f, 1e-4f);
}

TEST_F(TimelineTest, ListsEachTrackWithWhatItIsBoundTo) {
    const std::vector<OutputTrack> tracks = player->OutputTracks();
    // Asserted because the lines below index into the list; a shorter one would be read out of
    // bounds.
    ASSERT_EQ(tracks.size(), 4);
    EXPECT_EQ(tracks[0].kind, "animation");
    EXPECT_EQ(tracks[0].animator.Get(), stage->Find("Hero")->GetComponent<Animator>().Get());
    ASSERT_EQ(tracks[0].clips.size(), 2);
    EXPECT_EQ(tracks[0].clips[0]->Name(), "Walk");
    EXPECT_EQ(tracks[0].clips[1]->Name(), "Wave");
    // The timeline gives this clip no length, so it takes that of the animation, whose last key is
    // at 1 s.
    EXPECT_EQ(tracks[0].clips[1]->Length(), 1);
    EXPECT_EQ(tracks[1].kind, "keys");
    EXPECT_EQ(tracks[2].object.Get(), stage->Find("Bubble").Get());
    EXPECT_EQ(tracks[3].kind, "signals");
}

TEST_F(TimelineTest, ASignalThatStopsThePlayerEndsTheFrameOfIt) {
    // Three calls share the same moment and go out in the order listed, so the stop must swallow
    // the third.
    world.WriteAsset("Timelines/Halt.json", R"({"type": "Timeline", "tracks": [
        {"signals": "Story", "calls": [[1, "Note", "before"], [1, "Cut.Stop"], [1, "Note", "after"]]},
        {"activation": "Bubble", "clips": [[0, 2]]}]})");
    player->SetTimeline(Resources::Load<Timeline>("Timelines/Halt"));
    Run("P 70");
    EXPECT_THAT(Notes(), ElementsAre("before"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(TimelineTest, ATrackThatDeactivatesThePlayerEndsItsOwnEvaluation) {
    // "." is the player's own object. Its activation ends at 0.5 s, the moment of the signal on
    // the next track, which must then stay unsent.
    world.WriteAsset("Timelines/Exit.json", R"({"type": "Timeline", "duration": 2, "tracks": [
        {"activation": ".", "clips": [[0, 0.5]]},
        {"signals": "Story", "calls": [[0.5, "Note", "after the exit"]]}]})");
    player->SetTimeline(Resources::Load<Timeline>("Timelines/Exit"));
    Run("P 70");
    EXPECT_FALSE(player->Object().IsActiveSelf());
    EXPECT_EQ(player->GetState(), TimelinePlayer::State::STOPPED);
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(TimelineTest, AMistakeInATimelineIsAnErrorAtLoad) {
    // These mistakes show in the file itself, before a scene is involved, so the load gives null.
    const std::pair<const char*, const char*> assetCases[] = {
        {R"({"signals": "Story", "calls": [[1, "Shout"]]})", "no action \"Shout\""},
        {R"({"signals": "Story", "calls": [[2, "Note"], [1, "Note"]]})", "order of time"},
        {R"({"camera": "Camera"})", "a track is one of"},
        {R"({"activation": "Bubble", "clips": [[1, 0]]})", "lasts"},
        {R"({"animation": "Hero", "clips": [{"start": 0, "clip": "Animators/Hero/Dance"}]})", "no animation \"Dance\""},
        {R"({"keys": "Camera", "tracks": {"position": []}})", "needs keys"},
    };
    for (const auto& [track, problem] : assetCases) {
        world.WriteAsset("Timelines/Bad.json", std::string(R"({"type": "Timeline", "tracks": [)") + track + "]}");
        // Every round rewrites the same file, so nothing kept from the round before may answer for
        // it.
        Resources::ReleaseUnused();
        EXPECT_EQ(Resources::Load<Timeline>("Timelines/Bad"), nullptr) << track;
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(problem))) << track;
    }
    // These tracks are sound in themselves and fail when bound to the stage. "Note" is looked for
    // on Hero and its parents, and Story, which has it, is a sibling.
    const std::pair<const char*, const char*> sceneCases[] = {
        {R"({"activation": "Nobody", "clips": [[0, 1]]})", "finds no \"Nobody\""},
        {R"({"animation": "Camera", "clips": [{"start": 0, "length": 1, "state": "Walk"}]})", "no animation state"},
        {R"({"animation": "Bubble", "clips": [{"start": 0, "length": 1, "state": "Walk"}]})", "no Animator"},
        {R"({"signals": "Hero", "calls": [[0, "Note"]]})", "no action \"Note\" at or above"},
        {R"({"keys": "Hero", "tracks": {"Head:position": [[0, 0]]}})", "nothing to animate"},
    };
    for (const auto& [track, problem] : sceneCases) {
        std::string scene(STAGE);
        // Puts a timeline written in place where the stage names a resource; 15 is the length of
        // that name with its quotes.
        scene.replace(scene.find("\"Timelines/Cut\""), 15, std::string(R"({"tracks": [)") + track + "]}");
        world.Build(scene);
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(problem))) << track;
    }
}

/// Takes the sounds of timelines as the game's channels would.
class SoundLog : public TimelineSoundOutput, public Tracked {
public:
    void Play(const std::shared_ptr<AudioClip>& clip, float volume, int channel, bool looping) override {
        // Whole values print without a decimal point, so a volume of 1 reads "1".
        lines.push_back(fmt::format("play {} {} {}{}", clip->Name(), volume, channel, looping ? " looping" : ""));
    }
    void Stop(int channel) override { lines.push_back(fmt::format("stop {}", channel)); }

    std::vector<std::string> lines;
};

// The first two clips touch at 1 s and form one run; the gap from 2 s to 3 s sets the third apart.
// The first alone asks to be stopped when its run ends.
constexpr std::string_view SOUNDS = R"({"type": "Timeline", "tracks": [{"audio": ".", "clips": [
    {"start": 0, "length": 1, "audio": "Audio/LetGo", "channel": 4, "stopOnTrackEnd": true},
    {"start": 1, "length": 1, "audio": "Audio/Fine"},
    {"start": 3, "length": 1, "audio": "Audio/Arrest", "volume": 0.5, "looping": true}]}]})";

TEST_F(TimelineTest, AnAudioTrackPlaysItsFirstClipThroughAGaplessRunAndStopsAfterIt) {
    SoundLog log;
    TimelineSoundOutput::Set(log);
    world.WriteAsset("Timelines/Sounds.json", SOUNDS);
    player->SetTimeline(Resources::Load<Timeline>("Timelines/Sounds"));
    // At about 1.5 s the second clip is current, but its sound is not started because the run is
    // still the first clip's.
    Run("P 90");
    EXPECT_THAT(log.lines, ElementsAre("play LetGo 1 4")) << "the next clip follows without a gap";
    // At about 2.5 s the run has ended, which stops channel 4.
    Run("60");
    EXPECT_THAT(log.lines, ElementsAre("play LetGo 1 4", "stop 4"));
    Run("60 S");
    // This clip names no channel and gets 2.
    EXPECT_THAT(log.lines, ElementsAre("play LetGo 1 4", "stop 4", "play Arrest 0.5 2 looping"))
        << "a clip that does not ask to be stopped plays on after the player stops";
    Run("P");
    EXPECT_EQ(log.lines.back(), "play LetGo 1 4");
}

TEST_F(TimelineTest, WithoutAnOutputTheSoundsGoThroughAnAudioSource) {
    world.WriteAsset("Timelines/Sounds.json", SOUNDS);
    player->SetTimeline(Resources::Load<Timeline>("Timelines/Sounds"));
    Run("P");
    // The stage gives this object no AudioSource, so finding one shows that it was added for the
    // sounds.
    const Ref<AudioSource> source = player->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetClip(), Resources::Load<AudioClip>("Audio/LetGo"));
    // The current clip asks to be stopped, so the source falls silent with the player.
    Run("S");
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace pw
