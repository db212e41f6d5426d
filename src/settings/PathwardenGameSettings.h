#pragma once

#include "serverobjects/Group.h"
#include "serverobjects/ServerObjectBase.h"
#include "settings/flow/AudioSettings.h"
#include "settings/flow/CityMapSettings.h"
#include "settings/flow/PoliceStorySettings.h"
#include "settings/flow/ProgressionSettings.h"
#include "settings/flow/ResultsScreenSettings.h"
#include "settings/flow/UISettings.h"
#include "settings/flow/VIPSettings.h"
#include "settings/patrol/BribeSettings.h"
#include "settings/patrol/ChaseSettings.h"
#include "settings/patrol/PlayerCarSettings.h"
#include "settings/patrol/ScannerSettings.h"
#include "settings/patrol/ThemeSettings.h"
#include "settings/patrol/ToolSettings.h"
#include "settings/patrol/TrafficSettings.h"
#include "settings/rewards/EarningsQTESettings.h"
#include "settings/rewards/EarningsSettings.h"
#include "settings/rewards/ObjectCustomisationSettings.h"
#include "settings/rewards/VideoRewardButtonSettings.h"

namespace pw {

/// The game's own tuning, with a group for each feature.
struct PathwardenGameSettings : ServerObjectBase {
    Group<GameSettings::VideoRewardButtonSettings> youEarnedVideoRewardButtons;
    Group<GameSettings::ObjectCustomisationSettings> objectCustomisationSettings;
    Group<GameSettings::BribeSettings> bribeSettings;
    Group<GameSettings::EarningsSettings> earningsSettings;
    Group<ThemeSettings> themeSettings;
    Group<ProgressionSettings> progressionSettings;
    Group<ScannerSettings> scannerSettings;
    Group<ChaseSettings> chaseSettings;
    Group<PlayerCarSettings> playerCarSettings;
    Group<GameSettings::EarningsQTESettings> earningsQTESettings;
    Group<ResultsScreenSettings> resultsScreenSettings;
    Group<UISettings> uiSettings;
    Group<ToolSettings> toolSettings;
    Group<TrafficSettings> trafficSettings;
    Group<AudioSettings> audioSettings;
    Group<PoliceStorySettings> policeStorySettings;
    Group<VIPSettings> vipSettings;
    Group<CityMapSettings> cityMapSettings;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
