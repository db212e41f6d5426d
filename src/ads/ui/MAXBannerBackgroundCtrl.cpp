/*
 * Registers the component, whose behaviour is inline in its header.
 */
#include "ads/ui/MAXBannerBackgroundCtrl.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(MAXBannerBackgroundCtrl);

} // namespace pw
