#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Starts the device's own analytics and the social network's service, and tells the latter of each return to the game.
class Analytics : public Component {
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void RecordActivation() const;

    bool m_isSocialNetworkUp = false;
};

} // namespace pw
