#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <cstdint>

namespace pw {

/// The cache of downloaded images.
struct WebImageSettings : ServerObjectBase {
    std::int64_t imageCacheTimeout = 0; // the age at which an image is fetched again

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
