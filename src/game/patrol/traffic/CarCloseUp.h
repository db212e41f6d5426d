#pragma once

#include "engine/scene/Component.h"

namespace pw {

class WorldText;

/// The detailed model that takes a car's place when it is parked. Only this one has a cabin that a figure fits.
class CarCloseUp : public Component {
public:
    static void Describe(Fields<CarCloseUp>& fields);

    void SetRegistration(std::string registration);
    Ref<SceneObject> Seat() const { return m_seat; }
    const std::vector<Ref<SceneObject>>& Wheels() const { return m_wheels; }

private:
    Ref<WorldText> m_registration;
    Ref<SceneObject> m_seat;
    std::vector<Ref<SceneObject>> m_wheels;
};

} // namespace pw
