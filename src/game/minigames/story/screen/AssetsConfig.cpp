/*
 * Finds the button template for a given look in a config asset that is loaded on first use and
 * then shared through a static.
 */
#include "game/minigames/story/screen/AssetsConfig.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(AssetsConfig);

void AssetsConfig::ChoicePanelType::Describe(Fields<ChoicePanelType>& fields) {
    fields.Add("buttonTypes", &ChoicePanelType::buttonTypes);
    fields.Add("button", &ChoicePanelType::button);
}

void AssetsConfig::Describe(Fields<AssetsConfig>& fields) {
    fields.Add("choicePanels", &AssetsConfig::choicePanels);
}

std::shared_ptr<AssetsConfig> AssetsConfig::Instance() {
    // Only a successful load is remembered; while none is found, each call searches again.
    if (!*m_instance) {
        const auto all = Resources::LoadAll<AssetsConfig>("Config");
        *m_instance = all.empty() ? nullptr : all.front();
    }
    return *m_instance;
}

std::shared_ptr<Template> AssetsConfig::GetChoiceButtonModel(Decision::ButtonTypes type) const {
    // If two entries have the same look, the first in the list is used.
    const auto entry = std::ranges::find(choicePanels, type, &ChoicePanelType::buttonTypes);
    return entry == choicePanels.end() ? nullptr : entry->button;
}

} // namespace pw
