#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// When the journal of offline changes is sent. The journal applies minimums of its own.
struct MutationHistorySettings : ServerObjectBase {
    int defaultTimeOut = 10; // milliseconds
    int defaultPositiveMutationsCount = 10;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
