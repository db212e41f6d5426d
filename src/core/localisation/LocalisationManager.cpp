/*
 * Loads languages from resource files on demand and answers key lookups from the current one.
 * SetLanguage drives the loading: ReadLanguageFile parses a file, Register keeps it by the ID in
 * its text, and the chosen entry becomes m_currentLanguage. Until that succeeds, lookups give the
 * fallback text or an empty span.
 */
#include "core/localisation/LocalisationManager.h"

#include "base/Log.h"
#include "base/math/Random.h"
#include "core/utils/FileUtils.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace pw {

void LocalisationManager::SetLanguage(const std::string& languageID) {
    // Reading comes first so that a newer file replaces a loaded language; a file that isn't newer
    // returns false, and the loaded one still counts.
    const auto isAvailable = [this](const std::string& id) { return ReadLanguageFile(id) || DoLanguageExist(id); };
    const std::string withoutRegion = languageID.substr(0, languageID.find('_'));
    if (isAvailable(languageID)) {
        m_currentLanguageID = languageID;
    } else if (withoutRegion != languageID && isAvailable(withoutRegion)) {
        m_currentLanguageID = withoutRegion;
    } else {
        m_currentLanguageID = DEFAULT_LANGUAGE_ID;
        if (!DoLanguageExist(DEFAULT_LANGUAGE_ID)) {
            ReadLanguageFile(DEFAULT_LANGUAGE_ID);
        }
    }
    // Without this check, operator[] would insert a null entry that DoLanguageExist then reports
    // as loaded.
    if (DoLanguageExist(m_currentLanguageID)) {
        m_currentLanguage = m_languages[m_currentLanguageID];
    }
}

bool LocalisationManager::ReadLanguageFile(const std::string& languageId) {
    const auto text = Resources::Read(fmt::format("{}/{}{}", FILEFOLDER, BASEFILENAME, languageId), FILEEXTENSION);
    try {
        return text && Register(std::make_shared<LocalisedLanguage>(*text));
    } catch (const std::runtime_error& fault) {
        Log::Error("The text file is not in JSON format, {}", fault.what());
        return false;
    }
}

bool LocalisationManager::Register(std::shared_ptr<const LocalisedLanguage> language) {
    // A new ID starts as a null pointer, so any version is accepted. With version 3 registered, 3
    // is refused and 4 replaces it; m_currentLanguage keeps the old object until SetLanguage runs
    // again.
    auto& registered = m_languages[language->ID()];
    if (registered && registered->Version() >= language->Version()) {
        return false;
    }
    registered = std::move(language);
    return true;
}

void LocalisationManager::SaveLanguageToFile(std::string_view language, const std::string& languageID) {
    FileUtils::CreateWriteTextFile(FILEFOLDER, BASEFILENAME + languageID, language);
}

std::string LocalisationManager::GetString(std::string_view key) const {
    const std::string* text = m_currentLanguage ? m_currentLanguage->FindString(key) : nullptr;
    return text ? *text : FALLBACK_TEXT;
}

// The span points into the current language, so don't hold it across SetLanguage, which may
// release that object.
std::span<const std::string> LocalisationManager::GetArray(std::string_view key) const {
    const auto* array = m_currentLanguage ? m_currentLanguage->FindArray(key) : nullptr;
    return array ? *array : std::span<const std::string>();
}

std::string LocalisationManager::GetArrayEntry(std::string_view key, int index) const {
    return index >= 0 && index < GetArrayCount(key) ? GetArray(key)[index] : FALLBACK_TEXT;
}

std::string LocalisationManager::GetArrayRandomEntry(std::string_view key) const {
    // For a missing or empty array the count is 0, so GetArrayEntry rejects whatever index is
    // drawn.
    return GetArrayEntry(key, Random::Range(0, GetArrayCount(key)));
}

} // namespace pw
