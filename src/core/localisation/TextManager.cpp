/*
 * Selects the device's language and routes single texts, though not GetAll, through a debug switch
 * in Shown.
 */
#include "core/localisation/TextManager.h"

#include "core/Ruzevore.h"

namespace pw {

void TextManager::InitializeInGame() {
    m_localisationManager.SetLanguage(Ruzevore::Core()->DeviceGetLanguageCode());
}

std::string TextManager::Shown(std::string text) {
    return *DEBUG_TEST_MISSING_STRINGS ? DEBUG_MISSING_STRING_TEXT : std::move(text);
}

} // namespace pw
