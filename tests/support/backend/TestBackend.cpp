/*
 * Runs the back-end as an HTTPS server on its own thread and lets a test steer and inspect it. API
 * requests pass through Handle to Serve, which has BackendRules check the payload, records the
 * call, and then sends a planned bad answer or the regular one; content files take the shorter way
 * through ServeFile. An exception in Serve becomes a 401 and a refusal, and refusals that nobody
 * takes fail the test at destruction. Handlers and setters meet in Site under one mutex.
 */
#include "support/backend/TestBackend.h"

#include "support/TempFolder.h"
#include "support/backend/BackendRules.h"
#include "support/backend/TestCertificate.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace pw {
namespace {

using Document = BackendRules::Document;
using Trouble = TestBackend::Trouble;

constexpr const char* JSON_TYPE = "application/json";

// A planned answer for one path. It is active while times is above zero, and a trouble, if set,
// takes the place of status, body and location.
struct Mischief {
    int times = 0;
    std::optional<Trouble> trouble;
    int status = 0;
    std::string body;
    std::string location;
};

// A GET carries its payload in the query, so its values are all strings; the other methods carry
// JSON in the body.
Document PayloadOf(const httplib::Request& request) {
    if (request.method == "GET") {
        Document payload;
        for (const auto& [key, value] : request.params) {
            payload[key] = value;
        }
        return payload;
    }
    const Document payload = Document::parse(request.body);
    // Both lookups fall back to empty text, so a request that creates a player passes with no id
    // in either place.
    if (request.get_header_value("Content-Type") != JSON_TYPE || request.params.size() > 1 ||
        request.get_param_value("auth_player_id") != payload.value("auth_player_id", "")) {
        throw std::runtime_error("expected a JSON body, and only the player's id in the query");
    }
    return payload;
}

/// Each call writes the next piece of a bad answer; false drops the connection.
bool WriteBadly(Trouble trouble, std::size_t offset, httplib::DataSink& sink) {
    static const std::string s_block(1 << 16, ' ');
    // Short, so that control returns to the server often even while an answer is stalling.
    const auto nap = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
    switch (trouble) {
    case Trouble::CLOSES: return false;
    case Trouble::STALLS: nap(); return true;
    // At about ten bytes a second, the announced 100,000 bytes would take well over two hours.
    case Trouble::DRIPS: nap(); return sink.write(" ", 1);
    // The first call writes 12 bytes. The second comes with offset 12 and gives up, far short of
    // the announced length.
    case Trouble::CUTS_SHORT: return offset == 0 && sink.write("{\"response\":", 12);
    case Trouble::NEVER_ENDS:
    case Trouble::SENDS_100_MB: return sink.write(s_block.data(), s_block.size());
    }
    return false;
}

void Perform(const Mischief& mischief, httplib::Response& response) {
    if (!mischief.trouble) {
        response.status = mischief.status;
        response.set_content(mischief.body, JSON_TYPE);
        if (!mischief.location.empty()) {
            response.set_header("Location", mischief.location);
        }
        return;
    }
    const Trouble trouble = *mischief.trouble;
    // A chunked answer announces no length, so the client cannot tell beforehand that it is too
    // long. The other troubles do announce one: 100 << 20 is 104,857,600 bytes, or 1,600 blocks of
    // 65,536.
    if (trouble == Trouble::NEVER_ENDS) {
        response.set_chunked_content_provider(
            JSON_TYPE, [=](std::size_t offset, httplib::DataSink& sink) { return WriteBadly(trouble, offset, sink); });
    } else {
        response.set_content_provider(trouble == Trouble::SENDS_100_MB ? 100 << 20 : 100'000, JSON_TYPE,
                                      [=](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          return WriteBadly(trouble, offset, sink);
                                      });
    }
}

} // namespace

