#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Opens the settings pop-up.
class SettingsButton : public Component {
public:
    static void Describe(Fields<SettingsButton>& fields);

    void OnPress();
};

} // namespace pw
