/*
 * Holds the settings that BVInputController copies when it is initialised, so a later change here
 * does not reach the gate.
 */
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace pw {

class Template;

/// Says what closes the input gate.
class CoreInputInterface : public Component {
public:
    using Templates = std::vector<std::shared_ptr<Template>>;

    static void Describe(Fields<CoreInputInterface>& fields);

    int GetMaxFingerCount() const { return m_maxFingerCount; }
    bool GetStopInputDuringAds() const { return m_stopInputDuringAds; }
    const Templates& GetPopUpsToStopInput() const { return m_popUpsToStopInput; }

private:
    // The first two defaults equal the controller's own, which apply until it is initialised.
    int m_maxFingerCount = 1;
    bool m_stopInputDuringAds = true;
    Templates m_popUpsToStopInput;
};

} // namespace pw
