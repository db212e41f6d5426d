#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Notifications.h"
#include "platform/services/SocialNetwork.h"
#include "platform/services/UsageReports.h"
#include "platform/services/Vibrator.h"

/// The services that only a phone has. On the desktop, what they are asked to do goes to the log.
namespace pw {

/// A computer has no vibration motor, so the game offers no vibration; what it asks for all the same is logged.
class LoggedVibrator final : public Vibrator {
public:
    bool CanVibrate() const override { return false; }
    void Pulse() override;
};

class LoggedNotifications final : public Notifications {
public:
    int Schedule(std::chrono::seconds delay, std::string_view title, std::string_view text) override;
    void Cancel(int id) override;
    void CancelAll() override;

private:
    int m_lastId = 0;
};

/// Answers a start as the real service does for a player whom no campaign brought.
class LoggedAttribution final : public Attribution {
public:
    void Initialise(std::string_view devKey, std::string_view appId, Ref<Listener> listener) override;
    void SetCustomerUserId(std::string_view id) override;
    void Start() override;
    void Stop() override;
    std::string DeviceId() const override { return {}; }
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;
    void WriteLog(std::string_view tag, std::string_view message) override;
    void Poll() override;

private:
    Ref<Listener> m_listener;
    bool m_owesAnswer = false;
};

class LoggedCrashReporter final : public CrashReporter {
public:
    void AddLine(std::string_view line) override;
    void ReportNonFatal(std::string_view name) override;
};

class LoggedUsageReports final : public UsageReports {
public:
    explicit LoggedUsageReports(std::int64_t sessionId) : m_sessionId(sessionId) {}

    void SetTrackingAllowed(bool allowed) override;
    void CheckDependencies(Callback<const std::string&> answer) override { answer({}); }
    void LogEvent(std::string_view name) override;
    std::int64_t SessionId() const override { return m_sessionId; }

private:
    std::int64_t m_sessionId;
};

class LoggedSocialNetwork final : public SocialNetwork {
public:
    void Initialise(Callback<bool> answer) override { answer(true); }
    void ActivateApp() override;
    void LogEvent(std::string_view name) override;
};

} // namespace pw
