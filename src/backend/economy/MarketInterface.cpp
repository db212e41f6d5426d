/*
 * Registers the MarketInterface component through PW_REGISTER, with no fields listed.
 */
#include "backend/economy/MarketInterface.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(MarketInterface);

} // namespace pw
