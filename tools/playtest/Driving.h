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
/// How a pursuit is driven.
enum class Driver {
    SCRIPTED, ///< sees the whole road and steers at once, every frame
    REACTIVE, ///< as a person: sees only so far, reacts late, and drags at a hand's pace
};
void SetDriver(Driver driver);
/// Steers after the suspect, and round the traffic in between, as the chosen driver does.
void Pursue(Session& session);

} // namespace Driving

} // namespace pw
