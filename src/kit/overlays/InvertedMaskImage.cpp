/*
 * Only registers the component, whose behaviour comes from its two bases.
 */
#include "kit/overlays/InvertedMaskImage.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(InvertedMaskImage);

} // namespace pw
