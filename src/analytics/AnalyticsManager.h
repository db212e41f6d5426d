#pragma once

#include "analytics/providers/BaseProvider.h"
#include "core/facade/AnalyticsAccess.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pw {

/// The one path of every analytics event. It keeps the session and the open events, and hands each event that is sent
/// to every provider.
class AnalyticsManager : public Tracked, public AnalyticsAccess {
public:
    static const std::string& GetGameSessionID();

    /// The settings as they are now decide, for the whole run, whether events go anywhere.
    void Initialize();
    void RegisterProvider(std::unique_ptr<BaseProvider> provider) { m_providersList.push_back(std::move(provider)); }
    void LogEvent(const BaseSchema& schema);
    /// Sends the open events as they stand, and then whatever the providers hold.
    void FlushSession() override;

    void AppSuspendHasBegun(bool suspend);
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit() { FlushSession(); }

    /// None when there is no such event.
    template <class T>
    std::shared_ptr<T> GetOpenEvent() const {
        return std::dynamic_pointer_cast<T>(GetOpenEvent(typeid(T)));
    }

    template <class T>
    std::shared_ptr<T> GetOpenEventWithKey(int key) const {
        return std::dynamic_pointer_cast<T>(GetOpenEvent(key));
    }

private:
    void AddInstantEvent(const BaseSchema& event) override { LogEvent(event); }
    void AddOpenEvent(const OpenEvent& event) override;
    void AddOpenDebugEvent(const OpenEvent& event) override;
    int AddOpenEventWithKey(const OpenEvent& event) override;
    int AddOpenDebugEventWithKey(const OpenEvent& event) override;
    OpenEvent GetOpenEvent(Slot slot) const override;
    void JoinOpenEvent(Slot slot, const OpenEvent& event) override { m_openSchemas[slot] = event; }
    void CloseOpenEvent(Slot slot) override;

    void TryGenerateNewSessionID(bool fromPauseEvent);
    void SendInstallEventOnce();
    /// One provider's failure does not keep the others from their turn.
    void TellProviders(const std::function<void(BaseProvider&)>& tell);

    std::vector<std::unique_ptr<BaseProvider>> m_providersList;
    /// Those held by class sort ahead of those held by key.
    std::map<Slot, OpenEvent> m_openSchemas;
    int m_openSchemaKeyIndex = 0;
    std::int64_t m_sessionStartTime = 0; // epoch milliseconds
    std::int64_t m_sessionEndTime = 0;
};

} // namespace pw
