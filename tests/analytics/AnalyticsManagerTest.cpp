/*
 * Follows events from the game's calls through the analytics manager to the posted body, with the
 * fixture itself standing in for the server. Launch hands the fixture over as the server access,
 * so each post lands in `posts` and is answered only if a test calls `onError`. A batch is full at
 * three records, and on a first launch the install record is already one of them, so two more
 * events send it. The recorder in `bench->sent` shows the events themselves, apart from batching.
 * Launching again replaces the services but keeps the phone, the settings and earlier posts, which
 * is how restarts are played.
 */
#include "analytics/Analytics.h"
#include "analytics/providers/AnalyticProviderLocalStorage.h"
#include "analytics/providers/RecordJson.h"
#include "backend/queue/Request.h"
#include "base/json/JsonCodec.h"
#include "base/text/Strings.h"
#include "core/analytics/AdSchemas.h"
#include "core/analytics/GenericEvent.h"
#include "core/analytics/InstallSchemas.h"
#include "core/analytics/PlayerSchemas.h"
#include "core/analytics/ProgressSchemas.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <limits>

namespace pw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Holds when a value of type T can be set for the level parameter. The assertion below accepts int
// alone of the four types tried, so logging a level as a 64-bit, floating or text value is stopped
// at build time.
template <class T>
concept FitsLevelValue =
    requires(GenericEvent event, T value) { event.SetDictValue(AnalyticParameterTypes::GameLevelValue, value); };
static_assert(FitsLevelValue<int> && !FitsLevelValue<std::int64_t> && !FitsLevelValue<float> &&
              !FitsLevelValue<std::string>);

struct AnalyticsPipeline : testing::Test, Tracked, ServerAccess {
    AnalyticsPipeline() {
        settings->firehoseSettings.Ensure().enabled = true;
        // The batch size that the event counts in these tests are built on; changing it shifts
        // which post holds which record.
        settings->firehoseSettings->countToSend = 3;
        phone.deployment.analyticsUrl = "https://events.test/in";
    }

    void Launch() {
        bench.emplace(phone, settings);
        Ruzevore::InitialiseServerRuzevore(*this);
        bench->analytics.Initialize();
    }

    // Calls both hooks of the application in a fixed order, with the suspend notice before the
    // pause itself.
    void SetPaused(bool paused) {
        bench->analytics.AppSuspendHasBegun(paused);
        bench->analytics.DoOnApplicationPause(paused);
    }

    static GenericEvent Generic(std::string_view name) {
        GenericEvent event;
        event.SetEventName(name);
        return event;
    }

    static void Log(int events = 1) {
        for (int event = 0; event < events; ++event) {
            Ruzevore::Analytics()->AddEvent(ProgressionSchema("item"));
        }
    }

    // Records stand in the body with nothing between them: {"a":1}{"b":2} is cut into two lines
    // and each is decoded. This works as long as no value holds "}{" or a line break. Asking for a
    // post that wasn't made throws, which fails the test.
    std::vector<std::string> NamesInPost(std::size_t index) const {
        std::vector<std::string> names;
        for (const auto& record :
             Strings::Split(Strings::Replace(posts.at(index).requestData.argsString, "}{", "}\n{"), '\n')) {
            names.push_back(JSON::JsonDecode(record)["event_info_type"].Text());
        }
        return names;
    }

    std::string AddRequest(const Request& request, const std::string&, OnError error, OnAnswer, OnAnswer, std::int64_t,
                           float) override {
        posts.push_back(request);
        // Holds the handler of the latest post; an earlier one is overwritten. The two answer
        // handlers are dropped, so a post never succeeds by itself.
        onError = std::move(error);
        return {};
    }
    std::string GetPlayerID() const override { return player; }
    bool GetIsLiveEnvironment() const override { return isLive; }

    FakePlatform phone;
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    std::optional<TestServices> bench;
    std::string player;
    bool isLive = true;
    std::vector<Request> posts;
    OnError onError;
};

TEST_F(AnalyticsPipeline, AFullBatchIsPostedAsCompactRecordsWithThePlayerFilledIn) {
    Launch();
    Log();
    EXPECT_THAT(posts, IsEmpty());
    // Set after two records were logged and before the third completes the batch. The body must
    // not hold an empty player id, so the id is filled in when the batch is posted and not when an
    // event is logged.
    player = "p1";
    Log();
    EXPECT_THAT(NamesInPost(0), ElementsAre("player_install", "progression", "progression"));
    EXPECT_EQ(posts[0].urlOverride, "https://events.test/in");
    EXPECT_THAT(posts[0].requestData.argsString,
                testing::Not(testing::AnyOf(HasSubstr(" "), HasSubstr(R"("game_player_id":"")"))));

    // An endpoint in the settings takes over from the one in the deployment at the next post,
    // without a new launch.
    settings->firehoseSettings->apiEndPoint = "https://served.test/in";
    Log(3);
    EXPECT_EQ(posts.at(1).urlOverride, "https://served.test/in");
}

