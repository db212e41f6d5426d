/*
 * Looks a text up in the installed manager, or gives the fixed fallback text when there is none.
 */
#include "core/facade/LocalisationAccess.h"

#include "core/localisation/TextManager.h"

namespace pw {

std::string LocalisationAccess::GetLocalisedString(std::string_view key) const {
    return m_manager ? m_manager->Get(key) : LocalisationManager::FALLBACK_TEXT;
}

} // namespace pw
