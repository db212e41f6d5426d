#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>

namespace pw {

/// The stream of analytics events.
struct FirehoseSettings : ServerObjectBase {
    bool enabled = false;
    int countToSend = 0;     // a batch is sent once it holds this many
    std::string apiEndPoint; // empty for the built-in one
    bool debugMode = false;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
