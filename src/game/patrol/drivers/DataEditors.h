#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Marks the object on which the driver pools are authored.
class RandomDriverDataEditor : public Component {};

/// Marks the object on which the list of figures is authored.
class CharacterDataEditor : public Component {};

} // namespace pw
