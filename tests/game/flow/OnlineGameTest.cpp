/*
 * Runs the whole game over HTTP against a test back-end and checks what it fetches, keeps, uploads
 * and falls back on. Launch takes the network mode, so a test can gather data online and then
 * restart offline in the same data folder to see what was kept. Stepping the session gives
 * requests time to finish, and a longer run lets cached answers expire. The tests look both at the
 * game's state and at the calls that the back-end recorded.
 */
#include "base/json/JsonCodec.h"
#include "core/Ruzevore.h"
#include "game/common/levels/LevelDataVeskar.h"
#include "game/common/levels/LevelDocuments.h"
#include "game/flow/LevelManager.h"
#include "playtest/Bot.h"
#include "settings/GameSettings.h"
#include "support/ErrorWatch.h"
#include "support/InCountry.h"
#include "support/TempFolder.h"
#include "support/backend/TestBackend.h"

#include <gmock/gmock.h>

namespace pw {

/// The whole game with the desktop's own files and HTTP client, against the test back-end.
struct OnlineGame : testing::Test, ErrorWatch {
    // The mode goes into the configuration file, which is written again at each launch, while the
    // data folder stays as the last session left it.
    void Launch(std::string_view network) {
        const Deployment server = backend.GetDeployment();
        const auto config = folder.Write(
            "config.json", fmt::format(R"({{"liveUrl": "{}", "analyticsUrl": "{}", "caFile": "{}", "network": "{}"}})",
                                       server.liveUrl, server.analyticsUrl, server.caFile, network));
        // The running session has to be over before another opens the same data folder.
        session.reset();
        session.emplace(LaunchOptions{.dataFolder = folder.Path() / "data", .configFile = config, .seed = 1});
        ASSERT_TRUE(session->StepUntil(&Bot::IsAtStartScreen));
    }

    // The group name serves as a marker of which settings are in force: a test serves its own
    // value and looks for it here.
    static std::string SettingsGroup() { return Ruzevore::GameSettings()->GetGameSettings()->abGroup; }
    static std::string LevelName() { return std::string(LevelManager::Instance()->GetLevelData()->Name()); }

    // The session is declared last and so destroyed first, before the folder and the back-end that
    // it uses.
    const InCountry country{"en_US.UTF-8"};
    TestBackend backend;
    TempFolder folder;
    std::optional<Session> session;
};

TEST_F(OnlineGame, ServedSettingsAndLevelsSurviveAnOfflineRestart) {
    backend.SetSettings(R"({"abGroup": "served"})");
    // The order refers to levels by object_id, here x, while the name the game reports comes from
    // client_id, here C07.
    backend.SetDocuments(
        "dunmarsh/levels",
        R"([{"object_id": "x", "object_type": "dunmarsh_level", "updated_on": 2, "client_id": "C07"}])",
        R"([{"object_id": "level_order", "object_type": "level_order", "updated_on": 2, "ordered_level_ids": ["x"]}])");
    // The baseline: with no network and nothing stored the game plays its built-in first level,
    // and sends no request.
    Launch("offline");
    EXPECT_EQ(LevelName(), "C01");
    EXPECT_THAT(backend.Calls(), testing::IsEmpty());

    Launch("online");
    session->Step(180);
    EXPECT_EQ(SettingsGroup(), "served");

    // Nothing can be fetched now, so both values must come from what the online launch stored.
    Launch("offline");
    EXPECT_EQ(SettingsGroup(), "served");
    EXPECT_EQ(LevelName(), "C07");
    // The one call belongs to the online launch; neither offline launch added to it.
    EXPECT_THAT(backend.Calls("users"), testing::SizeIs(1));
}

// One answer of the levels endpoint from which no list can be made. The hits and helpers are the
// two documents handed to SetDocuments, in that order, and the shape names the case.
struct NoLevelList {
    const char* shape;
    const char* hits;
    const char* helpers;
};

// GoogleTest finds this through the argument's namespace and prints the case by its name instead
// of its bytes, so it must stay in the namespace of NoLevelList.
void PrintTo(const NoLevelList& answer, std::ostream* out) {
    *out << answer.shape;
}

struct ALevelsAnswerWith : OnlineGame, testing::WithParamInterface<NoLevelList> {};

// A good list is stored first and a useless answer is fetched after it; the offline start must
// still find the good one.
TEST_P(ALevelsAnswerWith, IsNotKeptForTheNextStart) {
    backend.SetDocuments(
        "dunmarsh/levels",
        R"([{"object_id": "x", "object_type": "dunmarsh_level", "updated_on": 2, "client_id": "C07"}])",
        R"([{"object_id": "level_order", "object_type": "level_order", "updated_on": 2, "ordered_level_ids": ["x"]}])");
    Launch("online");
    session->Step(180);

    session->Step(600); // the cached answer grows stale
    backend.SetDocuments("dunmarsh/levels", GetParam().hits, GetParam().helpers);
    // Counted before the request, so that the check below proves the useless answer was really
    // asked for. Without it the old list might survive only because nothing was fetched.
    const std::size_t calls = backend.Calls("dunmarsh/levels").size();
    LevelDataVeskar list;
    list.GetLevels();
    session->Step(180);
    EXPECT_GT(backend.Calls("dunmarsh/levels").size(), calls);

    Launch("offline");
    EXPECT_EQ(LevelName(), "C07");
}

// Documents in these answers carry an updated_on of 3 against the 2 of the good list, so age is no
// reason to turn them down. The shapes become test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    , ALevelsAnswerWith,
    testing::Values(
        NoLevelList{"NothingAtAll", "[]", "[]"},
        NoLevelList{"NoOrder",
                    R"([{"object_id": "y", "object_type": "dunmarsh_level", "updated_on": 3, "client_id": "C02"}])",
                    "[]"},
        NoLevelList{"AnOrderOfLevelsThatItLacks", "[]",
                    R"([{"object_id": "level_order", "object_type": "level_order", "updated_on": 3,
                         "ordered_level_ids": ["lost"]}])"},
        NoLevelList{"NoLevelWhereTheOrderPoints",
                    R"([{"object_id": "x", "object_type": "level_order", "updated_on": 3, "ordered_level_ids": []}])",
                    R"([{"object_id": "level_order", "object_type": "level_order", "updated_on": 3,
                         "ordered_level_ids": ["x"]}])"}),
    [](const auto& test) { return std::string(test.param.shape); });

