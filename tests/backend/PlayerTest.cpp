/*
 * Follows a player's identity across launches: creation on the first start, fetching on later
 * ones, and recovery when creation fails or the signing key is lost. The fixture's phone and
 * backend outlast each launch, so the tests change the stores or scripted answers between two
 * starts and look at what the next one sends. Events are gathered as "new" or "got" lines until
 * TakeHeard() empties the list.
 */
#include "backend/BackendFixture.h"
#include "backend/ServerEvents.h"
#include "backend/ServerInterface.h"
#include "base/Files.h"
#include "base/encoding/Gzip.h"
#include "base/encoding/Hashes.h"

namespace pw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct Players : BackendFixture {
    // Listeners go in between Launch() and Run(), since the player's answer arrives during Run()
    // and would otherwise be missed.
    void LaunchAndListen() {
        Launch();
        ServerEvents::NewPlayer.Add(
            this, [this](const PlayerDocument* player) { heard.push_back("new " + player->objectID); });
        ServerEvents::GotPlayer.Add(
            this, [this](const PlayerDocument* player) { heard.push_back("got " + player->objectID); });
        Run();
    }
};

TEST_F(Players, TheFirstStartCreatesOneAndTheSecondFetchesIt) {
    LaunchAndListen();
    const std::string installId = Client().GetAuthPlayer().authInstallId;
    LaunchAndListen();
    EXPECT_THAT(TakeHeard(), ElementsAre("new player-1", "got player-1"));
    EXPECT_EQ(Client().GetAuthPlayer().authInstallId, installId);
    // The second start asks under users/player-1, so the creation endpoint has still seen one
    // call.
    ASSERT_THAT(backend.Calls("users"), SizeIs(1));
    EXPECT_EQ(backend.Calls("users")[0].args, "{}");
    EXPECT_THAT(backend.Calls("users")[0].payload, HasSubstr(R"("locale":"en_GB","vendor_id":")"));
    EXPECT_EQ(backend.Calls("users/player-1").at(0).args,
              R"({"limit":1000,"sort_by":"new","player_ids":["player-1"]})");
}

TEST_F(Players, AFailedCreationIsTriedAgainAtTheNextStart) {
    // The HTTP status is 200, but the status inside the body counts: 409 fails the creation and is
    // what the crash reporter gets.
    backend.AnswerWith("users", 200, R"({"message": "Full", "status": 409})");
    LaunchAndListen();
    EXPECT_THAT(phone.crashReporter.lines, ElementsAre("NewPlayerError code: 409, status: Full"));
    // Here the status says created and a key is present, but no player document comes with it.
    // Nothing may be stored from such an answer, or the next start would believe it has a player.
    backend.AnswerWith("users", 200,
                       TestBackend::Wrap(R"({"status": {"code": 201}, "resources": {"creation_key": "k"}})"));
    LaunchAndListen();
    EXPECT_EQ(Client().GetAuthPlayer().authCreationKey, "");
    LaunchAndListen();
    EXPECT_THAT(TakeHeard(), ElementsAre("new player-1"));
}

TEST_F(Players, AnIdCannotChangeThePathOrTheQuery) {
    // Slash, question mark, equals sign, ampersand, space and hash each arrive percent-encoded
    // inside one path segment, while the events still show the plain id.
    backend.SetNextPlayerId("../x?y=1&z #");
    LaunchAndListen();
    LaunchAndListen();
    // A push token causes an update of the player. Together with the fetch by the second launch it
    // makes the two calls expected under the escaped path.
    phone.relay.Deliver(AppNotice::REGISTERED_FOR_REMOTE_NOTIFICATIONS, "token");
    Run();
    EXPECT_THAT(backend.Calls("users/..%2Fx%3Fy%3D1%26z%20%23"), SizeIs(2));
    EXPECT_EQ(TakeHeard().back(), "got ../x?y=1&z #");
}

TEST_F(Players, TheSigningKeyIsKeptInTheProtectedStoreAlone) {
    LaunchAndSignIn();
    const std::string key = backend.SigningKey("player-1");
    // Puts the key into the ordinary preferences with an earlier version noted, and empties the
    // protected store. The next start has to move the key, not just copy it.
    phone.protectedStore.saved.clear();
    phone.preferences.saved["authCreationKey"] = key;
    phone.preferences.saved["authGameEditionVersion"] = "1.0";
    LaunchAndSignIn();
    EXPECT_EQ(phone.protectedStore.saved["authCreationKey"], KeyValueStore::Value(key));
    EXPECT_FALSE(phone.preferences.saved.contains("authCreationKey"));

    backend.SetDocuments("parcels", "[]");
    // The server can also send the key in an answer. It stays readable through GetCreationKey(),
    // but must appear neither in the printed answer nor in the cache file.
    backend.SetExtraData(fmt::format(R"({{"creation_key": "{}"}})", key));
    const std::string request = Ask(Parcels());
    Run();
    const auto answer = StoredAnswer(request);
    EXPECT_EQ(answer->GetCreationKey(), key);
    EXPECT_THAT(answer->ToString(), Not(HasSubstr(key)));
    Client().WriteOutCache(false);
    const std::string frame = Files::Read(phone.dataFolder.Path() / "veskar_cache.dat.gz1").value();
    // The first four bytes of the cache file are a length, so the gzip data begins at offset 4.
    // Searching the compressed bytes would prove nothing.
    EXPECT_THAT(Gzip::Decompress(frame.substr(4)).value(), Not(HasSubstr(key)));
}

TEST_F(Players, APlayerWhoseSigningKeyIsLostIsCreatedAgainAsOnAFirstStart) {
    LaunchAndListen();
    const std::string installId = Client().GetAuthPlayer().authInstallId;
    // Only the key is lost; the preferences still name player-1. The next start therefore warns
    // once and creates player-2, under the same install id.
    phone.protectedStore.saved.clear();
    LaunchAndListen();
    EXPECT_THAT(run->world.TakeWarnings(), ElementsAre(HasSubstr("signing key of player player-1 is lost")));
    LaunchAndListen();
    EXPECT_THAT(run->world.TakeWarnings(), IsEmpty());
    EXPECT_THAT(TakeHeard(), ElementsAre("new player-1", "new player-2", "got player-2"));
    EXPECT_EQ(Client().GetAuthPlayer().authInstallId, installId);
    EXPECT_EQ(Client().GetAuthPlayer().authCreationKey, backend.SigningKey("player-2"));

    backend.SetDocuments("parcels", "[]");
    Ask(Parcels());
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre(testing::StartsWith("finished"))) << "the new key signs what is asked";
}

