#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <cstdint>

namespace pw {

/// How long the loading screen waits for fresh settings.
struct LoadGameSettings : ServerObjectBase {
    std::int64_t timeoutOnSubsequentBoots = 1000; // milliseconds

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
