/*
 * Drives the request queue through launches against a misbehaving backend and checks what callers
 * hear, how often the server is called and what stays queued. Ask() queues a request whose
 * callbacks add lines to a shared list, Run() lets time and network go on, and TakeHeard() returns
 * the lines and empties the list. Some failures are retried out of the caller's sight, some end as
 * an error, and some stop the queue until the next launch. Tests that need to control the moment
 * of an answer swap in a fake client.
 */
#include "backend/BackendFixture.h"
#include "backend/queue/StatusCodes.h"
#include "base/EnumNames.h"

namespace pw {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

struct Queue : BackendFixture {
    // Each test starts signed in, with one parcel on the server. Signing in comes first so that
    // the calls and lines a test counts are its own.
    Queue() {
        backend.SetDocuments("parcels",
                             R"([{"object_id": "a", "object_type": "parcel", "updated_on": 5, "label": "one"}])");
        LaunchAndSignIn();
    }
};

TEST_F(Queue, IdenticalRequestsShareOneCall) {
    // Equal requests get the same key and join one queue entry, yet each caller is told. With the
    // third, different request this makes three lines from two calls.
    EXPECT_EQ(Ask(Parcels()), Ask(Parcels()));
    Request other = Parcels();
    other.requestData.args.Set("text", "a+b &é");
    Ask(other);
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one", "finished one", "finished one"));
    ASSERT_THAT(backend.Calls("parcels"), SizeIs(2));
    EXPECT_THAT(backend.Calls("parcels"),
                testing::Contains(testing::Field(&TestBackend::Call::args, R"({"text":"a+b &é"})")));
    EXPECT_THAT(Client().GetRequestQueue().Items(), IsEmpty());
}

TEST_F(Queue, ACachedAnswerIsFreshFromAgeZeroUpToItsTimeOut) {
    const std::string key = Ask(Parcels());
    Run();
    const std::int64_t madeAt = StoredAnswer(key)->GetCreationTime();
    // A stored answer is fresh while 0 <= age < timeOut, both in milliseconds: 999 of 1000
    // finishes the request at once, 1000 of 1000 does not. A stale one is still shown as "cache"
    // in the meantime. Negative ages occur when the clock is set back, and count as stale.
    for (const auto& [age, timeOut, heard] : {std::tuple{0, 0, "cache one"},
                                              {0, 1, "finished one"},
                                              {999, 1000, "finished one"},
                                              {1000, 1000, "cache one"},
                                              {-1, 0, "cache one"},
                                              {-1, 1000, "cache one"}}) {
        TakeHeard();
        // The age is measured from the stored answer's own time, because Run() has moved the clock
        // on since the request was made.
        phone.clock.Set(madeAt + age);
        Ask(Parcels(), timeOut);
        EXPECT_THAT(TakeHeard(), ElementsAre(heard)) << age << " of " << timeOut;
    }
}

TEST_F(Queue, WaitsForANetworkAndRetriesWithoutLimit) {
    phone.reachability.isReachable = false;
    Ask(Parcels());
    Run(5);
    EXPECT_THAT(backend.Calls("parcels"), IsEmpty());

    // Five calls are cut off and the sixth is answered, which gives the six calls below. The
    // payload must be the same in the first and the last.
    backend.Misbehave("parcels", TestBackend::Trouble::CLOSES, 5);
    phone.reachability.isReachable = true;
    Run(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one"));
    const auto calls = backend.Calls("parcels");
    ASSERT_THAT(calls, SizeIs(6));
    EXPECT_EQ(calls.front().payload, calls.back().payload);
}

TEST_F(Queue, ProcessingPausesForThirtySeconds) {
    backend.AnswerWith("parcels", StatusCodes::PROCESSING);
    Ask(Parcels());
    // At 29 seconds the pause must still hold; three more seconds take it past 30, and the retry
    // succeeds.
    Run(29);
    EXPECT_THAT(backend.Calls("parcels"), SizeIs(1));
    Run(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one"));
}

TEST_F(Queue, ARedirectStepsTheEnvironmentDownAndSignsAgain) {
    // Three redirects in a row bring the stored environment number from 3 to 1, not to 0, so one
    // of them leaves it unchanged. The fourth call goes to "test" and is answered.
    backend.AnswerWith("parcels", StatusCodes::LIVE_REDIRECT_ERROR, "", 3);
    EXPECT_EQ(phone.preferences.GetInt("currentServerEnviroment"), 3);
    Ask(Parcels());
    Run(4);
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one"));
    EXPECT_EQ(backend.Calls("parcels").at(0).environment, "live");
    EXPECT_EQ(backend.Calls("parcels").at(3).environment, "test");
    EXPECT_EQ(phone.preferences.GetInt("currentServerEnviroment"), 1);
}

TEST_F(Queue, SomeStatusesPauseItForTheRestOfTheRun) {
    for (const int status : {423, 426, 428, 503}) {
        const std::size_t before = backend.Calls("parcels").size();
        backend.AnswerWith("parcels", status);
        Ask(Parcels());
        Run();
        Ask({.endpoint = "other"});
        // Forty seconds outlast the 30-second processing pause, so a queue still silent by then is
        // stopped for the run. Only the relaunch at the end of the round lets the next status be
        // tried.
        Run(40);
        EXPECT_THAT(TakeHeard(), IsEmpty()) << status;
        EXPECT_THAT(backend.Calls("parcels"), SizeIs(before + 1)) << status;
        EXPECT_EQ(World::Find("ForceUpgradePopup") != nullptr, status == 426) << status;
        LaunchAndSignIn();
    }
    EXPECT_THAT(backend.Calls("other"), IsEmpty());
}

TEST_F(Queue, EveryKindOfBadAnswerEndsAsAnError) {
    const auto wrap = &TestBackend::Wrap;
    // Each entry gives HTTP status, body and the start of the line heard. A status inside the body
    // overrides the HTTP one, as with 200 carrying 403, and a missing code becomes -1. Resources
    // without a status are still an error. The run of 100,000 brackets checks that deep nesting is
    // refused without exhausting the stack.
    const std::tuple<int, std::string, const char*> cases[] = {
        {200, "", "error 200 OK"},
        {200, "\xff\xfe garbage", "error 200 OK"},
        {200, std::string(100'000, '['), "error 200 OK"},
        {500, "<html>", "error 500 HTTP 500"},
        {200, R"({"message": "No", "status": 403})", "error 403 No"},
        {200, R"({"response": 7})", "error 200 OK"},
        {200, wrap(R"({"resources": {}})"), "error 200 OK"},
        {200, wrap(R"({"status": {"code": 409, "message": "Clash"}})"), "error 409 Clash"},
        {200, wrap(R"({"status": {"code": 0, "message": "Nil"}, "resources": {}})"), "error 0 Nil"},
        {200, wrap(R"({"status": {"message": "Vague"}, "resources": {}})"), "error -1 Vague with resources"},
        {200, wrap(R"({"status": {"code": 202, "message": "Later"}, "resources": {}, "time": 1e30})"),
         "error 202 Later with resources"},
    };
    for (const auto& [status, body, heard] : cases) {
        backend.AnswerWith("parcels", status, body);
        Ask(Parcels());
        Run();
        EXPECT_THAT(TakeHeard(), ElementsAre(testing::StartsWith(heard))) << body.substr(0, 80);
        EXPECT_THAT(Client().GetRequestQueue().Items(), IsEmpty());
    }
    // The last case carried a time of 1e30, which no 64-bit millisecond count can hold. It must
    // leave the clock offset untouched.
    EXPECT_EQ(Client().GetUTCOffset(), 0);
}

TEST_F(Queue, AMalformedDocumentFailsTheAnswerAndLeavesTheCacheAlone) {
    Ask(Parcels());
    Run();
    // The first parcel is valid and newer than the stored one, the second has a null among its
    // needs. Since the answer fails as a whole, "a" must keep the label "one", so nothing may be
    // stored before everything has been read.
    backend.SetDocuments("parcels", R"([{"object_id": "a", "object_type": "parcel", "updated_on": 6, "label": "two"},
                                        {"object_id": "b", "object_type": "parcel", "needs": [null]}])");
    Ask(Parcels());
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one", "cache one", HasSubstr("error 200 needs")));
    EXPECT_EQ(Client().GetObjectFromCache<Parcel>("a")->label, "one");
}

TEST_F(Queue, AThrowingCallbackDoesNotKeepTheOthersWaiting) {
    // The throwing callback is queued ahead of the ordinary one. Its exception has to be caught
    // and logged for the second caller to be reached.
    Client().QueueRequest(Parcels(), "", {}, [](const ResponseObjectHandler*) { throw std::runtime_error("oops"); });
    Ask(Parcels());
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one"));
    EXPECT_THAT(run->world.TakeErrors(), ElementsAre(HasSubstr("oops")));
}

TEST_F(Queue, FramesGoOnWhileAServerStallsAndTheCallersTimeOutFires) {
    backend.Misbehave("parcels", TestBackend::Trouble::STALLS);
    // The last argument is the caller's own limit in seconds. It ends the request with -100
    // although the server has neither answered nor closed the connection.
    Ask(Parcels(), 0, 2);
    run->world.StepSeconds(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("error -100 Max specified timeout reached"));
}

struct QueueOnAFakeClient : Queue {
    // The base constructor has already launched with the other client, so the game is launched
    // again for the fake one to be taken up.
    QueueOnAFakeClient() {
        phone.UseHttpClient(phone.http);
        Launch();
    }

    // Returns positions rather than calls because Answer() takes an index. The pattern runs from
    // the environment to the question mark, so a longer path that merely begins with the endpoint
    // does not match.
    std::vector<std::size_t> CallsTo(std::string_view endpoint) const {
        std::vector<std::size_t> found;
        for (std::size_t index = 0; index < phone.http.calls.size(); ++index) {
            if (phone.http.calls[index]->request.url.find(fmt::format("/live/{}?", endpoint)) != std::string::npos) {
                found.push_back(index);
            }
        }
        return found;
    }
};

TEST_F(QueueOnAFakeClient, AThrowInASendEndsThatRequestAloneAndTheTickerGoesOn) {
    // Makes the client throw while sending. The throw must cost only this request: the parcels
    // queued behind it still go out, and a later request shows that the queue is still being
    // worked.
    phone.http.refuses = [](const HttpCall::Request& call) { return call.url.find("/broken?") != std::string::npos; };
    Ask({.endpoint = "broken"});
    Ask(Parcels());
    Run(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("error -1 out of handles"));
    EXPECT_THAT(run->world.TakeErrors(), ElementsAre(HasSubstr("\"broken\": out of handles")));
    EXPECT_THAT(CallsTo("parcels"), SizeIs(1));

    Ask({.endpoint = "later"});
    Run(1);
    EXPECT_THAT(CallsTo("later"), SizeIs(1));
    EXPECT_THAT(run->world.TakeErrors(), IsEmpty());
}

TEST_F(QueueOnAFakeClient, ARequestThatTimedOutHearsNothingOfItsLateAnswer) {
    // For a request still waiting, these would mean success, a retry and a stopped queue. After
    // the time-out none of them may have an effect.
    const std::pair<int, std::string> lateAnswers[] = {
        {200,
         TestBackend::Wrap(R"({"status": {"code": 200, "message": "OK"}, "resources": {"hits": {}, "order": []}})")},
        {0, ""},
        {503, ""},
    };
    for (const auto& [status, body] : lateAnswers) {
        Ask(Parcels(), 0, 2);
        Run(3);
        EXPECT_THAT(TakeHeard(), ElementsAre("error -100 Max specified timeout reached"));
        const std::vector<std::size_t> sent = CallsTo("parcels");
        // Earlier rounds have left calls to the same endpoint, so the last index is this round's.
        // An unchanged list afterwards shows that the late answer caused no retry.
        phone.http.Answer(sent.back(), status, body);
        Run(3);
        EXPECT_THAT(TakeHeard(), IsEmpty()) << status;
        EXPECT_EQ(CallsTo("parcels"), sent) << status;
    }
}

TEST_F(Queue, TakesTheServersTime) {
    backend.SetTime(FakePlatform::START_TIME + 3'600'000);
    Ask(Parcels());
    Run();
    // The server is one hour ahead, 3,600,000 ms. The two-second tolerance covers the time that
    // passes during the exchange.
    EXPECT_NEAR(Client().GetServerAdjustedEpochTimeMills(), FakePlatform::START_TIME + 3'600'000, 2000);
    // Read before the next request, since that request's answer may set the offset again, while
    // its payload carries the present value.
    const std::int64_t offset = Client().GetUTCOffset();
    Ask({.method = "POST", .endpoint = "notes"});
    Run();
    EXPECT_THAT(backend.Calls("notes").at(0).payload, HasSubstr(fmt::format("\"utc_offset\":{},", offset)));
}

TEST_F(Queue, WhileFrozenOnlyTheCacheAnswers) {
    Ask(Parcels());
    Run();
    TakeHeard();
    // The field being there is what freezes the requests, even with the value false; only an
    // answer without it lifts the freeze.
    backend.SetExtraData(R"({"freeze_requests": false})");
    Ask({.endpoint = "users", .uriObject = "player-1"});
    Run();
    Ask(Parcels());
    Ask({.endpoint = "other"});
    Run();
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one"));
    EXPECT_THAT(backend.Calls("parcels"), SizeIs(1));
    EXPECT_THAT(backend.Calls("other"), IsEmpty());

    backend.SetExtraData("{}");
    // While frozen, an ordinary request would not be sent, so the one that can lift the freeze has
    // to be marked to pass.
    Ask({.endpoint = "users", .uriObject = "player-1", .ignoreFrozenRequestsFlag = true});
    Run();
    EXPECT_FALSE(Client().GetRequestsFrozen());
}

TEST_F(Queue, AnOverrideRequestSendsOnlyItsBodyAndIsNeverRetried) {
    Request post{.method = "POST", .urlOverride = phone.deployment.analyticsUrl};
    // With an override address the body is this string as it stands, with no signed payload around
    // it, so it need not even be a single JSON value.
    post.requestData.argsString = "{}{}";
    // For an ordinary request 503 stops the queue. Here the caller hears the error and the second
    // attempt goes straight out, which makes two calls for two attempts.
    backend.AnswerWith("events", 503);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Ask(post);
        Run();
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("error 503 ", "finished with no answer"));
    EXPECT_THAT(backend.Calls("events"),
                testing::AllOf(SizeIs(2), testing::Each(testing::Field(&TestBackend::Call::body, "{}{}"))));
}

TEST_F(Queue, WithNoBaseUrlNothingIsSent) {
    phone.deployment.liveUrl.clear();
    phone.UseHttpClient(phone.http);
    Launch();
    Ask(Parcels());
    // The request neither fails nor goes out; it just stays unanswered, however long the game
    // runs.
    run->world.StepSeconds(10);
    EXPECT_THAT(phone.http.calls, IsEmpty());
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

struct BadServer : Queue, testing::WithParamInterface<TestBackend::Trouble> {};

TEST_P(BadServer, CostsOneRetryAndNothingThatIsSaved) {
    // Taken after signing in, so the comparison covers the player's id and key. No kind of bad
    // answer may change either store.
    const auto stores = std::pair(phone.preferences.All(), phone.protectedStore.All());
    backend.Misbehave("parcels", GetParam());
    Ask(Parcels());
    Run(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("finished one"));
    EXPECT_THAT(backend.Calls("parcels"), SizeIs(2));
    EXPECT_EQ(std::pair(phone.preferences.All(), phone.protectedStore.All()), stores);
}

// The prefix is left empty, and the name generator labels each case with its kind of trouble.
INSTANTIATE_TEST_SUITE_P(, BadServer,
                         testing::Values(TestBackend::Trouble::CLOSES, TestBackend::Trouble::STALLS,
                                         TestBackend::Trouble::DRIPS, TestBackend::Trouble::NEVER_ENDS,
                                         TestBackend::Trouble::CUTS_SHORT, TestBackend::Trouble::SENDS_100_MB),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_F(Queue, AServerWithTheWrongCertificateHearsNothing) {
    const TestBackend impostor;
    // Changed after the launch, yet it has to take effect: if the game still used the former
    // address, the right backend would answer and a line would be heard.
    phone.deployment.liveUrl = impostor.GetDeployment().liveUrl;
    Ask(Parcels());
    Run();
    EXPECT_THAT(impostor.Calls(), IsEmpty());
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // A failed certificate check counts like a lost connection: the request stays queued and is
    // tried again, and the caller is told nothing.
    EXPECT_GT(Client().GetRequestQueue().Items().at(0)->numRetries, 0);
}

} // namespace pw
