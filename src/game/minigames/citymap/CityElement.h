#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Anything that stands on the city map: a crime, a patrol car, a pile of cash or a zone wall. Its size is the room it
/// keeps free around itself when something new is placed.
class CityElement : public Component {
public:
    static void Describe(Fields<CityElement>& fields);

    float Size = 1;
};

} // namespace pw