TEST_F(OnlineGame, TheBootFetchesTheEconomyAndUploadsWhatWasEarnedOffline) {
    Launch("online");
    session->Step(180);
    for (const char* path : {"bank", "currencies", "inventory-items", "inventory", "products"}) {
        EXPECT_THAT(backend.Calls(path), testing::SizeIs(1)) << path;
    }
    Launch("offline");
    // Earned with no network, so the 25 coins have to be kept on disk until the next online launch
    // can send them.
    Ruzevore::Market()->DoCurrencyTransaction("coin", 25, "test");

    Launch("online");
    session->Step(180);
    EXPECT_EQ(backend.Ledger("player-1").bank["coin"], 25);
}

TEST_F(OnlineGame, AnalyticsLeaveOnlyFromTheLaunchAfterTheSettingsSwitchThemOn) {
    backend.SetSettings(R"({"firehoseSettings": {"enabled": true, "countToSend": 50}})");
    // The first launch only fetches the settings. The second has analytics on from its start, yet
    // its events are still held back, so no post is expected until the pause.
    Launch("online");
    session->Step(180);
    Launch("online");
    session->Step(180);
    EXPECT_THAT(backend.Calls("events"), testing::IsEmpty());

    // Pausing sends the first batch, from the loading of the game to ENDED. Resuming opens another
    // with STARTED, which goes out when the session is destroyed, so there are two posts.
    session->App().SetPaused(true);
    session->App().SetPaused(false);
    session->Step(180);
    session.reset();
    const auto posts = backend.Calls("events");
    ASSERT_THAT(posts, testing::SizeIs(2));
    EXPECT_EQ(posts[0].method, "POST");
    // A body is several JSON objects set end to end with no comma, which is why the pattern looks
    // for a closing brace followed at once by an opening one.
    EXPECT_THAT(posts[0].body, testing::MatchesRegex(R"(\{.*"game_loaded".*\}\{.*"ENDED".*\})"));
    EXPECT_THAT(posts[1].body, testing::MatchesRegex(R"(\{.*"STARTED".*\}\{.*"ENDED".*\})"));
    const Json first = JSON::JsonDecode(posts[0].body);
    EXPECT_NE(backend.SigningKey(first["game_player_id"].Text()), "");
    // Pausing and resuming stay within one game session, so both posts carry the same id.
    EXPECT_EQ(first["game_session_id"], JSON::JsonDecode(posts[1].body)["game_session_id"]);
}

TEST_F(OnlineGame, ServedLevelsAreGroupedByTheOrderAndOutliveABadAnswer) {
    const auto level = [](std::string_view id, std::string_view type) {
        return fmt::format(R"({{"object_id": "{0}", "object_type": "dunmarsh_level", "updated_on": 2,
                                "client_id": "{0}", "level_type": "{1}", "stage_ids": ["{0}1", "{0}2"]}})",
                           id, type);
    };
    // The order names a level, lost, that is not served; it is passed over, which leaves A, E and
    // C.
    backend.SetDocuments("dunmarsh/levels",
                         fmt::format("[{}, {}, {}]", level("A", ""), level("E", "END_STAGE"), level("C", "")),
                         R"([{"object_id": "level_order", "object_type": "level_order", "updated_on": 2,
                              "ordered_level_ids": ["A", "lost", "E", "C"]}])");
    Launch("online");
    session->Step(180);

    struct Case {
        OrderType order;
        int count;
        std::vector<std::string> firstScenes;
    };
    LevelDataVeskar list;
    list.SetStartEndChunk("Start", "");
    // With chunks, the END_STAGE level E closes the group that A began, and C, with no end stage
    // after it, makes none, so the count is 1. The other two orders count A, E and C singly, and
    // differ in whether the first scene is A's first stage, A1, or A itself. The start scene comes
    // before them in each.
    for (const auto& [order, count, firstScenes] :
         {Case{OrderType::LEVELS_WITH_CHUNKS, 1, {"Start", "A", "E"}},
          Case{OrderType::LEVELS_WITH_STAGES, 3, {"Start", "A1"}}, Case{OrderType::LEVELS, 3, {"Start", "A"}}}) {
        list.SetOrder(order);
        EXPECT_EQ(list.GetLevelCount(), count);
        EXPECT_EQ(list.GetScenesInternal(0, 0), firstScenes);
    }

    session->Step(600); // the cached answer grows stale
    backend.SetDocuments("dunmarsh/levels", "[]");
    const std::size_t calls = backend.Calls("dunmarsh/levels").size();
    list.GetLevels();
    session->Step(180);
    EXPECT_GT(backend.Calls("dunmarsh/levels").size(), calls);
    // The loop left the order at LEVELS, so 3 means that the whole good list outlived the empty
    // answer.
    EXPECT_EQ(list.GetLevelCount(), 3);

    // With A filtered out the levels behind it move up, and E takes index 0.
    list.ApplyDataFilter([](const std::string& id) { return id != "A"; });
    EXPECT_EQ(list.GetServerMetadata(0)->clientID, "E");
}

} // namespace pw