struct TestBackend::Site {
    // Relies on the order of the members: the folder and the certificate have to exist before the
    // server and the file that use them.
    Site() : server(certificate.Certificate(), certificate.Key()), caFile(folder.Write("ca.pem", certificate.ToPem())) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        // Splits "/live/users/player-1" into "live" and "users/player-1", and "/events" into
        // "events" and nothing.
        const std::string route = "/(live|test|events)/?(.*)";
        server.Get(route, handle).Post(route, handle).Put(route, handle);
        server.Get("/content/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ServeFile(request, response);
        });
        // One request per connection, so that an idle client does not occupy a server thread.
        server.set_keep_alive_max_count(1);
        server.set_tcp_nodelay(true);
        // Binding before the thread starts gives the origin its port, which the signed URLs are
        // compared with.
        origin = "https://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        // Stopping works on a running server, so a Site that ended sooner could wait for its
        // listener forever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Site() {
        server.stop();
        listener.join();
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        try {
            Serve(request, response);
        } catch (const std::exception& fault) {
            // Malformed JSON and missing keys end here as well, since the parser's exceptions are
            // standard ones.
            refusals.push_back(request.path + ": " + fault.what());
            response.status = 401;
            response.set_content(Document{{"message", fault.what()}, {"status", 401}}.dump(), JSON_TYPE);
        }
    }

    void ServeFile(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        const std::string path = request.matches[1];
        calls.push_back({"content", request.method, path, "", "", ""});
        // Plans are found by path alone, so live, test and content requests for the same path use
        // up one count. Looking up a path without a plan leaves an inactive entry.
        if (Mischief& planned = mischief[path]; planned.times > 0) {
            --planned.times;
            Perform(planned, response);
        } else if (const auto file = files.find(path); file != files.end()) {
            response.set_content(file->second.bytes, file->second.type);
        } else {
            response.status = 404;
        }
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::string environment = request.matches[1];
        const std::string target = request.target.substr(0, request.target.find('?'));
        const bool isEvents = environment == "events";
        // Skips the slashes around the environment: for "/live/users" that is 4 + 2 characters,
        // leaving "users". The target is still encoded, as the client signed it.
        const std::string path = isEvents ? environment : target.substr(environment.size() + 2);
        const Document payload = isEvents ? Document() : PayloadOf(request);
        const Document args = isEvents ? Document() : rules.Authenticate(payload, origin + target, path == "users");
        // Comes after the check, so refused requests are missing from the calls. Events are
        // neither parsed nor checked; their payload and arguments are recorded as "null", and the
        // body holds what was sent.
        calls.push_back({environment, request.method, path, payload.dump(), args.dump(), request.body});

        if (Mischief& planned = mischief[path]; planned.times > 0) {
            --planned.times;
            Perform(planned, response);
        } else if (!isEvents) {
            // The rules get the decoded path from the route, whereas plans and recorded calls use
            // the path as sent.
            response.set_content(Wrap(rules.Answer(request.method, request.matches[2], payload, args).dump()),
                                 JSON_TYPE);
        }
    }

    TempFolder folder;
    TestCertificate certificate;
    httplib::SSLServer server;
    std::string caFile;
    std::string origin;
    std::thread listener;

    std::mutex mutex;
    BackendRules rules;
    std::map<std::string, Mischief> mischief;
    struct File {
        std::string bytes;
        std::string type;
    };
    std::map<std::string, File> files;
    std::vector<Call> calls;
    std::vector<std::string> refusals;
};

TestBackend::TestBackend() : m_site(std::make_unique<Site>()) {}

TestBackend::~TestBackend() {
    for (const std::string& refusal : TakeRefusals()) {
        ADD_FAILURE() << "the back-end refused " << refusal;
    }
}

Deployment TestBackend::GetDeployment() const {
    // Needs no lock, because the origin and the certificate file do not change after construction.
    const std::string& origin = m_site->origin;
    return {.liveUrl = origin + "/live/",
            .testUrl = origin + "/test/",
            .contentUrl = origin + "/content/",
            .analyticsUrl = origin + "/events",
            .caFile = m_site->caFile};
}

void TestBackend::SetSettings(const std::string& json) {
    const std::scoped_lock lock(m_site->mutex);
    Document settings{{"gameID", "dunmarsh"}, {"updated_on", ++m_site->rules.lastStamp}};
    // The given fields win over the two defaults, so a test can choose its own stamp.
    settings.update(Document::parse(json));
    m_site->rules.resourcesByPath["games-settings"]["settings"] = settings;
}

