/*
 * Refreshes the badge each time this component is enabled, and not in between.
 */
#include "game/rewards/shop/UpgradesNotification.h"

#include "engine/fields/Fields.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"

namespace pw {

PW_REGISTER(UpgradesNotification);

void UpgradesNotification::Describe(Fields<UpgradesNotification>& fields) {
    fields.Add("notification", &UpgradesNotification::m_notification);
}

void UpgradesNotification::OnEnable() {
    // False leaves out items earned by video, so coins alone decide.
    m_notification->SetActive(ObjectCustomisationManager::Instance()->CanAffordAnyItem(false));
}

} // namespace pw
