#pragma once

#include "base/math/AnimationCurve.h"
#include "kit/data/GenericConfig.h"

namespace pw {

/// Tuning for a self-driving pull-over, which no rule reads.
struct GameplayConfig : Asset {
    static void Describe(Fields<GameplayConfig>& fields);

    /// The first one in the folder "Config", loaded on first use. None when there is none.
    static const std::shared_ptr<GameplayConfig>& Instance();
    static void SetInstance(std::shared_ptr<GameplayConfig> instance);
    static void Load();

    AnimationCurve heightCurve;
    AnimationCurve speedCurve;
    float minPullOverDistance = 30;
    float maxPullOverDistance = 30;
    float aiMoveDuration = 3;
    float SkipDrivingAutoDriveDuration = 2;
    float dispatchDisplayDuration = 6;
    float dispatchSkipDrivingDisplayDuration = 3;
};

/// Three numbers to experiment with.
struct ConfigParams : GenericConfig<ConfigParams> {
    static void Describe(Fields<ConfigParams>& fields);

    float dummmy0 = 0;
    float dummmy1 = 0;
    float dummmy2 = 0;
};

} // namespace pw
