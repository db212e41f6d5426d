#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The prompt that asks to use the advertising id.
struct BVIDFASettings : ServerObjectBase {
    bool delayGDPRshow = false; // consent is not checked when the loading screen closes
    bool enabled = true;
    bool showOnBoot = true;
    bool softForceAccept = true; // picks between the two layouts of the prompt
    bool showSoftMessage = true;
    bool useBrelvoStyleOnSoft = true;
    bool showOnOldOS = true;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
