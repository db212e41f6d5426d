#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Stands where the decision buttons will be while the officer walks up and the window comes down, so that a tap
/// there meanwhile does not land on an empty screen with nothing said.
class WindowWait : public Component {
public:
    static void Describe(Fields<WindowWait>& fields);

private:
    void OnCreate() override;
};

} // namespace pw
