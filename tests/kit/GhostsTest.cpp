/*
 * Takes ghost runs through recording, storage, listing and playback. A recording starts with
 * StartRecording, gathers events, metadata and poses, and becomes a file in the data folder on
 * FinishRecording; loading reads packaged assets instead, so a test has to copy a file across with
 * WriteAsset. For playback, GhostPlayer feeds a run to Rival, whose position, events and finish
 * count show what was delivered. The manager is a singleton that recording and playback share.
 */
#include "base/Files.h"
#include "engine/resources/Resources.h"
#include "kit/ghosts/GhostManager.h"
#include "kit/ghosts/GhostPlayer.h"
#include "support/PointMatcher.h"
#include "support/TestWorld.h"

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Rival : Component, IGhostPlayer {
    void SetRecordData(Vec3 position, Quat, MetadataList) override { Object().SetPosition(position); }
    void TriggerEvent(int recordedEvent, MetadataList) override { events.push_back(recordedEvent); }
    void Finish() override { ++finishes; }
    bool IsMoving() const override { return isMoving; }
    float RubberbandingValue() const override { return 2; }

    std::vector<int> events;
    int finishes = 0;
    bool isMoving = true;
};

struct Ghosts : testing::Test {
    static std::filesystem::path Recorded(const std::string& name) {
        return Platform::Get().dataFolder / "Resources/GhostData" / (name + ".bytes");
    }

    /// The scene's manager, unless the test has built one with fields of its own.
    GhostManager& Manager() {
        // Built on demand, so a test that wants its own fields must build its manager before the
        // first call here or to Replay, which also calls this.
        if (!GhostManager::Exist()) {
            world.Build(R"({"GhostManager": {}})");
        }
        return *GhostManager::Instance();
    }

    void RecordNothing(std::string_view id) {
        Manager().StartRecording({}, NO_ROTATION);
        Manager().FinishRecording(id);
    }

    /// A metre a frame along x for one second.
    Ref<Rival> Replay(std::string_view json) {
        // At 30 frames a second, one second needs 31 frames: 30 intervals and the frame that
        // closes the last one.
        auto run = std::make_shared<GhostData>(GhostData{"", 1, 30, std::vector<GhostData::Frame>(31)});
        for (int index = 0; index <= 30; ++index) {
            run->m_frames[index].position.x = static_cast<float>(index);
        }
        // Events are stored as a bit mask: 0x80000009 has bits 0, 3 and 31 set, which are the
        // event numbers that Rival should receive.
        run->m_frames[2].events = 0x80000009;
        Manager();
        const Ref<SceneObject> object = world.Build(json);
        const Ref<Rival> rival = object->AddComponent<Rival>();
        object->GetComponent<GhostPlayer>()->RegisterAIController(rival);
        object->GetComponent<GhostPlayer>()->StartPlayback(run);
        return rival;
    }

    TestWorld world;
};

TEST_F(Ghosts, AreRecordedToAFileThatPlaysOnceItIsPackaged) {
    GhostManager& ghosts = Manager();
    ghosts.StartRecording({1, 2, 3}, NO_ROTATION);
    // Event 35 does not fit a mask of 32 bits and wraps to 35 - 32 = 3, so the mask read back
    // below is again 0x80000009.
    for (const int event : {0, 35, 31}) {
        ghosts.RecordEvent(event);
    }
    ghosts.AddMetadata(7, 0.25f);
    ghosts.AddMetadata(8, -4);
    // The pose given to StartRecording is frame 0, and then every second step adds one: 151 steps
    // give 75 more, 76 in total.
    for (int frame = 0; frame < 151; ++frame) {
        world.Step();
        ghosts.Record({1e-7f, 0, frame}, Euler(0, 90, 0));
    }
    ghosts.FinishRecording("3");
    const std::string file = Files::Read(Recorded("Track_l3_g0")).value();
    EXPECT_THAT(file, testing::ContainsRegex(
                          R"(^\{"m_fileName": ?"Track_l3_g0", "m_recordingTime".*"m_frameRate".*"m_frames")"));
    // The file lies in the data folder but is not yet an asset, so loading finds nothing.
    EXPECT_EQ(ghosts.LoadGhostData("Track_l3_g0"), nullptr);

    world.WriteAsset("GhostData/Track_l3_g0.bytes", file);
    const GhostManager::Recording run = ghosts.LoadGhostData("Track_l3_g0");
    ASSERT_TRUE(run);
    ASSERT_EQ(run->m_frames.size(), 76u);
    EXPECT_EQ(run->m_frames[0].position, Vec3(1, 2, 3));
    const GhostData::Frame& second = run->m_frames[1];
    // What was queued before the first Record goes into the next stored frame. Frame 2 has no
    // events, so the queue is emptied once it is stored.
    EXPECT_EQ(second.events, 0x80000009);
    EXPECT_THAT(second.rotation * Axis::FORWARD, At(1, 0, 0));
    ASSERT_EQ(second.metadata.size(), 2u);
    EXPECT_EQ(second.metadata[0].floatValue, 0.25f);
    EXPECT_EQ(second.metadata[1].integerValue, -4);
    EXPECT_EQ(run->m_frames[2].events, 0u);
}

