#pragma once

#include "engine/scene/Component.h"

namespace pw {

class MeshRenderer;

/// Scenery of a closed district: it wears its locked colour until the district opens, then fades to its own.
class CityLockedItem : public Component {
public:
    static void Describe(Fields<CityLockedItem>& fields);

    void SetColour(Color colour);
    void SetAsUnlocked() { SetColour(m_unlockedColour); }
    void SetAsLocked() { SetColour(m_lockedColour); }
    void Unlock();

private:
    void OnCreate() override;
    Routine FadeToUnlocked();

    Color m_lockedColour{0.55f, 0.6f, 0.68f, 1};
    Color m_unlockedColour{1, 1, 1, 1};
    float m_delay = 0.7f; // seconds
    float m_time = 0.5f;  // seconds
    bool m_useEmissive = false;
    /// Each level of detail of the model is a renderer of its own, and all of them take the colour.
    std::vector<Ref<MeshRenderer>> m_renderer;
};

} // namespace pw
