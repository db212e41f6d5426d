/*
 * Keeps one shared pointer to the installed platform, and passes the frame's poll on to the
 * services that need it. Install must come before Get.
 */
#include "platform/Platform.h"

#include "base/Statics.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Attribution.h"

#include <stdexcept>

namespace pw {
namespace {
// Does not own the platform; a later Install replaces it.
Static<Platform*> s_platform;
}

Platform& Platform::Get() {
    if (!*s_platform) {
        throw std::logic_error("no platform is installed");
    }
    return **s_platform;
}

void Platform::Install() {
    *s_platform = this;
}

void Platform::Poll() {
    http.Poll();
    device.Poll();
    attribution.Poll();
    adMediation.Poll();
}

} // namespace pw
