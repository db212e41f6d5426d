/*
 * Drives singletons, the screen stack, pop-ups, the input gate, time pauses and the assertion
 * queue inside a simulated world, frame by frame. The fixture writes four prefabs, builds one
 * object that carries the canvas and both interface components, and starts the core services from
 * that object. Tests then act and step the world, because some effects, such as the destruction of
 * a popped screen, are checked after later frames. Pop-ups opened through the fixture's helper
 * share one counter of closings.
 */
#include "core/CoreServices.h"
#include "core/Ruzevore.h"
#include "core/debug/AssertManager.h"
#include "core/events/AdEvents.h"
#include "core/events/UIEvents.h"
#include "core/scene/PauseTimeScale.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/ScreenManager.h"
#include "core/ui/UIAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {
namespace {

using testing::ElementsAre;

struct Counted : MonoSingleton<Counted> {
    void Init() override { ++*s_inits; }

    static inline Static<int> s_inits;
};

// Unlike Counted it describes a field that files can fill, which is what turns its creation on
// demand into a logged error.
struct AuthoredSingleton : MonoSingleton<AuthoredSingleton> {
    static void Describe(Fields<AuthoredSingleton>& fields) { fields.Add("count", &AuthoredSingleton::count); }

    int count = 3;
};

PW_REGISTER(AuthoredSingleton);

struct ScreensTest : testing::Test, Tracked {
    ScreensTest() {
        // The assets have to exist before a test asks for them by name. Screen carries no pop-up
        // component, so it also serves as the prefab that cannot be shown as a pop-up.
        world.WriteAsset("Screen.json", R"({"Screen": {}})");
        world.WriteAsset("Plain.json", R"({"PopUpBase": {}})");
        world.WriteAsset("Blocking.json", R"({"PopUpInfo": {}})");
        world.WriteAsset("Animated.json", R"({"from": "Prefabs/Widgets/Notice", "PopUpBase": {}})");
        kit = world.Build(
            R"({"Canvas": {}, "CoreUIInterface": {"canvas": "."}, "CoreInputInterface": {"popUpsToStopInput": ["Blocking"]}})");
        // The services take components of the kit, so they can start once it is built; that is why
        // the member is optional and filled here.
        services.emplace(CoreServices::Setup{.ui = kit->GetComponent<CoreUIInterface>(),
                                             .input = kit->GetComponent<CoreInputInterface>()});
    }

    // Gives an empty reference when the prefab has no pop-up on it. The callback is tied to this
    // fixture and counts a finished closing, not a call to Close.
    Ref<PopUpBase> Show(std::string_view path) {
        return PopUpBase::ShowPopup<PopUpBase>(path, {this, [this] { ++closings; }});
    }

    // Members are destroyed in reverse order, so the services go before the kit, and the world
    // that holds everything goes after both.
    TestWorld world;
    Ref<SceneObject> kit;
    std::optional<CoreServices> services;
    int closings = 0;
};

TEST_F(ScreensTest, ASingletonIsInitialisedOnceAndHasNoRivals) {
    EXPECT_FALSE(Counted::Exist());
    const Ref<Counted> first = Counted::Instance();
    EXPECT_FALSE(world.Add<Counted>());
    first->Object().DestroyImmediate();
    // Instance() still answers after the object was destroyed, yet the count of Init calls stays
    // at 1.
    EXPECT_TRUE(Counted::Instance());
    EXPECT_EQ(*Counted::s_inits, 1);
    world.Get().SendQuit();
    // After quitting there is no instance to get, so code that runs during shutdown has to expect
    // an empty reference.
    EXPECT_FALSE(ScreenManager::Instance());
}

TEST_F(ScreensTest, ASingletonThatFilesGiveValuesToIsMadeWithAnErrorWhenNoSceneHasIt) {
    EXPECT_TRUE(Counted::Instance());
    EXPECT_THAT(world.TakeErrors(), testing::IsEmpty()) << "it has no fields to miss";
    EXPECT_EQ(AuthoredSingleton::Instance()->count, 3);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(testing::HasSubstr("AuthoredSingleton is in no scene")));
}