// Install, progression and session records already make a full batch of three, yet the open events
// still go in the same body. The five events logged during the pause would fill another batch, and
// none is posted.
TEST_F(AnalyticsPipeline, APauseSendsOneBodyWithTheOpenEventsLast) {
    Launch();
    Ruzevore::Analytics()->AddEventWithKey(Generic("half_filled"));
    Ruzevore::Analytics()->AddEvent(RewardAdOfferedSchema());
    Log();
    SetPaused(true);
    Log(5);
    EXPECT_THAT(posts, SizeIs(1));
    EXPECT_THAT(NamesInPost(0),
                ElementsAre("player_install", "progression", "app_session", "ad_reward_offered", "half_filled"));
}

TEST_F(AnalyticsPipeline, NothingIsPostedWhenSwitchedOffAtTheStartOrNotLiveOrWithoutAnEndpoint) {
    settings->firehoseSettings->enabled = false;
    Launch();
    // Switching on after the launch has no effect, as the three events that follow are not posted.
    settings->firehoseSettings->enabled = true;
    Log(3);
    // Keeps the record that the install was reported. The second launch then adds no install
    // record, and each Log(3) below is exactly one batch.
    Ruzevore::Core()->SaveBucketData();

    Launch();
    isLive = false;
    Log(3);
    isLive = true;
    const std::string endpoint = std::exchange(phone.deployment.analyticsUrl, "");
    Log(3);
    EXPECT_THAT(posts, IsEmpty());

    phone.deployment.analyticsUrl = endpoint;
    Log(3);
    // Had the batches from the not-live and no-endpoint rounds been kept, there would be more than
    // three names here.
    EXPECT_THAT(NamesInPost(0), SizeIs(3)) << "the earlier batches were dropped";
    EXPECT_THAT(bench->sent->Named("player_install"), IsEmpty());
}

TEST_F(AnalyticsPipeline, StoredRecordsGoWithTheNextBatchOnly) {
    Launch();
    // The first record loses its NaN value but is still sent, and the empty one is left out.
    AnalyticProviderLocalStorage().SaveEvents({JsonTable{{"event_info_type", "old"}, {"bad", NAN}}, JsonTable()});
    Ruzevore::Core()->SaveBucketData();
    Launch();
    Log(6);
    // The stored record comes after the three new ones and doesn't count towards the batch size.
    EXPECT_THAT(NamesInPost(0), ElementsAre("progression", "progression", "progression", "old"));
    EXPECT_THAT(NamesInPost(1), SizeIs(3));
}

TEST_F(AnalyticsPipeline, AFailedPostIsReportedAndNotRepeated) {
    Launch();
    Log(2);
    onError({{"code", 503}});
    // An error without a code is reported as -2. Each of the two errors makes its own report, and
    // the flush that follows posts nothing again.
    onError({});
    Ruzevore::Analytics()->FlushSession();
    EXPECT_THAT(posts, SizeIs(1));
    EXPECT_THAT(phone.crashReporter.lines,
                ElementsAre(HasSubstr("statusCode: 503, vendorID: "), HasSubstr("statusCode: -2,")));
    EXPECT_THAT(phone.crashReporter.reports, testing::Each("EventErrorCallback"));
}

TEST_F(AnalyticsPipeline, TheSessionOutlastsAPauseOfTwoMinutesAndNoMore) {
    Launch();
    const std::string first = AnalyticsManager::GetGameSessionID();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-F]{32}"));
    // The limit is 120,000 ms and is itself still inside: the first resume keeps the session id.
    // One millisecond more gives the last STARTED a new id, while the ENDED before it still
    // carries the old one.
    for (const int milliseconds : {120'000, 120'001}) {
        SetPaused(true);
        phone.clock.Advance(std::chrono::milliseconds(milliseconds));
        SetPaused(false);
    }
    EXPECT_THAT(bench->sent->Texts("app_session", "app_action_context"),
                ElementsAre("ENDED", "STARTED", "ENDED", "STARTED"));
    EXPECT_THAT(bench->sent->Texts("app_session", "game_session_id"),
                ElementsAre(first, first, first, testing::Ne(first)));
}

