#pragma once

#include "base/Callback.h"

#include <string_view>

namespace pw {

/// The social network's service, which counts launches and milestones.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// Answers whether the service came up.
    virtual void Initialise(Callback<bool> answer) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(std::string_view name) = 0;
};

} // namespace pw
