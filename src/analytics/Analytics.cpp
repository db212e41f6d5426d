/*
 * Checks the device's analytics and brings up the social network's service at the start of the
 * game. Activations are recorded when that service reports itself up and on each later return from
 * pause; until then m_isSocialNetworkUp is false and a return records nothing.
 */
#include "analytics/Analytics.h"

#include "base/Log.h"
#include "engine/fields/Fields.h"
#include "platform/Platform.h"
#include "platform/services/SocialNetwork.h"
#include "platform/services/UsageReports.h"

namespace pw {

PW_REGISTER(Analytics);

void Analytics::OnStart() {
    Platform::Get().usageReports.CheckDependencies([](const std::string& missing) {
        if (!missing.empty()) {
            Log::Error("the device's analytics cannot start: {}", missing);
        }
    });
    Platform::Get().socialNetwork.Initialise({this, [this](bool isUp) {
                                                  m_isSocialNetworkUp = isUp;
                                                  RecordActivation();
                                              }});
}

void Analytics::OnApplicationPause(bool paused) {
    if (!paused) {
        RecordActivation();
    }
}

void Analytics::RecordActivation() const {
    if (m_isSocialNetworkUp) {
        Platform::Get().socialNetwork.ActivateApp();
    }
}

} // namespace pw
