#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <cstdint>

namespace pw {

/// The timings of cross-promotion, in milliseconds.
struct CrossPromotionSettings : ServerObjectBase {
    std::int64_t maxAdDownloadTime = 0;
    std::int64_t ambientImageBackupDisplayTime = 0;
    std::int64_t videoCacheExpireTime = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
