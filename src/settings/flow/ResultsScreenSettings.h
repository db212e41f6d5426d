#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The level-complete screen.
struct ResultsScreenSettings : ServerObjectBase {
    bool showEarningsQTE = false; // the needle in place of the buttons

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
