/*
 * Checks how a game launch picks up settings served by a test backend. A test sets the served
 * document, launches and reads; a read returns what is already at hand, and a download shows only
 * once Run() has let it finish. The group name is collected in the event handler, so what is heard
 * is what the game would read at that moment. Documents outlast a launch, which lets one test
 * compare several starts.
 */
#include "backend/BackendFixture.h"
#include "engine/ui/controls/Button.h"
#include "settings/GameSettings.h"
#include "settings/GameSettingsEvents.h"
#include "settings/PathwardenGameSettings.h"

namespace pw {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct RemoteSettings : BackendFixture {
    RemoteSettings() { backend.SetSettings(R"({"abGroup": "one"})"); }

    void LaunchAndListen() {
        Launch();
        // The handler is added after each launch. The first test hears "two" only once after
        // launching twice, so a registration must not outlive its run.
        GameSettingsEvents::GameSettingsUpdated.Add(this, [this] { heard.push_back(Read()->abGroup); });
    }
    std::shared_ptr<GameSettings> Read() { return run->settings.GetGameSettings(); }
};

TEST_F(RemoteSettings, AChangeReachesTheGameAndSurvivesAnOfflineRestart) {
    LaunchAndListen();
    const auto builtIn = Read();
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre("one"));

    backend.SetSettings(R"({"abGroup": "two", "pathwardenSettings": {"chaseSettings": {"failTime": 3.0}}})");
    LaunchAndListen();
    EXPECT_EQ(Read()->abGroup, "one");
    // The first document named only abGroup, so the chase time must still be the built-in one,
    // although the group already comes from the stored copy.
    EXPECT_EQ(Read()->pathwardenGameSettings->chaseSettings->failTime,
              builtIn->pathwardenGameSettings->chaseSettings->failTime);
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre("two"));
    const JsonTable served = Read()->GenerateHashTable();

    phone.reachability.isReachable = false;
    LaunchAndListen();
    // Comparing whole tables shows that storing and reloading loses nothing and adds nothing, such
    // as an empty section for the ad settings that were not served.
    EXPECT_EQ(Read()->GenerateHashTable(), served);
    EXPECT_EQ(Read()->pathwardenGameSettings->chaseSettings->failTime, 3);
    EXPECT_FALSE(Read()->adSettings);
    Run();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(RemoteSettings, AreAskedForAgainOnlyAfterTenMinutes) {
    LaunchAndListen();
    RunUntil([&] { return !heard.empty(); });
    const std::int64_t receivedAt = phone.clock.EpochMilliseconds();
    // Ten minutes are 600,000 ms. At exactly that age the settings still count as fresh and the
    // total stays at one call; one millisecond later two reads together add one call, not two.
    for (const auto& [age, calls] : {std::pair{600'000, 1}, {600'001, 2}}) {
        phone.clock.Set(receivedAt + age);
        Read();
        Read();
        Run();
        EXPECT_THAT(backend.Calls("games-settings"), SizeIs(calls)) << age;
    }
}

TEST_F(RemoteSettings, RefreshAgainAfterAMalformedDocument) {
    LaunchAndSignIn();
    // One wrong element, a number where an object belongs, discards the whole document, so the
    // group beside it is not taken over either.
    backend.SetSettings(R"({"abGroup": "bad", "pushNotificationInfos": [7]})");
    LaunchAndListen();
    Read();
    Run();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    backend.SetSettings(R"({"abGroup": "mended"})");
    // This read still gives the old group, yet it also starts the next download. A malformed
    // answer must not begin the ten-minute wait.
    EXPECT_EQ(Read()->abGroup, "one");
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre("mended"));
}

TEST_F(RemoteSettings, TheForcedUpdateLeadsToTheStoreOnlyWhenThereIsALink) {
    for (const char* settings : {"{}", R"({"links": {"appstoreAndroidURL": "market://details?id=x"}})"}) {
        backend.SetSettings(settings);
        Launch();
        Read();
        Run();
        // Status 426 brings up the upgrade popup. The popup is tapped in both rounds, but only the
        // second has a link, hence a single opened address.
        backend.AnswerWith("parcels", 426);
        Ask(Parcels());
        Run();
        run->world.Tap(World::Find("ForceUpgradePopup")->GetComponentInChildren<Button>()->Object().Position());
    }
    EXPECT_THAT(phone.urlOpener.opened, ElementsAre("market://details?id=x"));
}

} // namespace pw
