/*
 * Registers the manager; its two accessors are inline in the class.
 */
#include "game/patrol/drivers/HandOverManager.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(HandOverManager);

} // namespace pw