void TestBackend::SetDocuments(const std::string& path, const std::string& hits, const std::string& helpers) {
    // All three are there from the start, so a path with no hits answers with empty containers and
    // not with nulls. The documents keep the stamps they came with.
    Document resources{
        {"hits", Document::object()}, {"order", Document::array()}, {"helper_objects", Document::object()}};
    for (const Document& hit : Document::parse(hits)) {
        resources["hits"][hit.at("object_id").get<std::string>()] = hit;
        resources["order"].push_back(hit.at("object_id"));
    }
    for (const Document& helper : Document::parse(helpers)) {
        resources["helper_objects"][helper.at("object_id").get<std::string>()] = helper;
    }
    const std::scoped_lock lock(m_site->mutex);
    m_site->rules.resourcesByPath[path] = resources;
}

void TestBackend::SetFile(const std::string& path, const std::string& bytes, const std::string& contentType) {
    static const std::map<std::string, std::string> TYPES{
        {"html", "text/html"}, {"png", "image/png"}, {"jpg", "image/jpeg"}, {"mp4", "video/mp4"}};
    std::string type = contentType;
    // "a/logo.png" gives "png". Without a dot, npos + 1 wraps to 0 and the whole path is looked
    // up. A type that the caller names is kept.
    if (const auto known = TYPES.find(path.substr(path.rfind('.') + 1)); type.empty() && known != TYPES.end()) {
        type = known->second;
    }
    const std::scoped_lock lock(m_site->mutex);
    m_site->files[path] = {bytes, type.empty() ? "application/octet-stream" : type};
}

void TestBackend::SetExtraData(const std::string& json) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->rules.extraData = Document::parse(json);
}

void TestBackend::SetTime(std::int64_t epochMilliseconds) {
    const std::scoped_lock lock(m_site->mutex);
    // The clock stands still: each answer carries this same time until the next call, and none
    // before the first.
    m_site->rules.time = epochMilliseconds;
}

void TestBackend::SetNextPlayerId(const std::string& id) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->rules.nextPlayerId = id;
}

void TestBackend::AnswerWith(const std::string& path, int status, const std::string& body, int times) {
    const std::scoped_lock lock(m_site->mutex);
    // Replaces what is left of an earlier plan for the path; zero times cancels it.
    m_site->mischief[path] = {.times = times, .status = status, .body = body};
}

void TestBackend::RedirectTo(const std::string& path, int status, const std::string& location, int times) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->mischief[path] = {.times = times, .status = status, .location = location};
}

void TestBackend::Misbehave(const std::string& path, Trouble trouble, int times) {
    const std::scoped_lock lock(m_site->mutex);
    m_site->mischief[path] = {.times = times, .trouble = trouble};
}

// The inner JSON goes in as a string and is escaped, so a client has to parse twice.
std::string TestBackend::Wrap(const std::string& inner) {
    return Document{{"response", inner}}.dump();
}

std::vector<TestBackend::Call> TestBackend::Calls(const std::string& path) const {
    const std::scoped_lock lock(m_site->mutex);
    std::vector<Call> calls = m_site->calls;
    std::erase_if(calls, [&](const Call& call) { return !path.empty() && call.path != path; });
    return calls;
}

std::string TestBackend::SigningKey(const std::string& playerId) const {
    const std::scoped_lock lock(m_site->mutex);
    return m_site->rules.keys.at(playerId);
}

EconomyLedger TestBackend::Ledger(const std::string& playerId) const {
    const std::scoped_lock lock(m_site->mutex);
    // An unknown player yields an empty ledger here, while SigningKey throws for one.
    return m_site->rules.ledgers[playerId];
}

std::vector<std::string> TestBackend::TakeRefusals() {
    const std::scoped_lock lock(m_site->mutex);
    // Empties the list as it hands it over, so a test that expects refusals takes them before the
    // destructor looks.
    return std::exchange(m_site->refusals, {});
}

} // namespace pw
