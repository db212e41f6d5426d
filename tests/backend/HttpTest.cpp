/*
 * Checks the HTTP code at three levels: how a request assembles headers and body, which answers
 * the requester announces, and what the curl client agrees to send. The first two run in a test
 * world whose fake client records calls and is answered by index. The curl tests talk to local
 * listeners instead, and read a call's result only after WaitUntilIdle() and Poll().
 */
#include "backend/http/HTTPRequester.h"
#include "backend/http/HttpRequest.h"
#include "base/json/Json.h"
#include "desktop/network/CurlClient.h"
#include "support/TestWorld.h"
#include "support/backend/PlainListener.h"
#include "support/backend/TestBackend.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

// Keeps the body as received, so a test can tell which answer was announced. GetData() takes an
// instance as prototype, and CreateFromJSON() makes a new record rather than filling the
// prototype.
struct EchoRecord : ServerData {
    std::shared_ptr<ServerData> CreateFromJSON(std::string_view json) const override {
        auto record = std::make_shared<EchoRecord>();
        record->text = json;
        return record;
    }

    std::string text;
};

} // namespace

using testing::ElementsAre;
using testing::Field;

TEST(HttpRequest, SendsItsHeadersUnderLowerCaseNames) {
    TestWorld world;
    const auto request = std::make_shared<HTTP::Request>("PUT", "https://host/", JsonTable{{"a", 1}});
    request->AddHeader(" Accept ", " one ");
    // Names are trimmed and compared without regard to case. " Accept " with "one" is therefore
    // replaced by "two", while the next AddHeader() puts "three" beside it; GetHeader() then
    // returns the first of the pair.
    request->SetHeader("ACCEPT", "two");
    request->AddHeader("accept", "three");
    EXPECT_EQ(request->GetHeader("Accept"), "two");
    EXPECT_THAT(request->GetHeaders(), ElementsAre("accept: two", "accept: three", "content-type: application/json"));
    request->Send({});
    EXPECT_THAT(world.Phone().http.calls.at(0)->request.headers, testing::SizeIs(3));
    EXPECT_EQ(world.Phone().http.calls.at(0)->request.body, R"({"a":1})");
}

TEST(HTTPRequester, AnnouncesOnlyTheLatestPost) {
    TestWorld world;
    Tracked listener;
    std::vector<std::string> heard;
    HTTPRequester::HTTPResponseReceived.Add(&listener, [&](const HTTPRequester::Record& record) {
        heard.push_back(dynamic_cast<EchoRecord&>(*record).text);
    });
    HTTPRequester::HTTPErrorReceived.Add(&listener, [&](const std::string& error) { heard.push_back(error); });

    const auto prototype = std::make_shared<EchoRecord>();
    // Both requests are under way when the answers come. The first is answered with 200 as well,
    // but the second request has taken its place, so "old" must not be heard.
    HTTPRequester::GetData("https://host/old", prototype);
    HTTPRequester::GetData("https://host/new", prototype);
    world.Phone().http.Answer(0, 200, "old");
    world.Phone().http.Answer(1, 200, "new");
    world.Step(3);
    HTTPRequester::GetData("https://host/lost", prototype);
    // Status 0 stands for a call that got no HTTP answer at all, and it reaches the listener as an
    // error text instead of a record.
    world.Phone().http.Answer(2, 0);
    world.Step(3);
    EXPECT_THAT(heard, ElementsAre("new", "No connection"));
}

TEST(CurlClient, SpeaksOnlyHttpAndCanAbort) {
    TestBackend backend;
    backend.Misbehave("events", TestBackend::Trouble::STALLS);
    const Deployment deployment = backend.GetDeployment();
    // The stall limit is far longer than the one-minute wait below, so it cannot be what ends the
    // stalled call: that has to be Abort().
    CurlClient client({.caFile = deployment.caFile, .stallTimeout = std::chrono::minutes(5)});
    // The address names the certificate file the client itself is given, so the failure comes from
    // the scheme and not from a missing file.
    const auto local = client.Send({.url = "file://" + deployment.caFile});
    const auto stalled = client.Send({.url = deployment.analyticsUrl});
    client.Abort(*stalled);
    client.WaitUntilIdle(std::chrono::minutes(1));
    client.Poll();
    for (const auto& call : {local, stalled}) {
        EXPECT_TRUE(call->isDone);
        EXPECT_EQ(call->status, 0);
        EXPECT_EQ(call->body, "");
        EXPECT_NE(call->error, "");
    }
}

/// What the game sends, the signed payload above all, must never go out in the clear, wherever a server points it.
TEST(CurlClient, FollowsARedirectOnlyToHttps) {
    TestBackend backend;
    // Counts connections as well as bytes: a refused redirect must not even open a connection to
    // the plain address.
    const PlainListener plain;
    const Deployment deployment = backend.GetDeployment();
    CurlClient client({.caFile = deployment.caFile, .stallTimeout = std::chrono::seconds(2)});
    const auto send = [&](const char* method, int status, const std::string& location) {
        backend.RedirectTo("events", status, location);
        const auto call = client.Send({.url = deployment.analyticsUrl, .method = method, .body = "player-1 signed"});
        client.WaitUntilIdle(std::chrono::minutes(1));
        client.Poll();
        return call;
    };
    for (const int status : {301, 302, 303, 307, 308}) {
        for (const char* method : {"GET", "POST", "PUT"}) {
            const auto call = send(method, status, plain.Url() + "events?moved");
            EXPECT_TRUE(call->isDone);
            // A refused redirect ends as a failed call with status 0 and curl's own error text.
            // The 30x status is not handed on as if it were the answer.
            EXPECT_EQ(std::pair(call->status, call->error), std::pair(0, std::string("Unsupported protocol")))
                << method << " sent on by " << status;
        }
    }
    EXPECT_EQ(plain.Connections(), 0);
    EXPECT_EQ(plain.Received(), "");

    const auto followed = send("PUT", 308, deployment.analyticsUrl + "?moved");
    EXPECT_EQ(followed->status, 200);
    // Five statuses times three methods make 15 refused calls, each of which reached the backend
    // once. The followed one reaches it twice, before and after the redirect, which gives 17.
    EXPECT_THAT(backend.Calls("events"),
                testing::AllOf(testing::SizeIs(17),
                               testing::Contains(testing::AllOf(Field(&TestBackend::Call::method, "PUT"),
                                                                Field(&TestBackend::Call::body, "player-1 signed")))));
}

} // namespace pw
