#pragma once

#include "platform/Deployment.h"
#include "support/backend/EconomyLedger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pw {

/// The back-end, as a real HTTPS server on a loopback port. It shares no code with the client: it creates players,
/// checks every payload and signature, serves what it is given, and records what it gets. JSON goes in and out as text.
class TestBackend {
public:
    struct Call {
        /// "live", "test", or "events" for the analytics endpoint.
        std::string environment;
        std::string method;
        /// Below the base URL, as it was sent.
        std::string path;
        /// Compact, in the order in which the keys came.
        std::string payload;
        std::string args;
        std::string body;
    };

    enum class Trouble { CLOSES, STALLS, DRIPS, NEVER_ENDS, CUTS_SHORT, SENDS_100_MB };

    static constexpr int ALWAYS = 1'000'000;

    TestBackend();
    /// Fails the test for each request that had to be refused.
    ~TestBackend();

    /// URLs that lead here, and the authority to trust.
    Deployment GetDeployment() const;

    /// Each new document is stamped later than the last.
    void SetSettings(const std::string& json);
    /// Answers a path with these hits, given as a list of documents, and these helpers.
    void SetDocuments(const std::string& path, const std::string& hits, const std::string& helpers = "[]");
    /// Serves a file below the content URL, as the content server does; an empty type guesses from the extension.
    void SetFile(const std::string& path, const std::string& bytes, const std::string& contentType = "");
    /// Sent with every answer from now on.
    void SetExtraData(const std::string& json);
    void SetTime(std::int64_t epochMilliseconds);
    void SetNextPlayerId(const std::string& id);

    /// The next calls to a path get this in place of their answer.
    void AnswerWith(const std::string& path, int status, const std::string& body = "", int times = 1);
    /// The next calls to a path are sent on to this URL with a redirect of this status.
    void RedirectTo(const std::string& path, int status, const std::string& location, int times = 1);
    void Misbehave(const std::string& path, Trouble trouble, int times = 1);
    /// A body that holds this JSON as the back-end's envelope does.
    static std::string Wrap(const std::string& inner);

    /// Those to one path, or all.
    std::vector<Call> Calls(const std::string& path = "") const;
    std::string SigningKey(const std::string& playerId) const;
    EconomyLedger Ledger(const std::string& playerId) const;
    std::vector<std::string> TakeRefusals();

private:
    struct Site;

    std::unique_ptr<Site> m_site;
};

} // namespace pw
