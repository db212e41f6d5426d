#pragma once

#include "playtest/Session.h"

namespace pw {

class NumberPlate;

/// The two things that take a steady hand. Each call moves the pointer a little, for one frame.
namespace Driving {

/// Drags the reticle towards the nearest plate that can be scanned. False when there is none in reach.
bool Aim(Session& session);
/// The distance to the nearest plate ahead that has not been scanned.
float DistanceToNextPlate();
/// Steers after the suspect, and round the traffic in between.
void Pursue(Session& session);

} // namespace Driving

} // namespace pw
