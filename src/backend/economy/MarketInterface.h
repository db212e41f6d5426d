#pragma once

#include "backend/economy/MarketManager.h"
#include "engine/scene/Component.h"

namespace pw {

/// Stands for the economy in the first scene. It has nothing to configure.
class MarketInterface : public Component, public MarketManager::IDelegate {};

} // namespace pw
