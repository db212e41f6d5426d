/*
 * Registers the component and binds its two strings to the names that authored data uses for them.
 */
#include "core/scene/PrototypeConfig.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(PrototypeConfig);

void PrototypeConfig::Describe(Fields<PrototypeConfig>& fields) {
    fields.Add("secretHash", &PrototypeConfig::secretHash);
    fields.Add("itunesAppID", &PrototypeConfig::itunesAppID);
}

} // namespace pw