TEST_F(Players, OnlyANewAndRealAdvertisingIdOrTokenIsSent) {
    const auto updates = [&] {
        std::vector<std::string> args;
        for (const TestBackend::Call& call : backend.Calls("users/player-1")) {
            // The start's fetch goes to the same path as the updates, so only PUT calls are
            // counted.
            if (call.method == "PUT") {
                args.push_back(call.args);
            }
        }
        return args;
    };
    LaunchAndSignIn();
    EXPECT_THAT(updates(), IsEmpty());
    phone.device.advertisingId.id = "ab-12";
    // Both starts offer the same id and token. Each must be sent once, so what was already sent
    // has to be remembered across launches.
    for (int start = 0; start < 2; ++start) {
        LaunchAndSignIn();
        phone.relay.Deliver(AppNotice::REGISTERED_FOR_REMOTE_NOTIFICATIONS, "token");
        Run();
    }
    // The advertising id goes out as the MD5 of its upper-case form: "ab-12" is hashed as "AB-12".
    EXPECT_THAT(updates(), ElementsAre(R"({"limit":1000,"sort_by":"new","advertising_id":")" +
                                           Hashes::ToHex(Hashes::Md5("AB-12")) + "\"}",
                                       R"({"limit":1000,"sort_by":"new","push_notification_token":"token"})"));
}

TEST_F(Players, ABGroupsAreDrawnOnceAndSentWithTheCreation) {
    // The outcome is fixed despite the draw: a weight of 0 against 2 picks the second group,
    // groups without weights give the first, and a test with assignPlayers false gets none.
    serverFields = R"("clientAB": {"clientABTests": [
        {"halvardID": "sure", "groups": [{"clientID": "never", "weight": 0}, {"clientID": "always", "weight": 2}]},
        {"halvardID": "flat", "groups": [{"clientID": "first"}, {"clientID": "second"}]},
        {"halvardID": "closed", "assignPlayers": false, "groups": [{"clientID": "x", "weight": 1}]}]})";
    LaunchAndSignIn();
    // The backend is sent a letter for the group's position, B for the second and A for the first,
    // while the game looks groups up by their clientID.
    EXPECT_THAT(backend.Calls("users").at(0).payload, HasSubstr(R"("client_ab_groups":{"sure":"B","flat":"A"})"));
    EXPECT_EQ(ClientABTestSystem::GetGroupIDFromTestID("sure"), "always");
    EXPECT_EQ(ClientABTestSystem::GetGroupIDFromTestID("closed"), std::nullopt);
    // A fresh system finds both draws already made, so it has nothing new to assign and report.
    ClientABTestSystem again;
    again.Initialise(World::FindComponent<ServerInterface>());
    EXPECT_EQ(again.AssignGroups(), std::nullopt);
}

} // namespace pw
