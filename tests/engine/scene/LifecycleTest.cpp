/*
 * Steps a small world frame by frame and compares the hooks, scenes, poses and pointer state that
 * result. Probes append to one shared trace; a test builds objects from JSON, steps the world,
 * then takes the trace, which empties it for the next comparison. Create and enable already run
 * while an object is built, whereas start and the frame hooks wait for a step. Where the whole
 * string is compared, an extra, lost or moved hook fails the test.
 */
#include "base/Event.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Static<std::string> s_trace;

// Exchanging instead of copying empties the trace, so a comparison covers just the hooks since the
// last take.
std::string TakeTrace() {
    return std::exchange(*s_trace, {});
}

/// Writes each hook to the trace, and switches its object off in the one that it is told to.
struct Probe : Component {
    static void Describe(Fields<Probe>& fields) { fields.Add("sleepIn", &Probe::sleepIn); }

    // The entry is written before the switch-off, so the disable that follows from it lands after
    // it: sleeping in start gives "a.start a.disable ".
    void Note(const std::string& hook) {
        *s_trace += Name() + '.' + hook + ' ';
        if (hook == sleepIn) {
            Object().SetActive(false);
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string sleepIn;
};

struct EagerProbe : Probe {
    // Puts this probe ahead of a plain one in the step, update and late passes. Create, enable and
    // start keep tree order, so b, the child, starts second but updates first.
    static constexpr int UPDATE_PRIORITY = -1;
};

PW_REGISTER(Probe);
PW_REGISTER(EagerProbe);

TEST(Lifecycle, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    TestWorld world;
    const Ref<SceneObject> a =
        world.Build(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "EagerProbe": {}}]})");
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable ");
    world.Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start b.step a.step b.update a.update b.late a.late ");

    // At scale 0 the frame has no physics step, while update and late still run.
    Time::SetScale(0);
    a->Destroy();
    // The repeated call must add nothing: one disable and one destroy per object are expected.
    // Both objects still update, because destruction waits for the end of the frame.
    a->Destroy();
    EXPECT_TRUE(a);
    world.Step();
    EXPECT_EQ(TakeTrace(), "b.update a.update b.late a.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST(Lifecycle, InactiveAndDisabledThingsGetOnlyTheirHooks) {
    // An inactive object does not even get create, while a disabled component gets create but no
    // enable. Sleeping in create therefore also prevents enable, and so leaves no disable to pair
    // with it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("active": false, "Probe": {})", ""},
        {R"("Probe": {"enabled": false})", "a.create "},
        {R"("Probe": {"sleepIn": "create"})", "a.create "},
        {R"("Probe": {"sleepIn": "start"})", "a.create a.enable a.start a.disable "},
    };
    for (const auto& [json, trace] : cases) {
        TestWorld world;
        world.Build(R"({"name": "a", )" + json + "}");
        world.Step(2);
        EXPECT_EQ(TakeTrace(), trace) << json;
    }
}

TEST(Lifecycle, AFaultyHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Using an empty reference throws, which is the fault that the frame has to survive.
        void OnUpdate() override { Ref<SceneObject>()->Destroy(); }
    };
    TestWorld world;
    world.Add<Faulty>();
    world.Add<Probe>();
    world.Step();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(HasSubstr("Test ("), HasSubstr("empty reference"))));
    EXPECT_THAT(TakeTrace(), HasSubstr("update"));
}

TEST(Scenes, UnloadingAndLoadingInOneCallGivesAFreshScene) {
    TestWorld world;
    world.WriteAsset("Scenes/Road.json", R"({"children": [{"name": "a", "Probe": {}}, {"name": "b", "Probe": {}}]})");
    Scenes::Load("Road", LoadMode::ADDITIVE);
    world.Step();
    EXPECT_THAT(TakeTrace(), testing::StartsWith("a.create a.enable b.create b.enable a.start b.start"));

    const Ref<Scene> first = Scenes::Find("Road");
    World::Find("b")->KeepAcrossScenes();
    // The load is asked for before the unload, yet the trace must show the old a destroyed before
    // the new one is created.
    Scenes::Load("Road", LoadMode::ADDITIVE);
    Scenes::Unload(first);
    world.Step();
    EXPECT_THAT(TakeTrace(), testing::StartsWith("a.disable a.destroy a.create"));
    EXPECT_FALSE(first);
    // The three are the b that was kept, plus the new a and b.
    EXPECT_EQ(World::ObjectCount(), 3);
}

TEST(Scenes, ABackgroundLoadWaitsUntilItMayActivate) {
    TestWorld world;
    world.WriteAsset("Scenes/Road.json", R"({"children": [{"name": "Road"}]})");
    const Ref<SceneObject> old = SceneObject::Create("Old");
    // Keeping a child does not save it from its parent's end: after activation one object is left,
    // the loaded one.
    SceneObject::Create("Child", old)->KeepAcrossScenes();
    const auto load = Scenes::LoadInBackground("Road");
    load->AllowActivation(false);
    world.Step(5);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_TRUE(old);
    load->AllowActivation(true);
    world.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(World::ObjectCount(), 1);
}

TEST(World, RelaunchingInOneProcessStartsAfreshAndRunsNoHooksOnTheWayOut) {
    // Static because a local class cannot use automatic variables of the function around it.
    static StaticEvent<> s_bell;
    struct Loud : Component {
        ~Loud() override { s_bell.Raise(); }
        void OnDestroy() override { ADD_FAILURE() << "a hook ran during teardown"; }
    };
    Tracked survivor;
    int rings = 0;
    for (int launch = 1; launch <= 2; ++launch) {
        TestWorld world;
        world.Add<Loud>();
        // The survivor outlives both launches, so the first listener has to go with its world. If
        // it stayed, the second launch would count 1 + 2 = 3 rings instead of 2.
        s_bell.Add(&survivor, [&] { ++rings; });
        s_bell.Raise();
        EXPECT_EQ(rings, launch);
        EXPECT_EQ(Time::Frame(), 0);
        world.Step(3);
    }
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    TestWorld world;
    const Ref<SceneObject> parent = world.Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<SceneObject> child = world.Build(R"({"position": [5, 2, 3]})");
    child->SetParent(parent);
    // The child lies 4 along world x from the parent. Undoing the quarter turn makes that local z,
    // and undoing the scale of 2 halves it, giving (0, 0, 2).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_NEAR(child->WorldScale().x, 1, 1e-5f);
    // The move follows the parent's own z, which points along world x, and is not scaled, so x
    // goes from 5 to 6.
    parent->Translate({0, 0, 1});
    EXPECT_LT(glm::distance(child->Position(), Vec3(6, 2, 3)), 1e-5f);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST(Input, APressAndItsReleaseNeverShareAFrame) {
    TestWorld world;
    Input::FeedPointerDown({10, 10});
    Input::FeedPointerMove({15, 10});
    Input::FeedPointerUp({20, 10});
    world.Step();
    EXPECT_TRUE(Input::GetPointer().wentDown);
    EXPECT_EQ(Input::GetPointer().position, Vec2(10, 10));
    world.Step();
    EXPECT_TRUE(Input::GetPointer().wentUp);
    // The move and the release were both held back to this frame, so the delta spans 20 - 10 = 10.
    EXPECT_EQ(Input::GetPointer().delta, Vec2(10, 0));
}

} // namespace
} // namespace pw
