#pragma once

#include "playtest/Session.h"

namespace pw {

enum class Policy;

/// The helicopter chase, as a player takes it: the offer on the patrol road, then the aim, the road block and the
/// continue button in the air. Each call acts for a frame or presses one button.
namespace Helicopter {

/// True when the offer is up, and the policy has answered it or waits for the decline button.
bool AnswerOffer(Session& session, Policy policy);
/// True while the chase's screen shows; then it aims at the car, or presses the button that is up.
bool Chase(Session& session);
/// Drags the cross-hair a little towards the fleeing car, or, unless `onCar`, to the road well ahead of it.
void Aim(Session& session, bool onCar = true);
/// The share of the lock that the cross-hair shows, from 0 to 1; none outside the chase.
std::optional<float> Lock();

} // namespace Helicopter

} // namespace pw
