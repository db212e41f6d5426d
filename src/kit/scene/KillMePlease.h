#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Destroys its object after a while: the end of an effect that plays once.
class KillMePlease : public Component {
public:
    static void Describe(Fields<KillMePlease>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Expire();

    bool m_onAwake = true; // counts from its creation, and not from its start
    float m_killTime = 0;  // seconds
};

} // namespace pw
