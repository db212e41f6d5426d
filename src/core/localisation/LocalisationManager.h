#pragma once

#include "core/localisation/LocalisedLanguage.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace pw {

/// Loads languages and looks texts up in the current one. What is missing reads as FALLBACK_TEXT, or as empty.
class LocalisationManager {
public:
    static constexpr const char* FALLBACK_TEXT = "-KEY NOT FOUND-";
    static constexpr const char* DEFAULT_LANGUAGE_ID = "en";
    static constexpr const char* FILEFOLDER = "Configs/Localisation";
    static constexpr const char* BASEFILENAME = "Localisation_";
    static constexpr const char* FILEEXTENSION = ".txt";

    void Initialize() { m_currentLanguageID = DEFAULT_LANGUAGE_ID; }
    /// Falls back from "pt_BR" to "pt", and from there to English.
    void SetLanguage(const std::string& languageID);
    void SetCurrentLanguage(const std::string& languageID) { SetLanguage(languageID); }
    const std::string& GetCurrentLanguageID() const { return m_currentLanguageID; }
    int GetCurrentVersion() const { return m_currentLanguage ? m_currentLanguage->Version() : 0; }

    /// True when the file added a language, or a newer version of one.
    bool ReadLanguageFile(const std::string& languageId);
    bool DoLanguageExist(const std::string& languageID) const { return m_languages.contains(languageID); }
    /// For authoring: it writes below the working folder.
    static void SaveLanguageToFile(std::string_view language, const std::string& languageID);
    static void SaveLanguageStringToFile(std::string_view language, const std::string& languageID) {
        SaveLanguageToFile(language, languageID);
    }

    std::string GetString(std::string_view key) const;
    /// Looks at the top level only.
    bool ContainsKey(std::string_view key) const { return m_currentLanguage && m_currentLanguage->HasTopLevel(key); }
    std::span<const std::string> GetArray(std::string_view key) const;
    int GetArrayCount(std::string_view key) const { return static_cast<int>(GetArray(key).size()); }
    std::string GetArrayEntry(std::string_view key, int index) const;
    std::string GetArrayRandomEntry(std::string_view key) const;

private:
    bool Register(std::shared_ptr<const LocalisedLanguage> language);

    std::string m_currentLanguageID = DEFAULT_LANGUAGE_ID;
    std::map<std::string, std::shared_ptr<const LocalisedLanguage>> m_languages;
    std::shared_ptr<const LocalisedLanguage> m_currentLanguage;
};

} // namespace pw
