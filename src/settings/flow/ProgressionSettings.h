#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The share of a level's bar that each decision fills.
struct ProgressionSettings : ServerObjectBase {
    float letGoValue = 0.0f;
    float ticketValue = 0.0f;
    float arrestValue = 0.0f;
    float ramValue = 0.0f;
    float chaseValue = 0.0f;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