TEST_F(Ghosts, NeverOverwriteARecordingOrLeaveTheirFolder) {
    world.WriteAsset("GhostData/Track_l3_g0.bytes", "{}");
    RecordNothing("3");
    RecordNothing("3");
    // Number 0 is taken by the packaged file and 1 by the first recording, so both places are
    // looked at when a free number is chosen. FileCount still gives 1, as it leaves recordings
    // out.
    EXPECT_TRUE(Files::Exists(Recorded("Track_l3_g1")));
    EXPECT_TRUE(Files::Exists(Recorded("Track_l3_g2")));
    EXPECT_EQ(GhostManager::FileCount("3"), 1);

    RecordNothing("/../../out");
    RecordNothing("a\\b");
    EXPECT_EQ(world.TakeErrors().size(), 2u);
    // The three entries are the GhostData folder and two recordings. An id with a slash or
    // backslash logs an error and creates neither file nor folder.
    EXPECT_EQ(
        std::ranges::distance(std::filesystem::recursive_directory_iterator(Platform::Get().dataFolder / "Resources")),
        3);
}

TEST_F(Ghosts, ReportAFolderThatCannotBeMade) {
    // A plain file takes the name of the folder, so no folder can be made there. Files::Write
    // gives a false value on success.
    ASSERT_FALSE(Files::Write(Platform::Get().dataFolder / "Resources", "in the way"));
    RecordNothing("3");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("\n Cannot create file.")));
}

TEST_F(Ghosts, AreSortedWithoutTheDamagedOnes) {
    int number = 0;
    // The middle three are damaged: one is cut short, one has text for a number, and one has a
    // number too large to hold. Each costs one error and is left out of the count.
    for (const char* file : {R"({"m_fileName": "slow", "m_recordingTime": 1.5E+1, "m_frames": [{}, {}]})",
                             R"({"m_frames": [{"posi)", R"({"m_frames": [{"events": "many"}]})",
                             R"({"m_frameRate": 1e999})", R"({"m_fileName": "quick", "m_recordingTime": 9})"}) {
        world.WriteAsset(fmt::format("GhostData/Track_lx_g{}.bytes", number++), file);
    }
    GhostManager& ghosts = Manager();
    // TIME puts the shortest run first, 9 before 15 seconds, while FRAMES puts the longest first,
    // 2 frames before none.
    for (const auto& [order, first] :
         {std::pair(GhostManager::CompareType::TIME, "quick"), {GhostManager::CompareType::FRAMES, "slow"}}) {
        ASSERT_EQ(ghosts.BuildFileNamesForLevel("x", order), 2);
        EXPECT_THAT(world.TakeErrors(),
                    testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("\n Cannot open file."))));
        EXPECT_EQ(ghosts.GetAndRemoveGhostData(0)->m_fileName, first);
        // Taking entry 0 shortens the list to one, so index 1 is now out of range and gives null,
        // as a negative index does. The next round builds the list afresh.
        EXPECT_EQ(ghosts.GetGhostData(1), nullptr);
        EXPECT_EQ(ghosts.GetAndRemoveGhostData(-1), nullptr);
    }
}

TEST_F(Ghosts, BlendOntoTheirPathAndRaiseEachEventOnce) {
    const Ref<Rival> rival = Replay(R"({"position": [0, 0, 10], "GhostPlayer": {"lerpTime": 0.5}})");
    world.Step(15);
    // After 15 steps, a quarter of a second, the blend is halfway: the path is at x = 7.5 and z =
    // 0, the start at x = 0 and z = 10, which gives 3.75 and 5.
    EXPECT_THAT(rival->Object().Position(), At(3.75f, 0, 5));
    // Going back further than the run has played stops at its start. The 45 steps that follow then
    // reach 0.75 seconds, x = 22.5, and frame 2 is passed again without raising its events twice.
    rival->GetComponent<GhostPlayer>()->Rewind(5);
    world.Step(45);
    // While the rival does not move, playback time stands still, so 60 more steps change nothing.
    rival->isMoving = false;
    world.Step(60);
    EXPECT_THAT(rival->Object().Position(), At(22.5f, 0, 0));
    rival->isMoving = true;
    world.Step(60);
    EXPECT_THAT(rival->events, ElementsAre(0, 3, 31));
    EXPECT_EQ(rival->finishes, 1);
}

TEST_F(Ghosts, RubberBandAndStartOverOnAReset) {
    world.Build(R"({"GhostManager": {"useRubberBandingOnPlay": true}})");
    const Ref<Rival> rival = Replay(R"({"GhostPlayer": {"lerpTime": 0, "fixedUpdate": false}})");
    world.Step(20);
    GhostPlayer::SendGhostResetEvent();
    world.Step(10);
    // Ten steps at the rival's rubber-banding value of 2 cover a third of a second, ten frames of
    // the run. The reset also lets the three events be raised again, hence six.
    EXPECT_THAT(rival->Object().Position(), At(10, 0, 0));
    EXPECT_EQ(rival->events.size(), 6u);
}

} // namespace
} // namespace pw
