#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>

namespace pw {

/// The pages that the game can open.
struct Links : ServerObjectBase {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    std::string publishingBannerURI; // relative to the content URL

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
