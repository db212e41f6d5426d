/*
 * Sets up a world, the core services, analytics and consent in the order in which they lean on
 * each other, and serves the test's own settings document to all of them. A test changes that
 * document, raises events and reads them back through sent.
 */
#pragma once

#include "analytics/AnalyticsManager.h"
#include "core/CoreServices.h"
#include "core/Ruzevore.h"
#include "core/consent/Consent.h"
#include "core/consent/GDPRData.h"
#include "core/consent/GDPRManager.h"
#include "core/input/CoreInputInterface.h"
#include "settings/GameSettings.h"
#include "support/EventRecorder.h"
#include "support/TestWorld.h"

namespace pw {

/// A world with the services that adverts and analytics stand on, and a settings document that the test edits in place.
struct TestServices : Tracked, GameSettingsAccess {
    // The recorder is attached after the analytics are installed, because Attach looks them up
    // through Ruzevore, and before consent starts, so that events from then on are caught.
    TestServices(FakePlatform& phone, std::shared_ptr<GameSettings> document)
        : world(phone), settings(std::move(document)) {
        const Ref<SceneObject> boot = world.Build(R"({"CoreUIInterface": {"canvas": "Canvas"},
            "CoreInputInterface": {}, "children": [{"name": "Canvas", "Canvas": {}}]})");
        core.emplace(CoreServices::Setup{.ui = boot->GetComponent<CoreUI::IDelegate>(),
                                         .input = boot->GetComponent<CoreInputInterface>()});
        Ruzevore::InitialiseGameSettingsRuzevore(*this);
        Ruzevore::InitialiseAnalyticsRuzevore(analytics);
        sent = EventRecorder::Attach();
        consent.Initialise(nullptr);
        Ruzevore::InitialiseGDPRRuzevore(consent);
    }

    std::shared_ptr<GameSettings> GetGameSettings() override { return settings; }

    void AnswerConsent(bool agreed) {
        settings->gdpr->enabled = true;
        const auto policy = std::make_shared<GDPRData>();
        policy->version = "1";
        // The answer carries the policy's own version and is stored before the manager gets the
        // policy, so that it is already there to be found.
        Consent{policy->version, agreed, 1}.Store();
        consent.SetGDPRData(policy);
    }

    // Members go in reverse order, so the world outlives the services built on its objects.
    TestWorld world;
    std::shared_ptr<GameSettings> settings;
    std::optional<CoreServices> core;
    AnalyticsManager analytics;
    GDPRManager consent;
    Ref<EventRecorder> sent;
};

} // namespace pw
