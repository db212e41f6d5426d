/*
 * Creates the listener as a persistent object on the first call to Instance and hands back that
 * same one on later calls.
 */
#include "analytics/attribution/AppsFlyerConversionDataListener.h"

#include "core/scene/PersistentObject.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(AppsFlyerConversionDataListener);

Ref<AppsFlyerConversionDataListener> AppsFlyerConversionDataListener::Instance() {
    if (!*s_instance) {
        *s_instance = CreatePersistent<AppsFlyerConversionDataListener>("AppsFlyerConversionDataListener");
    }
    return *s_instance;
}

} // namespace pw
