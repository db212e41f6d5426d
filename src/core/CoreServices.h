#pragma once

#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/BVIDFAManager.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/device/LocalPushNotification.h"
#include "core/device/NetworkSettingsManager.h"
#include "core/input/BVInputController.h"
#include "core/save/SaveDataManager.h"
#include "core/save/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "core/web/WebResourcesManager.h"

namespace pw {

/// The services on which all the others stand. Constructing this starts them and installs them as the core access.
struct CoreServices : Tracked {
    /// Any of these may be absent.
    struct Setup {
        SaveDataManager::IDelegate* saveData = nullptr;
        CoreUI::IDelegate* ui = nullptr;
        const CoreInputInterface* input = nullptr;
        SceneObject* parent = nullptr;
    };

    explicit CoreServices(const Setup& setup);

    SaveDataManager saveDataManager;
    UseStatsManager useStatsManager;
    Ref<AppDelegateLoudspeaker> appDelegateLoudspeaker;
    Ref<DeviceSettingsManager> deviceSettingsManager;
    CoreUI coreUI;
    Ref<BVInputController> inputController;
    NetworkSettingsManager networkSettingsManager;
    BVIDFAManager idfaManager;
    WebResourcesManager webResourcesManager;
    LocalPushNotification localPushNotification;
};

} // namespace pw
