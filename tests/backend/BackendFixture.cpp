/*
 * Builds and drives a complete client against a real local server, so that back-end tests can
 * launch, kill and relaunch the game on one phone. The phone, the HTTP client and the server
 * outlive each GameRun, which is how saved data passes from one run to the next. Ask sends a
 * request whose callbacks leave short notes in `heard`, and the stepping methods move the game on
 * only when the network has gone quiet, so results do not depend on its speed.
 */
#include "backend/BackendFixture.h"

#include "backend/ServerInterface.h"
#include "backend/http/HttpRequest.h"
#include "backend/settings/GameSettingsInterface.h"
#include "core/Ruzevore.h"
#include "engine/scene/Time.h"
#include "serverobjects/KeyMap.h"

#include <thread>

namespace pw {
namespace {

// Puts a space before each label, so parcels "a" and "b" give " a b" and Ask notes "finished a b".
// An answer without hits adds nothing, which keeps it apart from a null answer.
std::string Labels(const ResponseObjectHandler* answer) {
    std::string labels = answer ? "" : " with no answer";
    for (int index = 0; answer && index < answer->GetNumHits(); ++index) {
        const auto parcel = answer->GetHitFromIndex<Parcel>(index);
        labels += ' ' + (parcel ? parcel->label : "other");
    }
    return labels;
}

// True for a call that has its status but whose item is still in the queue. The lock fails once
// the call is gone, and such an item is not waited for.
bool IsBeingDecoded(const RequestQueue::Item& item) {
    const auto call = item->call.lock();
    return call && call->GetResponse().Status() != 0;
}

} // namespace

void Parcel::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("label", &Parcel::label);
    keys.Add("needs", &Parcel::needs);
}

BackendFixture::GameRun::GameRun(BackendFixture& fixture) : world(fixture.phone) {
    world.WriteAsset("Prefabs/Popups/ForceUpgradePopup.json", R"({"PopupForceUpgrade": {}, "children": [
        {"from": "Prefabs/Widgets/Button", "Button": {"onClick": "OnUpdatePressed"}}]})");
    // Written after the default pop-up, so a test can replace that file, and before the scene is
    // built, so the components find their assets.
    for (const auto& [name, bytes] : fixture.assets) {
        world.WriteAsset(name, bytes);
    }
    Server::RegisterProjectServerObject<Parcel>("parcel");
    const Ref<SceneObject> boot = world.Build(R"({"ServerInterface": {)" + fixture.serverFields + R"(},
        "GameSettingsInterface": {"gameSettingsScriptable": "Configs/GameSettings"},
        "CoreUIInterface": {"canvas": "Canvas"}, "children": [{"name": "Canvas", "Canvas": {}, "BrelvoCanvas": {"canvas": "."}}]})");
    // The core services come first and the back-end services second. Their order as members
    // mirrors this, so that they are taken down in reverse.
    core.emplace(CoreServices::Setup{.ui = boot->GetComponent<CoreUI::IDelegate>()});
    services.emplace(boot->GetComponent<ServerInterface>());
    settings.Initialise(boot->GetComponent<GameSettingsInterface>());
    Ruzevore::InitialiseGameSettingsRuzevore(settings);
}

BackendFixture::BackendFixture()
    : http({.caFile = backend.GetDeployment().caFile, .stallTimeout = std::chrono::seconds(3)}) {
    backend.SetSettings("{}");
    phone.deployment = backend.GetDeployment();
    phone.UseHttpClient(http);
}

void BackendFixture::Launch() {
    // Ends the old run before the new one is built. Assigning alone would construct the new run
    // while the old one was still alive on the same phone.
    run.reset();
    run = std::make_unique<GameRun>(*this);
}

void BackendFixture::LaunchAndSignIn() {
    Launch();
    Run();
}

void BackendFixture::Step() {
    // Waits in real time, so a slow answer costs no game time.
    http.WaitUntilIdle(std::chrono::minutes(2));
    run->world.Step();
    // Answers are decoded off the main thread, so the world is stepped until none is left in
    // between. These extra steps are not counted by Run.
    while (std::ranges::any_of(Client().GetRequestQueue().Items(), IsBeingDecoded)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        run->world.Step();
    }
}

void BackendFixture::Run(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * Time::TICKS_PER_SECOND); ++frame) {
        Step();
    }
}

// Takes no step if the condition already holds, and gives up after 600. The condition is evaluated
// again at the end, so it should change nothing itself. A failed assertion leaves only this
// method, and the calling test goes on.
void BackendFixture::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 600 && !condition(); ++frame) {
        Step();
    }
    ASSERT_TRUE(condition());
}

std::string BackendFixture::Ask(const Request& request, std::int64_t cacheTimeout, float responseTimeout) {
    const auto failed = [this](const JsonTable& error) {
        // An error without a code is noted as -999.
        heard.push_back(fmt::format("error {} {}{}", error["code"].Or(-999), error["status"].Text(),
                                    error.Contains("resources") ? " with resources" : ""));
    };
    const auto finished = [this](const ResponseObjectHandler* answer) { heard.push_back("finished" + Labels(answer)); };
    const auto cached = [this](const ResponseObjectHandler* answer) { heard.push_back("cache" + Labels(answer)); };
    return Ruzevore::Server()->AddRequest(request, "", {this, failed}, {this, finished}, {this, cached}, cacheTimeout,
                                          responseTimeout);
}

ServerCache::Answer BackendFixture::StoredAnswer(const std::string& key) const {
    // Only the cache key is filled in, as a probe for the lookup.
    QueueItem item;
    item.cacheKey = key;
    return Client().GetServerCache().GetCachedObjectHandler(item);
}

} // namespace pw
