/*
 * Registers the store addresses, one each for iOS and Android, together with the publishing link
 * and its banner.
 */
#include "settings/services/Links.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void Links::AddMappings(KeyMap& keys) const {
    keys.Add("appstoreIOSURL", &Links::appstoreIOSURL);
    keys.Add("appstoreAndroidURL", &Links::appstoreAndroidURL);
    keys.Add("publishingLink", &Links::publishingLink);
    keys.Add("publishingBannerURI", &Links::publishingBannerURI);
}

} // namespace pw
