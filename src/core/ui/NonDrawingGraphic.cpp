/*
 * Registers the graphic, whose one setting is made in its constructor.
 */
#include "core/ui/NonDrawingGraphic.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(NonDrawingGraphic);

} // namespace pw
