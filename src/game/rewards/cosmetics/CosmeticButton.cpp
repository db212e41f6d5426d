/*
 * Shows the equipped or the next cosmetic and equips the next one on each press. The manager owns
 * the selection; the button keeps only the cosmetic that its label names, and redraws after each
 * change.
 */
#include "game/rewards/cosmetics/CosmeticButton.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/rewards/cosmetics/CosmeticManager.h"

namespace pw {

PW_REGISTER(CosmeticButton);

void CosmeticButton::Describe(Fields<CosmeticButton>& fields) {
    fields.Add("cosmeticIcon", &CosmeticButton::m_cosmeticIcon);
    fields.Add("cosmeticLabel", &CosmeticButton::m_cosmeticLabel);
    fields.Add("unlockNumDisplay", &CosmeticButton::m_unlockNumDisplay);
    fields.Add("displayNextItem", &CosmeticButton::m_displayNextItem);
    fields.Action("OnCosmticButtonPressed", &CosmeticButton::OnCosmticButtonPressed);
}

void CosmeticButton::OnStart() {
    m_activeCosmeticData = CosmeticManager::Instance()->GetEquippedCosmetic();
    Refresh();
    Object().SetActive(CosmeticManager::Instance()->NumberOfUnlocks() > MIN_NUM_UNLOCKS);
}

void CosmeticButton::OnCosmticButtonPressed() {
    // Fetched before the cycle moves on, since afterwards the next cosmetic would be a different
    // one.
    m_activeCosmeticData = CosmeticManager::Instance()->GetNextCosmetic();
    CosmeticManager::Instance()->CycleForwardsThroughCosmetics();
    Refresh();
}

void CosmeticButton::Refresh() {
    const CosmeticManager& manager = *CosmeticManager::Instance();
    // The icon may show the next cosmetic while the label names the equipped one.
    if (const auto shown = m_displayNextItem ? manager.GetNextCosmetic() : manager.GetEquippedCosmetic()) {
        m_cosmeticIcon->SetSprite(shown->buttonImage ? shown->buttonImage : shown->displayImage);
    }
    if (m_cosmeticLabel && m_activeCosmeticData) {
        m_cosmeticLabel->SetText(Brelvo::GetLocalisedText(m_activeCosmeticData->localKey));
    }
    // The manager's count is one below the length of its list, so with eight listed and three
    // unlocked this reads 3/8.
    m_unlockNumDisplay->SetText(FormatText("{0}/{1}", manager.NumberOfUnlocks(), manager.NumberOfCosmetics() + 1));
}

} // namespace pw
