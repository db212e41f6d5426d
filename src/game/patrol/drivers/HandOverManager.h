#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

class Car;

/// Keeps the car that the officer is dealing with, for the patrol, the pursuit and the interrogation to share.
class HandOverManager : public MonoSingleton<HandOverManager> {
public:
    Ref<Car> StoredCar() const { return m_storedCar; }
    void StoreCar(Ref<Car> car) { m_storedCar = car; }

private:
    Ref<Car> m_storedCar;
};

} // namespace pw
