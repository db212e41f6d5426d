#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Puts its object back where it started whenever it has strayed too far.
class ResetPosition : public Component {
public:
    static void Describe(Fields<ResetPosition>& fields);

    float distanceToReset = 5;

private:
    void OnStart() override { m_startPosition = Object().Position(); }
    void OnUpdate() override;

    Vec3 m_startPosition{0};
};

} // namespace pw
