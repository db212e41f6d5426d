/*
 * Checks when coroutines resume and what ends them, by recording frame numbers or counting passes.
 * A routine runs at once inside StartRoutine up to its first wait, so the first mark or count
 * belongs to frame 0, before the world has stepped. The expected numbers follow from 60 frames to
 * the second.
 */
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

struct Runner : Component {
    void Mark() { frames.push_back(Time::Frame()); }

    Routine WaitInEveryWay() {
        Mark();
        co_await NextFrame();
        Mark();
        co_await Nested();
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await Seconds(0);
        Mark();
        co_await Until([] { return Time::Frame() == 40; });
        Mark();
    }

    // Marks before waiting, to show that entering a nested routine costs no frame.
    Routine Nested() {
        Mark();
        co_await Seconds(0.5f);
    }

    // The callback is taken by value because the coroutine keeps its own copy across waits; the
    // counter is a bare pointer and must outlive the routine. The callback runs after a wait, so
    // not during StartRoutine.
    Routine Count(int* count, std::function<void()> each = [] {}) {
        while (true) {
            ++*count;
            co_await NextFrame();
            each();
        }
    }

    Routine MarkAfter(Wait wait) {
        co_await wait;
        Mark();
    }

    Routine FailInside() {
        co_await MarkAfter(NextFrame());
        // The callback throws one frame later, inside the nested routine, so the mark below is not
        // reached and one frame is recorded.
        co_await Count(&scratch, [] { throw std::runtime_error("flat tyre"); });
        Mark();
    }

    std::vector<std::int64_t> frames;
    int scratch = 0;
};

TEST(Routine, EachWaitEndsInItsFrameAndNestingAddsNone) {
    TestWorld world;
    const Ref<Runner> runner = world.Add<Runner>();
    const RoutineHandle handle = runner->StartRoutine(runner->WaitInEveryWay());
    world.Step(50);
    // Half a second from frame 1 ends in frame 31. The end of that frame is still 31, while
    // Seconds(0) waits for the next one.
    EXPECT_THAT(runner->frames, testing::ElementsAre(0, 1, 1, 31, 31, 32, 40));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, OnlyRealSecondsPassAtTimeScaleZero) {
    TestWorld world;
    const Ref<Runner> runner = world.Add<Runner>();
    Time::SetScale(0);
    runner->StartRoutine(runner->MarkAfter(Seconds(0.1f)));
    runner->StartRoutine(runner->MarkAfter(RealSeconds(0.5f)));
    world.Step(60);
    EXPECT_THAT(runner->frames, testing::ElementsAre(30));
}

TEST(Routine, StopsFromWithinInEveryWayButOutlivesDisabling) {
    using Interruption = void (*)(Runner&, RoutineHandle&);
    // A stopped routine still runs on to its next wait: one count at the start, and one after the
    // interruption, make 2. Disabling the component stops nothing, so 1 + 5 frames make 6.
    const std::pair<Interruption, int> cases[] = {
        {[](Runner&, RoutineHandle& handle) { handle.Stop(); }, 2},
        {[](Runner& runner, RoutineHandle&) { runner.StopAllRoutines(); }, 2},
        {[](Runner& runner, RoutineHandle&) { runner.Object().SetActive(false); }, 2},
        {[](Runner& runner, RoutineHandle&) { runner.Object().Destroy(); }, 2},
        {[](Runner& runner, RoutineHandle&) { runner.Object().DestroyImmediate(); }, 2},
        {[](Runner& runner, RoutineHandle&) { runner.SetEnabled(false); }, 6},
    };
    for (const auto& [interrupt, expected] : cases) {
        TestWorld world;
        const Ref<Runner> runner = world.Add<Runner>();
        int count = 0;
        RoutineHandle handle;
        // The lambda reads the handle by reference; it is assigned by the time the callback first
        // runs, a frame later.
        handle = runner->StartRoutine(runner->Count(&count, [&] { interrupt(*runner, handle); }));
        world.Step(5);
        EXPECT_EQ(count, expected);
    }
}

TEST(Routine, EndsWithTheObjectWhoseMethodItIsAndNeverStartsOnAnInactiveOne) {
    TestWorld world;
    const Ref<Runner> host = world.Add<Runner>();
    const Ref<Runner> guest = world.Add<Runner>();
    int count = 0;
    // The host runs a method of the guest, so destroying the guest must end it although the host
    // lives on.
    host->StartRoutine(guest->Count(&count));
    guest->Object().DestroyImmediate();
    world.Step(3);
    host->Object().SetActive(false);
    // The refused routine does not run even its first line, so the count stays at 1.
    EXPECT_FALSE(host->StartRoutine(host->Count(&count)).IsRunning());
    EXPECT_EQ(count, 1);
}

TEST(Routine, AFaultInANestedRoutineEndsTheOuterOneAndIsLoggedOnce) {
    TestWorld world;
    const Ref<Runner> runner = world.Add<Runner>();
    runner->StartRoutine(runner->FailInside());
    world.Step(5);
    EXPECT_EQ(runner->frames.size(), 1u);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("flat tyre")));
}

} // namespace
} // namespace pw
