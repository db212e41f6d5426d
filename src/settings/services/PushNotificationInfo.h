#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <cstdint>
#include <string>

namespace pw {

/// A reminder that is scheduled when the game loses focus. Its texts are localisation keys.
struct PushNotificationInfo : ServerObjectBase {
    std::int64_t timeInMilliSeconds = 0;
    std::string title;
    std::string message;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
