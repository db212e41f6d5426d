#pragma once

#include "core/ui/PopUpBase.h"

namespace pw {

/// Asks for a connection, and closes by itself once there is one.
class PopUpForceConnection : public PopUpBase {
public:
    static constexpr float CHECK_TIME = 1; // seconds

    static void Describe(Fields<PopUpForceConnection>& fields);

    bool AllowHardBackButtonPress() const override { return false; }

private:
    void OnUpdate() override;
    void CheckConnection();

    float m_timer = CHECK_TIME;
};

} // namespace pw
