/*
 * Logs an exception that escaped from a component's code, with the object's path and the
 * component's type.
 */
#include "engine/scene/Guard.h"

#include "base/Log.h"
#include "engine/fields/TypeInfo.h"
#include "engine/scene/Component.h"

namespace pw {

void ReportFault(const Component& component, const std::exception& fault) {
    Log::Error("{} ({}): {}", component.Object().Path(), component.Type().Name(), fault.what());
}

} // namespace pw
