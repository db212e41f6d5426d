/*
 * Replaces the services of a phone with plain structs that a test steers through public fields and
 * reads back the same way. Some answer within the call, such as the social network and the usage
 * reports. Others wait for the test: HTTP calls until Answer, advertising ID requests until Poll.
 * The calls that are noted stay in their lists in the order they were made.
 */
#pragma once

#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/KeyValueStore.h"
#include "platform/Reachability.h"
#include "platform/services/Attribution.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Notifications.h"
#include "platform/services/SocialNetwork.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/UsageReports.h"
#include "platform/services/Vibrator.h"

#include <functional>
#include <set>
#include <stdexcept>

/// The parts of FakePlatform. Each has its settings and its record of calls as public fields.
namespace pw {

struct FakeStore : KeyValueStore {
    /// Loses whatever was not saved.
    void Reload() { Load(saved, earlier); }
    // A full store reports failure and leaves saved as it was, so the next Reload brings back the
    // last values that did fit.
    bool Write(const Values& values) override {
        if (!isFull) {
            saved = values;
        }
        return !isFull;
    }

    // Only notes the request; the values in earlier stay as the test set them.
    void KeepEarlier() override { isEarlierKept = true; }

    Values saved;
    /// What the copy from before holds.
    Values earlier;
    bool isFull = false;
    bool isEarlierKept = false;
};

/// Calls stay under way until the test answers them.
struct FakeHttpClient : HttpClient {
    std::shared_ptr<const HttpCall> Send(HttpCall::Request request) override {
        // The refusal comes before the call is recorded, so a refused request takes no index in
        // calls.
        if (refuses && refuses(request)) {
            throw std::runtime_error("out of handles");
        }
        // The sender and the list share one HttpCall, so what Answer writes into it is seen by the
        // sender without any Poll.
        return calls.emplace_back(std::make_shared<HttpCall>(HttpCall{std::move(request)}));
    }
    void Abort(const HttpCall& call) override;
    void Poll() override {}
    /// Status 0 is a failed connection.
    void Answer(std::size_t index, int status, std::string body = {});

    std::vector<std::shared_ptr<HttpCall>> calls;
    /// A call that this picks throws, as from a client that has run out of handles.
    std::function<bool(const HttpCall::Request&)> refuses;
};

struct FakeReachability : Reachability {
    bool IsReachable() const override { return isReachable; }

    bool isReachable = true;
};

struct FakeDevice : Device {
    const DeviceFacts& Facts() const override { return facts; }
    std::optional<std::string> LanguageName(std::string_view tag) const override;
    bool HasPermission(std::string_view permission) const override { return granted.contains(permission); }
    // Asking grants nothing. The test has to put the permission into granted itself.
    void RequestPermission(std::string_view permission) override { requested.emplace_back(permission); }
    // Held until Poll, so the caller sees an answer that comes later, as from a real device.
    void RequestAdvertisingId(Callback<const AdvertisingId&> answer) override { waiting.push_back(std::move(answer)); }
    void Poll() override;

    DeviceFacts facts{"Test Phone", "Android OS 12", "ARM64", 4096, 400, "test-device", "en-GB", "GB", {"en_GB"}};
    AdvertisingId advertisingId{"00000000-0000-0000-0000-000000000000"};
    // The transparent comparison lets HasPermission look up a string_view without making a string
    // of it.
    std::set<std::string, std::less<>> granted;
    std::vector<std::string> requested;
    std::vector<Callback<const AdvertisingId&>> waiting;
};

// Every URL is noted, also when succeeds is false and the caller is told that it failed.
struct FakeUrlOpener : UrlOpener {
    bool Open(std::string_view url) override {
        opened.emplace_back(url);
        return succeeds;
    }

    bool succeeds = true;

    std::vector<std::string> opened;
};

struct FakeVibrator : Vibrator {
    bool CanVibrate() const override { return canVibrate; }
    // Counts without asking canVibrate, so a pulse on a phone that cannot vibrate shows up in the
    // test.
    void Pulse() override { ++pulses; }

    bool canVibrate = true;
    int pulses = 0;
};

struct FakeNotifications : Notifications {
    struct Entry {
        std::chrono::seconds delay;
        std::string title;
        std::string text;
    };

    int Schedule(std::chrono::seconds delay, std::string_view title, std::string_view text) override {
        // Ids begin at 1 and are not used again, since cancelling leaves lastId alone: after two
        // entries and CancelAll the next one is 3.
        scheduled[++lastId] = {delay, std::string(title), std::string(text)};
        return lastId;
    }
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }

    // Holds only what is still due; cancelled entries are gone, and the rest stand in the order
    // they were scheduled.
    std::map<int, Entry> scheduled;
    int lastId = 0;
};

/// The test plays the service's answers through `listener`.
struct FakeAttribution : Attribution {
    void Initialise(std::string_view devKey, std::string_view, Ref<Listener> newListener) override {
        // Not owned here. Stop does not clear it, so a test can still raise an answer that comes
        // after the stop.
        listener = newListener;
        calls.push_back("initialise " + std::string(devKey));
    }
    void SetCustomerUserId(std::string_view id) override { customerUserId = id; }
    void Start() override { calls.emplace_back("start"); }
    void Stop() override { calls.emplace_back("stop"); }
    std::string DeviceId() const override { return "attribution-device"; }
    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
        events.emplace_back(name, values);
    }
    // Keeps the tag and drops the message.
    void WriteLog(std::string_view tag, std::string_view) override { logTags.emplace_back(tag); }
    void Poll() override {}

    Ref<Listener> listener;
    std::string customerUserId;
    std::vector<std::string> calls;
    std::vector<std::string> logTags;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

struct FakeCrashReporter : CrashReporter {
    void AddLine(std::string_view line) override { lines.emplace_back(line); }
    void ReportNonFatal(std::string_view name) override { reports.emplace_back(name); }

    std::vector<std::string> lines;
    std::vector<std::string> reports;
};

struct FakeUsageReports : UsageReports {
    void SetTrackingAllowed(bool allowed) override { trackingAllowed = allowed; }
    // Answers before it returns, with the text that missingDependency holds at that moment, so a
    // test must set it beforehand.
    void CheckDependencies(Callback<const std::string&> answer) override { answer(missingDependency); }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    std::int64_t SessionId() const override { return sessionId; }

    // Empty until someone decides, which keeps "never told" apart from "not allowed".
    std::optional<bool> trackingAllowed;
    std::string missingDependency;
    std::vector<std::string> events;
    // FakePlatform::Launch raises this before each run, so the first run has session 1 and the
    // second 2.
    std::int64_t sessionId = 0;
};

struct FakeSocialNetwork : SocialNetwork {
    void Initialise(Callback<bool> answer) override { answer(isAvailable); }
    void ActivateApp() override { ++activations; }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }

    // Read during Initialise, so a later change reaches only the next call of it.
    bool isAvailable = true;
    int activations = 0;
    std::vector<std::string> events;
};

} // namespace pw
