/*
 * Keeps a list of the categories whose latest item is chrome and lights the reflection probes
 * while it has entries. OnEnable replays the saved equipment through the same handler that live
 * changes use.
 */
#include "game/rewards/shop/car/ChromeEnabler.h"

#include "engine/fields/Fields.h"
#include "game/rewards/shop/ObjectCustomisationManager.h"

namespace pw {

PW_REGISTER(ChromeEnabler);

void ChromeEnabler::Describe(Fields<ChromeEnabler>& fields) {
    fields.Add("reflectionProbes", &ChromeEnabler::m_reflectionProbes);
}

void ChromeEnabler::OnCreate() {
    ObjectCustomisationEvents::ItemEquipped.Add(this, &ChromeEnabler::OnItemEquipped);
}

void ChromeEnabler::OnEnable() {
    for (const auto& item : ObjectCustomisationManager::Instance()->GetEquippedItems()) {
        OnItemEquipped(*item);
    }
}

void ChromeEnabler::OnItemEquipped(const ObjectCustomisationItemData& item) {
    if (!m_reflectionProbes) {
        return;
    }
    // Removing first keeps a category from being listed twice, and lets plain wheels cancel chrome
    // ones.
    std::erase(m_chromeBits, item.category);
    if (item.isChrome) {
        m_chromeBits.push_back(item.category);
    }
    m_reflectionProbes->SetActive(!m_chromeBits.empty());
}

} // namespace pw