TEST_F(AnalyticsPipeline, OpenEventsHaveFreshKeysAndTheJoinIdOfTheLastOpened) {
    Launch();
    AnalyticsAccess& analytics = *Ruzevore::Analytics();
    // A debug event isn't opened here, so it gets -1 and uses up no key: the next event gets 0.
    EXPECT_EQ(analytics.AddDebugEventWithKey(Generic("lap")), -1);
    EXPECT_EQ(analytics.AddEventWithKey(Generic("lap")), 0);
    analytics.FlushSession();
    EXPECT_EQ(analytics.AddEventWithKey(Generic("lap")), 1);
    EXPECT_EQ(analytics.AddEventWithKey(Generic("lap")), 2);
    // The flush already sent key 0, and closing key 2 a second time sends nothing, so three
    // records result. The two opened after the flush share one join id, which differs from that of
    // the flushed one.
    for (const int key : {1, 2, 2}) {
        analytics.CloseEventWithKey<GenericEvent>(key);
    }
    const auto ids = bench->sent->Texts("lap", "event_join_id");
    EXPECT_THAT(ids, ElementsAre(testing::Ne(ids.at(1)), SizeIs(36), ids.at(1)));

    analytics.AddEvent(Generic("first"));
    analytics.AddEvent(Generic("second"));
    // Both events are still open, and a lookup by type gives the one added first.
    EXPECT_EQ(bench->analytics.GetOpenEvent<GenericEvent>()->EventName(), "first");
}

TEST_F(AnalyticsPipeline, OneProvidersFailureSparesTheOthers) {
    struct Broken : BaseProvider {
        void LogEventInternal(const BaseSchema&) override { throw std::runtime_error("broken"); }
    };
    Launch();
    bench->analytics.RegisterProvider(std::make_unique<Broken>());
    // Attached after the broken provider, so it would miss the event if the exception ended the
    // round.
    const Ref<EventRecorder> last = EventRecorder::Attach();
    Log();
    EXPECT_THAT(last->records, SizeIs(1));
}

TEST_F(AnalyticsPipeline, ValuesOutOfRangeAreLeftOutOrMarked) {
    Launch();
    GenericEvent event;
    const std::size_t standard = event.GetDataDictionary().size();
    // Index 4 is the highest accepted. The values for -1 and 5 are dropped without an error, so
    // the dictionary grows by one entry.
    for (const int index : {-1, 4, 5}) {
        event.SetIntParam(index, 7);
    }
    EXPECT_THAT(event.GetDataDictionary(), SizeIs(standard + 1));
    EXPECT_EQ(event.GetDataDictionary()["generic_int_4"], Json(7));
    const auto stored = [](std::int64_t time) {
        return AdImpressionLoadedSchema({.loadTime = time}).GetDictValue(AnalyticParameterTypes::AppAdLoadTime);
    };
    EXPECT_EQ(stored(2147483647), 2147483647);
    // One above the largest 32-bit int is marked as -1 and doesn't wrap round to a negative
    // number.
    EXPECT_EQ(stored(2147483648), -1);
}

TEST_F(AnalyticsPipeline, TheSocialNetworkHearsOfTheLaunchAndOfEachResumeOnceItIsUp) {
    // The unavailable case must come first, since the phone and its count last through both
    // rounds. The 2 is made up of one activation for the launch and one for the resume.
    for (const bool isAvailable : {false, true}) {
        phone.socialNetwork.isAvailable = isAvailable;
        Launch();
        bench->world.Add<Analytics>();
        bench->world.Step();
        bench->world.Get().SendPause(true);
        bench->world.Get().SendPause(false);
        EXPECT_EQ(phone.socialNetwork.activations, isAvailable ? 2 : 0);
    }
}

TEST(RecordJson, ARecordLeavesOutWhatIsNotFinite) {
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    // Starts with a record already in place, to show that the next is appended directly behind it.
    // The NaN comes first and the infinity in the middle, the places where a dropped value could
    // leave a stray comma.
    std::string text = "{}";
    AppendRecordJson(
        text,
        JsonTable{{"nan", NOT_A_NUMBER}, {"a", 1}, {"inf", std::numeric_limits<float>::infinity()}, {"b", "x \"y\""}});
    EXPECT_EQ(text, R"({}{"a":1,"b":"x \"y\""})");
}

} // namespace pw
