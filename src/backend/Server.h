#pragma once

#include "backend/AuthDetails.h"
#include "backend/cache/ServerCache.h"
#include "backend/queue/RequestQueue.h"

namespace pw {

class Template;

/// The client of the back-end: which server it talks to and as whom, its queue of requests, and its cache.
class Server : public Tracked {
public:
    static constexpr const char* INSTALLED_ON_VERSION_KEY = "installed_on_version_key";

    enum class ServerEnviromentID { UNKNOWN, STAGING, UAT, LIVE, NUM };

    /// What the host scene supplies.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void RegisterServerObjects() = 0;
        virtual std::shared_ptr<Template> GetForceUpgradePopUp() const = 0;
        virtual std::shared_ptr<Template> GetForceABSystemPrefab() const = 0;
    };

    void Initialise(Ref<IDelegate> delegate);
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit();

    /// Returns the request's key. A cached answer reaches its callback before this returns. The cache time-out is in
    /// milliseconds; the response time-out is in seconds, and counts only above 0.
    std::string QueueRequest(Request request, std::string groupId, ErrorCallback error, AnswerCallback finished,
                             AnswerCallback cache = {}, std::int64_t cacheTimeout = 0, float responseTimeout = -1);
    void FlushQueue() { m_requestQueue.CheckQueue(); }
    void PauseQueue() { m_requestQueue.SetPaused(true); }
    void UnPauseQueue() { m_requestQueue.SetPaused(false); }

    void WriteOutCache(bool threaded) { m_serverCache.WriteOutSerializeCache(threaded); }
    void ClearCache() { m_serverCache.Clear(); }
    void NukeLocalCache() { m_serverCache.NukeLocalCache(); }
    void RemoveServerObject(const ServerObjectDocument& document) { m_serverCache.RemoveObject(document.objectID); }
    void SetCacheItemImportant(const std::string& id, bool important) {
        m_serverCache.SetCacheItemImportant(id, important);
    }

    template <class T = ServerObjectDocument>
    std::shared_ptr<T> GetObjectFromCache(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(m_serverCache.GetObject(id));
    }
    template <class T>
    std::shared_ptr<T> CreateServerObject() {
        return m_serverCache.CreateServerObject<T>();
    }
    template <class T>
    static void RegisterProjectServerObject(std::string_view objectType) {
        ServerObjectFactory::RegisterType<T>(objectType);
    }

    /// The base URL of the content server; empty when there is none.
    static const std::string& S3URL();
    /// Empty when the current environment has no server.
    const std::string& BaseURI() const;
    bool IsCurrentEnvironmentLive() const { return m_currentEnviroment == ServerEnviromentID::LIVE; }
    /// Steps down from live to UAT, and from there to staging.
    void ProcessRedirect();
    void ShowForceUpgradePopUp() const;

    std::int64_t GetServerAdjustedEpochTimeMills() const;
    /// Server time less local time, in milliseconds.
    std::int64_t GetUTCOffset() const { return m_lastServerTimeOffset; }
    void SetServerTime(std::int64_t epochMilliseconds);

    bool GetRequestsFrozen() const { return m_authDetails.freezeRequests; }
    bool IsNewVersion() const { return m_isNewVersion; }
    void TryInitialiseForceABSystem() {}
    static bool IsForceABTestMode() { return false; }

    AuthDetails& GetAuthPlayer() { return m_authDetails; }
    const AuthDetails& GetAuthPlayer() const { return m_authDetails; }
    RequestQueue& GetRequestQueue() { return m_requestQueue; }
    ServerCache& GetServerCache() { return m_serverCache; }

private:
    void LoadEnvironment();
    void SetEnvironment(ServerEnviromentID environment);
    void NewInstall();
    void RegisterServerObjects();
    void InitialiseCache();
    void SaveNewPlayerCreatedAuthDetails(const ResponseObjectHandler* answer);

    AuthDetails m_authDetails;
    ServerCache m_serverCache{*this};
    RequestQueue m_requestQueue{*this};
    Ref<IDelegate> m_delegate;
    ServerEnviromentID m_currentEnviroment = ServerEnviromentID::UNKNOWN;
    std::int64_t m_lastServerTimeOffset = 0;
    bool m_isNewVersion = false;
};

} // namespace pw
