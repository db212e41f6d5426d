#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Clicks for every control that is pressed, unless it is tagged not to.
class AudioAutoButton : public Component {
public:
    static constexpr std::string_view DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

private:
    void OnLateUpdate() override;
};

} // namespace pw
