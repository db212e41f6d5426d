#pragma once

#include "serverobjects/ServerObjectBase.h"

namespace pw {

/// The speeds of a pursuit, and what loses one.
struct ChaseSettings : ServerObjectBase {
    float inCarFOV = 0.0f;
    float playerChaseSpeed = 0.0f;
    float suspectChaseSpeed = 0.0f;
    float distanceBeforeAcceleration = 0.0f; // the head start, after which the two speeds apply
    float failTime = 0.0f;                   // seconds
    int failHits = 0;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
