/*
 * Registers two tuning assets and names their fields for loading. GameplayConfig also keeps one
 * shared instance, which Instance loads on demand and SetInstance replaces.
 */
#include "game/patrol/spare/SpareConfigs.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(GameplayConfig);
PW_REGISTER(ConfigParams);

namespace {

Static<std::shared_ptr<GameplayConfig>> s_gameplayConfig;

} // namespace

void GameplayConfig::Describe(Fields<GameplayConfig>& fields) {
    fields.Add("heightCurve", &GameplayConfig::heightCurve);
    fields.Add("speedCurve", &GameplayConfig::speedCurve);
    fields.Add("minPullOverDistance", &GameplayConfig::minPullOverDistance);
    fields.Add("maxPullOverDistance", &GameplayConfig::maxPullOverDistance);
    fields.Add("aiMoveDuration", &GameplayConfig::aiMoveDuration);
    fields.Add("SkipDrivingAutoDriveDuration", &GameplayConfig::SkipDrivingAutoDriveDuration);
    fields.Add("dispatchDisplayDuration", &GameplayConfig::dispatchDisplayDuration);
    fields.Add("dispatchSkipDrivingDisplayDuration", &GameplayConfig::dispatchSkipDrivingDisplayDuration);
}

const std::shared_ptr<GameplayConfig>& GameplayConfig::Instance() {
    // An empty result is not remembered: while the folder holds no config, each call searches it
    // again and returns null. Setting the instance to null likewise brings on a fresh load.
    if (!*s_gameplayConfig) {
        Load();
    }
    // A reference to the shared slot itself, so a caller who keeps it sees a later SetInstance.
    // Copy the pointer to hold on to one config.
    return *s_gameplayConfig;
}

void GameplayConfig::SetInstance(std::shared_ptr<GameplayConfig> instance) {
    *s_gameplayConfig = std::move(instance);
}

void GameplayConfig::Load() {
    const std::vector found = Resources::LoadAll<GameplayConfig>("Config");
    SetInstance(found.empty() ? nullptr : found.front());
}

void ConfigParams::Describe(Fields<ConfigParams>& fields) {
    fields.Add("dummmy0", &ConfigParams::dummmy0);
    fields.Add("dummmy1", &ConfigParams::dummmy1);
    fields.Add("dummmy2", &ConfigParams::dummmy2);
}

} // namespace pw
