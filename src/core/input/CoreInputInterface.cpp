/*
 * Registers the component and ties its settings to named fields.
 */
#include "core/input/CoreInputInterface.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(CoreInputInterface);

void CoreInputInterface::Describe(Fields<CoreInputInterface>& fields) {
    // The names are plain strings, so renaming a member leaves them as they are.
    fields.Add("maxFingerCount", &CoreInputInterface::m_maxFingerCount);
    fields.Add("stopInputDuringAds", &CoreInputInterface::m_stopInputDuringAds);
    fields.Add("popUpsToStopInput", &CoreInputInterface::m_popUpsToStopInput);
}

} // namespace pw
