/*
 * Registers the mask, which holds no data; UiNode::Clip applies it.
 */
#include "engine/ui/Mask.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Mask);

} // namespace pw
