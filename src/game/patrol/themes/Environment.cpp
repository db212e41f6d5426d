/*
 * Keeps the scenery in step with the game: the skyline follows a target or the player's car, and
 * snow shows only under its own theme.
 */
#include "game/patrol/themes/Environment.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/patrol/traffic/CarManager.h"

namespace pw {

PW_REGISTER(Skyline);
PW_REGISTER(Snow);
PW_REGISTER(EnvironmentBuilding);
PW_REGISTER(EnvironmentData);

void Skyline::Describe(Fields<Skyline>& fields) {
    fields.Add("target", &Skyline::m_target);
}

void Skyline::OnCreate() {
    GameplayEvents::MinigameStarted.Add(this, &Skyline::OnMinigameStarted);
}

void Skyline::OnLateUpdate() {
    if (m_target) {
        // A set target is followed in height too. The car's height is multiplied away instead, so
        // a car at (12, 3, 40) puts the skyline at (12, 0, 40). With neither, it stays where it
        // is.
        Object().SetPosition(m_target->Position());
    } else if (const Ref<PlayerCar> car = CarManager::GetCurrentPlayerCar()) {
        Object().SetPosition(car->Object().Position() * Vec3(1, 0, 1));
    }
}

void Snow::Describe(Fields<Snow>& fields) {
    fields.Add("snowTheme", &Snow::m_snowTheme);
}

void Snow::OnStart() {
    GameplayEvents::ThemeSelected.Add(this, &Snow::OnThemeSelected);
    // A theme chosen before the subscription raises no event here, so the active one is applied by
    // hand. Without a theme manager the snow is hidden.
    OnThemeSelected(ThemeManager::Exist() ? ThemeManager::Instance()->ActiveThemeData() : nullptr);
}

// By id, because a theme that was released is a new asset when its turn comes again.
void Snow::OnThemeSelected(const std::shared_ptr<ThemeData>& theme) {
    Object().SetActive(theme && m_snowTheme && theme->clientID == m_snowTheme->clientID);
}

void EnvironmentBuilding::Describe(Fields<EnvironmentBuilding>& fields) {
    fields.Add("buildingBase", &EnvironmentBuilding::m_buildingBase);
}

} // namespace pw
