#pragma once

#include "settings/GameSettings.h"

#include <cstdint>
#include <string>

namespace pw {

/// The collect, double and triple buttons of a reward screen. Times are in milliseconds.
struct GameSettings::VideoRewardButtonSettings : ServerObjectBase {
    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;             // each type counts its ignored offers apart
    int ignoreDoubleTargetShowTriple = 0; // the ignored doubles after which a triple is offered
    std::int64_t collectButtonDelayTime = 0;
    std::int64_t doubleTripleButtonDelayTime = 0;
    bool resetDoubleIgnoreCount = false; // ignoring a triple starts the count again

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
