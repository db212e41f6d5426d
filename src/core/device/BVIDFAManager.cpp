/*
 * Reads the stored answer about the advertising id, provided that the device has a system prompt
 * for it.
 */
#include "core/device/BVIDFAManager.h"

#include "core/Ruzevore.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/save/KitBuckets.h"

namespace pw {

void BVIDFAManager::Initialise(DeviceSettingsManager& deviceSettingsManager) {
    m_deviceSettingsManager = deviceSettingsManager;
    // Sent last, so that listeners can already query this object.
    CoreEvents::SendOnIDFACompleted();
}

bool BVIDFAManager::IsIDFAAnswered() const {
    return m_deviceSettingsManager->Settings().IsHardIDFAAvailable() &&
           Ruzevore::Core()->GetBool(BucketCore::IDFA_HARD_ANSWERED);
}

bool BVIDFAManager::IsIDFARejected() const {
    // An answer with no stored acceptance counts as accepted, hence the default of true.
    return IsIDFAAnswered() && !Ruzevore::Core()->GetBool(BucketCore::IDFA_HARD_ACCEPTED, true);
}

} // namespace pw
