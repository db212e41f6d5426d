/*
 * Loads the real boot scene on a fake phone and checks the order and timing of the start, and what
 * the game does when it loses focus, pauses or quits. Each Launch builds a new world on the same
 * phone, so a second one is a later start that finds the earlier saves. The tests then step the
 * game time by hand and look at which screens still exist, or send the phone's notices and look at
 * what was saved or scheduled.
 */
#include "app/BootFixture.h"
#include "app/Bootstrap.h"
#include "backend/ServerInterface.h"
#include "core/events/CoreEvents.h"
#include "core/save/UseStatsManager.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "settings/GameSettingsEvents.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pw {

/// A back-end configuration that fails as the back-end client starts.
class BrokenServerInterface : public ServerInterface {
public:
    // Takes over the fields of the class it replaces, so the settings already written in the scene
    // still fit it.
    static void Describe(Fields<BrokenServerInterface>& fields) { fields.Inherit<ServerInterface>(); }
    void RegisterServerObjects() override { throw std::runtime_error("no document types"); }
};

// Registered by name so that a scene file can ask for it; the failed-step test puts this name into
// the boot scene.
PW_REGISTER(BrokenServerInterface);

namespace {

struct BootTest : BootFixture {
    /// The game time at which the object is gone.
    double TimeWithout(std::string_view name) {
        // The outcome of the wait is not checked here. If the object never goes, the time at which
        // the wait gave up is returned, and the caller's comparison fails.
        world->StepUntil([&] { return !World::Find(name); });
        return Time::Now();
    }
};

TEST_F(BootTest, AFirstStartWaitsForSettingsAndLaterOnesOnlyForTheSplash) {
    Launch();
    EXPECT_NEAR(TimeWithout("SplashScreen"), 2.0, 0.06);
    EXPECT_FALSE(World::Find("MainCanvas"));
    EXPECT_NEAR(TimeWithout("LoadingScreen"), 2.6, 0.1);
    EXPECT_TRUE(World::Find("MainCanvas"));
    // Ends the first run properly, so the next Launch counts as a later boot. That one is done at
    // about 2.1 seconds instead of 2.6, with no second request to the device.
    world->Get().SendQuit();

    Launch();
    EXPECT_NEAR(TimeWithout("LoadingScreen"), 2.1, 0.1);
    EXPECT_EQ(phone.device.requested.size(), 1);
    EXPECT_THAT(phone.http.calls, testing::IsEmpty());
}

TEST_F(BootTest, FreshSettingsEndTheWaitButAnotherMemberHoldsTheScreen) {
    Launch();
    int completions = 0;
    CoreEvents::OnSplashScreenCompleted.Add(this, [&] { ++completions; });
    // The test joins as one more member that the loading screen waits for. The splash completes as
    // usual, but the screen stays until the test leaves again.
    Ruzevore::GameCore()->RegisterObject(this);
    world->Step(5);
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    // Sent twice on purpose: the second notice must not complete the splash again.
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    world->StepSeconds(2.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(World::Find("LoadingScreen"));
    Ruzevore::GameCore()->UnregisterObject(this);
    world->Step();
    EXPECT_FALSE(World::Find("LoadingScreen"));
}

TEST_F(BootTest, ASettingsWaitOfNothingRunsOutAtOnce) {
    struct NoWait : Tracked, GameSettingsAccess {
        std::shared_ptr<GameSettings> GetGameSettings() override { return document; }
        std::shared_ptr<GameSettings> document = std::make_shared<GameSettings>();
    } settings;
    settings.document->loadGameSettings.Ensure().timeoutOnSubsequentBoots = 0;
    // The time-out under test applies to later boots only, so one ordinary boot has to come first.
    // The second puts the test's settings in place before the scene loads.
    Launch();
    world->Get().SendQuit();
    Launch([&] { Ruzevore::InitialiseGameSettingsRuzevore(settings); });
    EXPECT_NEAR(TimeWithout("LoadingScreen"), 2.1, 0.1);
}

TEST_F(BootTest, LoadingTheFirstSceneAgainDoesNotBootAgain) {
    Launch();
    FinishLoading();
    Scenes::Load("Boot");
    world->Step(3);
    EXPECT_EQ(World::FindComponents<Bootstrap>().size(), 1);
    EXPECT_EQ(World::FindComponents<HapticsManager>().size(), 1);
    EXPECT_EQ(Ruzevore::Core()->GetUseStats()->GetNumberOfBoots(), 1);
}

TEST_F(BootTest, APauseSavesBetweenItsTwoEvents) {
    Launch();
    std::vector<bool> wasSaved;
    // Looks at what has reached the saved preferences, not at what is set in memory. Both events
    // share it, so the result shows that the save falls between them but not which of them is
    // named first.
    const auto look = [&] { wasSaved.push_back(phone.preferences.saved.contains("BUCKET_RATING")); };
    CoreEvents::lowPriorityOnApplicationPause.Add(this, look);
    CoreEvents::highPriorityOnApplicationPause.Add(this, look);
    // Gives the bucket something to save, so its key can turn up in the saved preferences.
    Brelvo::SetBool("RATING_SHOWN", true);
    world->Get().SendPause(true);
    EXPECT_THAT(wasSaved, testing::ElementsAre(false, true));
}

TEST_F(BootTest, RemindersAreScheduledOnlyWhileTheGameIsAway) {
    Launch();
    // The first entry stays blank and must be passed over, which is why just one reminder is
    // expected. The second asks for 1500 milliseconds and gets a delay of 1, the half being
    // dropped, and its title key is turned into the game's name.
    Settings().pushNotificationInfos.assign(2, {});
    Settings().pushNotificationInfos[1].timeInMilliSeconds = 1500;
    Settings().pushNotificationInfos[1].title = "Generic.GameName";
    world->Get().SendFocus(false);
    ASSERT_EQ(phone.notifications.scheduled.size(), 1);
    EXPECT_EQ(phone.notifications.scheduled.begin()->second.delay.count(), 1);
    EXPECT_EQ(phone.notifications.scheduled.begin()->second.title, "Pathwarden");
    world->Get().SendFocus(true);
    EXPECT_THAT(phone.notifications.scheduled, testing::IsEmpty());
}

TEST_F(BootTest, AFailedStepIsOneErrorThatNamesItAndTheNoticesReachOnlyTheServicesThatExist) {
    Launch([&] {
        std::string scene = Resources::Read("Scenes/Boot", ".json").value();
        const std::string server = R"("ProjectServerInterface": {)";
        // An assertion in here leaves only this function, and the boot would go on with the scene
        // as shipped. The test would then fail at the error count.
        ASSERT_NE(scene.find(server), std::string::npos);
        // Replaces only the name and the opening brace, so the component's fields and the closing
        // brace stay as they are.
        scene.replace(scene.find(server), server.size(), R"("BrokenServerInterface": {)");
        world->WriteAsset("Scenes/Boot.json", scene);
    });
    const std::vector<std::string> errors = world->TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("BACKEND"));
    EXPECT_THAT(errors[0], testing::HasSubstr("no document types"));

    // With the back end failed, the notices still have to pass through without a crash, and the
    // pause or quit must still save this change.
    Brelvo::SetBool("RATING_SHOWN", true);
    world->Get().SendFocus(false);
    world->Get().SendPause(true);
    world->Get().SendPause(false);
    world->Get().SendQuit();
    world->Step(3);
    EXPECT_TRUE(phone.preferences.saved.contains("BUCKET_RATING"));
}

} // namespace

} // namespace pw
