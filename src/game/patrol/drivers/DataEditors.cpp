/*
 * Registers two empty marker components that add no behaviour of their own.
 */
#include "game/patrol/drivers/DataEditors.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(RandomDriverDataEditor);
PW_REGISTER(CharacterDataEditor);

} // namespace pw
