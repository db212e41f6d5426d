#include "settings/ads/CrossPromotionSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void CrossPromotionSettings::AddMappings(KeyMap& keys) const {
    keys.Add("maxAdDownloadTime", &CrossPromotionSettings::maxAdDownloadTime);
    keys.Add("imageBackupDisplayTime", &CrossPromotionSettings::ambientImageBackupDisplayTime);
    keys.Add("videoCacheExpireTime", &CrossPromotionSettings::videoCacheExpireTime);
}

} // namespace pw
