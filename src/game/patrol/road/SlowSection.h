#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// A stretch of road that knows whether the player is on it.
class SlowSection : public Component {
public:
    bool ContainsPlayer() const { return m_containsPlayer; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool m_containsPlayer = false;
};

} // namespace pw
