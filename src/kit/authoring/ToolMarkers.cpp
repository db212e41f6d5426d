/*
 * Registers the marker components, which add no fields and so have no Describe.
 */
#include "kit/authoring/ToolMarkers.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(MatchBoxCollider);
PW_REGISTER(AutomatedLightingHelper);
PW_REGISTER(CameraDebugPageCreator);
PW_REGISTER(CrashReportTester);
PW_REGISTER(AndroidAdIcon);

} // namespace pw
