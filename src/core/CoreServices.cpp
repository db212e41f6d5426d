/*
 * Starts the core services in order of need, then installs the whole set behind Ruzevore::Core().
 * The order matters, because later steps use objects made by earlier ones.
 */
#include "core/CoreServices.h"

#include "core/Ruzevore.h"
#include "core/scene/PersistentObject.h"

namespace pw {

CoreServices::CoreServices(const Setup& setup) : coreUI(setup.ui) {
    saveDataManager.Initialise(setup.saveData);
    // Needs the save data manager already initialised with its delegate.
    useStatsManager.Initialise(saveDataManager);
    appDelegateLoudspeaker = CreatePersistent<AppDelegateLoudspeaker>("AppDelegateLoudspeaker");
    appDelegateLoudspeaker->SetReadyForMessages();
    deviceSettingsManager = CreatePersistent<DeviceSettingsManager>("DeviceSettingsManager", setup.parent);
    // Without an input interface no controller is made, and inputController stays null.
    if (setup.input) {
        inputController = CreatePersistent<BVInputController>("BVInputController");
        inputController->Initialise(*setup.input);
    }
    networkSettingsManager.Initialise(setup.ui);
    // Dereferences the device settings manager, which must have been created above.
    idfaManager.Initialise(*deviceSettingsManager);
    webResourcesManager.Initialise();
    // Comes last, so that Core() does not hand out half-started services. Until here it answers
    // with defaults.
    Ruzevore::InitialiseCoreRuzevore(*this);
}

} // namespace pw
