#pragma once

#include "backend/BackendServices.h"
#include "backend/settings/GameSettingsManager.h"
#include "core/CoreServices.h"
#include "desktop/network/CurlClient.h"
#include "support/TestWorld.h"
#include "support/backend/TestBackend.h"

#include <gmock/gmock.h>

namespace pw {

/// A document of the tests' own.
struct Parcel : ServerObjectDocument {
    void AddMappings(KeyMap& keys) const override;
    std::vector<std::string> GetCacheDependecies() override { return needs; }

    std::string label;
    std::vector<std::string> needs;
};

/// The client on a fake phone, talking real HTTPS to the test back-end. It can be launched again and again.
struct BackendFixture : testing::Test, Tracked {
    struct GameRun {
        explicit GameRun(BackendFixture& fixture);

        TestWorld world;
        std::optional<CoreServices> core;
        std::optional<BackendServices> services;
        GameSettingsManager settings;
    };

    BackendFixture();

    /// The run before ends as if it were killed.
    void Launch();
    void LaunchAndSignIn();
    Server& Client() const { return run->services->GetServer(); }

    /// The seconds do not count the time in which the network or a worker is busy.
    void Run(float seconds = 2);
    void RunUntil(const std::function<bool()>& condition);

    static Request Parcels() { return {.endpoint = "parcels", .cacheToDisk = true}; }
    /// Notes what its callbacks get in `heard`, and gives the queue key.
    std::string Ask(const Request& request, std::int64_t cacheTimeout = 0, float responseTimeout = -1);
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    ServerCache::Answer StoredAnswer(const std::string& key) const;

    TestBackend backend;
    CurlClient http;
    FakePlatform phone;
    /// For the next launch: assets by file name, and the JSON of the server interface.
    std::map<std::string, std::string> assets{{"Configs/veskar_cache.json", "{}"}};
    std::string serverFields = R"("forceUpgradePopUp": "Prefabs/Popups/ForceUpgradePopup")";
    std::vector<std::string> heard;
    std::unique_ptr<GameRun> run;

private:
    void Step();
};

} // namespace pw
