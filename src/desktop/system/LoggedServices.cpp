/*
 * Stands in for phone services by writing each request to the log. Most calls end there, but
 * scheduling a notification also hands out an id, and attribution keeps its listener and a flag.
 * Start sets that flag and the next Poll answers it, so the listener hears nothing from within
 * Start itself.
 */
#include "desktop/system/LoggedServices.h"

#include "base/Log.h"
#include "base/text/Strings.h"

#include <fmt/ranges.h>

namespace pw {

void LoggedVibrator::Pulse() {
    Log::Info("haptics: pulse");
}

int LoggedNotifications::Schedule(std::chrono::seconds delay, std::string_view title, std::string_view text) {
    // The id advances inside the arguments of the log call, so removing that line would give every
    // notification the same id. The first one gets 1.
    Log::Info("notifications: {} in {} s: {}: {}", ++m_lastId, delay.count(), title, text);
    return m_lastId;
}

void LoggedNotifications::Cancel(int id) {
    Log::Info("notifications: cancel {}", id);
}

void LoggedNotifications::CancelAll() {
    Log::Info("notifications: cancel all");
}

// The two keys are left out of the log.
void LoggedAttribution::Initialise(std::string_view /*devKey*/, std::string_view /*appId*/, Ref<Listener> listener) {
    m_listener = listener;
    Log::Info("attribution: initialise");
}

void LoggedAttribution::SetCustomerUserId(std::string_view id) {
    // Line breaks are removed so that one id stays on one log line.
    Log::Info("attribution: customer {}", Strings::Replace(id, "\n", ""));
}

void LoggedAttribution::Start() {
    m_owesAnswer = true;
    Log::Info("attribution: start");
}

void LoggedAttribution::Stop() {
    Log::Info("attribution: stop");
}

void LoggedAttribution::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    Log::Info("attribution: event {} {}", name, values);
}

void LoggedAttribution::WriteLog(std::string_view tag, std::string_view message) {
    Log::Info("attribution: {} {}", tag, message);
}

void LoggedAttribution::Poll() {
    // The flag is cleared before the listener is called, so a Start made from a callback is
    // answered at the next Poll. Several starts before one Poll get a single answer.
    if (std::exchange(m_owesAnswer, false) && m_listener) {
        m_listener->OnRequestResponse();
        m_listener->OnConversionDataSuccess(R"({"status":"Organic"})");
    }
}

void LoggedCrashReporter::AddLine(std::string_view line) {
    Log::Info("crash reporter: {}", line);
}

void LoggedCrashReporter::ReportNonFatal(std::string_view name) {
    Log::Warning("crash reporter: non-fatal {}", name);
}

void LoggedUsageReports::SetTrackingAllowed(bool allowed) {
    Log::Info("usage reports: tracking {}", allowed ? "on" : "off");
}

void LoggedUsageReports::LogEvent(std::string_view name) {
    Log::Info("usage reports: event {}", name);
}

void LoggedSocialNetwork::ActivateApp() {
    Log::Info("social network: app activated");
}

void LoggedSocialNetwork::LogEvent(std::string_view name) {
    Log::Info("social network: event {}", name);
}

} // namespace pw
