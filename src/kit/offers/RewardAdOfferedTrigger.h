#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Counts its button as one more offer of a reward video, when it starts or each time that it is enabled.
class RewardAdOfferedTrigger : public Component {
public:
    static void Describe(Fields<RewardAdOfferedTrigger>& fields);

private:
    void OnEnable() override;
    void OnStart() override;

    bool m_triggerOnStart = false;
    bool m_triggerOnEnable = false;
};

} // namespace pw
