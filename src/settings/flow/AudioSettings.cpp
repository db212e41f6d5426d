#include "settings/flow/AudioSettings.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void AudioSettings::AddMappings(KeyMap& keys) const {
    keys.Add("audioEnabled", &AudioSettings::audioEnabled);
}

} // namespace pw
