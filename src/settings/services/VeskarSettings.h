#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>

namespace pw {

/// What the back-end needs to know about the stores.
struct VeskarSettings : ServerObjectBase {
    std::string productCodeForLocaleIOS;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