TEST_F(ScreensTest, OnlyTheTopScreenIsActiveAndThoseThatLeaveAreDestroyed) {
    ScreenManager& screens = *ScreenManager::Instance();
    screens.SetRootCanvas(kit->GetComponent<Canvas>());
    const auto bottom = screens.PushScreen("Screen");
    const auto popped = screens.PushScreen("Screen");
    EXPECT_FALSE(bottom->Object().IsActive());
    // The return value is the screen that is uncovered, not the one that was removed.
    EXPECT_EQ(screens.PopScreen(), bottom);
    world.Step();
    EXPECT_FALSE(popped);
    EXPECT_TRUE(bottom->Object().IsActive());

    screens.PushScreen("Screen");
    Show("Plain");
    // The canvas holds the bottom screen at 0, the replaced one at 1 and the pop-up above them.
    // Index 1 shows that the new screen takes the old place instead of covering the pop-up.
    EXPECT_EQ(screens.ReplaceScreen("Screen", true)->Object().SiblingIndex(), 1);
    const auto only = screens.ReplaceAllScreens("Screen");
    world.Step();
    EXPECT_THAT(screens.GetScreenStack(), ElementsAre(only));
    // One remaining screen plus the pop-up, which replacing the screens leaves alone.
    EXPECT_EQ(kit->ChildCount(), 2);
}

TEST_F(ScreensTest, APopUpClosesOnceAndOnlyAfterItsOutro) {
    std::vector<int> counts;
    UIEvents::PopUpShown.Add(this, [&](int count) { counts.push_back(count); });
    const auto plain = Show("Plain");
    const auto animated = Show("Animated");
    EXPECT_FALSE(Show("Screen"));
    // Each pop-up is listed twice so that its second Close falls on one that is already closing.
    for (const auto& popUp : {plain, plain, animated, animated}) {
        popUp->Close();
    }
    world.Step(2);
    EXPECT_EQ(closings, 1);
    world.StepSeconds(0.5f);
    EXPECT_EQ(closings, 2);
    // 1 and 2 come from the two openings, 1 and 0 from the two closings. The refused Show and the
    // repeated Close calls add no entry.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0));
}

TEST_F(ScreensTest, APopUpWhoseOutroCannotPlayClosesAtOnce) {
    const auto popUp = Show("Animated");
    popUp->GetComponent<UIAnimator>()->StopAnimator();
    popUp->Close();
    // No frame was stepped, so the callback ran inside Close itself. Waiting for a stopped
    // animator would keep the pop-up open.
    EXPECT_EQ(closings, 1);
}

TEST_F(ScreensTest, AdvertsAndListedPopUpsCloseTheInputGate) {
    Input::FeedPointerDown({1, 1});
    world.Step();
    const CoreAccess& core = *Ruzevore::Core();
    Show("Plain");
    EXPECT_TRUE(core.GetMouseButtonDown(0));
    EXPECT_FALSE(core.GetMouseButtonDown(1));
    AdEvents::SendAdStartedShowEvent();
    EXPECT_FALSE(core.GetMouseButton(0));
    AdEvents::SendAdFailedShowEvent();
    EXPECT_TRUE(core.GetMouseButton(0));
    // Close is called at once, but the gate stays shut until the pop-up has really gone, two
    // frames later.
    Show("Blocking")->Close();
    EXPECT_FALSE(core.GetMouseButton(0));
    world.Step(2);
    EXPECT_TRUE(core.GetMouseButton(0));
    // The press lasted through the closed gate and comes back as held, not as a new press.
    EXPECT_FALSE(core.GetMouseButtonDown(0));
}

TEST_F(ScreensTest, TimeStandsStillUntilTheLastPauseIsGone) {
    const auto first = world.Add<PauseTimeScale>();
    world.Add<PauseTimeScale>()->DestroyImmediate();
    EXPECT_EQ(Time::Scale(), 0);
    first->DestroyImmediate();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreensTest, AssertionsQueueUpAndHoldTimeUnlessIgnored) {
    const auto asserts = world.Add<AssertManager>();
    for (const char* message : {"a", "a", "a", "b"}) {
        asserts->HandleError("Core", message);
    }
    // Set after the errors arrived and before the first box is looked at: the boxes must hold time
    // at 0 and then give back 0.5, not a fixed 1.
    Time::SetScale(0.5f);
    std::vector<std::string> shown;
    for (const char* button : {"Close", "Ignore", "Close"}) {
        world.Step();
        EXPECT_EQ(Time::Scale(), 0);
        shown.push_back(World::Find("Message")->GetComponent<Text>()->GetText());
        world.Tap(RectTransform::Of(*World::Find(button)).GetScreenRect().Center());
    }
    // Four errors make three boxes. Close dismisses the first "a", Ignore on the second also drops
    // the third, and "b" is next.
    EXPECT_THAT(shown, ElementsAre("Core\na", "Core\na", "Core\nb"));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

} // namespace

} // namespace pw
