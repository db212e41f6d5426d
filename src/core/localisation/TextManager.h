#pragma once

#include "base/Statics.h"
#include "base/Tracked.h"
#include "core/localisation/LocalisationManager.h"

#include <span>
#include <string>
#include <string_view>

namespace pw {

/// The texts of the device's language, by key.
class TextManager : public Tracked {
public:
    static constexpr const char* ELLIPSIS = "...";
    static constexpr const char* DEBUG_MISSING_STRING_TEXT = "_0_";
    /// Blanks out every text that is looked up, so that those which are not stand out.
    static inline Static<bool> DEBUG_TEST_MISSING_STRINGS;

    void Initialise() { InitializeInGame(); }
    void InitializeInGame();

    std::string Get(std::string_view key) const { return Shown(m_localisationManager.GetString(key)); }
    std::string Get(std::string_view key, int index) const {
        return Shown(m_localisationManager.GetArrayEntry(key, index));
    }
    std::string GetRandom(std::string_view arrayKey) const {
        return Shown(m_localisationManager.GetArrayRandomEntry(arrayKey));
    }
    std::span<const std::string> GetAll(std::string_view key) const { return m_localisationManager.GetArray(key); }
    int Count(std::string_view key) const { return m_localisationManager.GetArrayCount(key); }
    bool Contains(std::string_view key) const { return m_localisationManager.ContainsKey(key); }

private:
    static std::string Shown(std::string text);

    LocalisationManager m_localisationManager;
};

} // namespace pw
