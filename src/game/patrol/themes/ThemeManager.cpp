/*
 * Keeps the order of the unlocked themes in the save and derives the active theme and lighting
 * preset from it. UnlockThemes must run first, since it reads the loop and the level count that
 * SetupTheme then advances. SetupTheme activates the theme at the front of the loop, picks a time
 * of day and announces the theme. The advanced values stay in memory until StoreThemeProgress
 * writes them, so repeating the first two calls without it starts from the same saved values.
 */
#include "game/patrol/themes/ThemeManager.h"

#include "base/Log.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/levels/PoliceStoryLevelData.h"

#include <algorithm>
#include <ranges>

namespace pw {
namespace {

constexpr std::string_view THEME_LOOP_KEY = "unlocked_themes";
constexpr std::string_view LEVELS_ON_THEME_KEY = "completed_levels_on_theme";
constexpr std::string_view LIGHTING_KEY = "current_lighting";

template <class T>
std::shared_ptr<T> LoadThemeAsset(std::string_view name) {
    return Resources::Load<T>("Themes/" + std::string(name));
}

/// The first listed of the themes whose unlock level is nearest to this level, before it or not.
std::optional<std::string> NearestUnlock(const ThemeSettings& settings, bool before) {
    std::optional<std::string> nearest;
    std::int64_t nearestGap = 0;
    for (const ThemeSettingsServerData& theme : settings.themeData) {
        // The gap is negative for a theme that unlocked earlier. With unlock levels 5, 10 and 20
        // at level 10 the gaps are -5, 0 and 10, so the search before finds 5 and the other finds
        // 10. The 64-bit type keeps the subtraction from overflowing an int.
        const std::int64_t gap = std::int64_t{ThemeManager::GetUnlockLevel(theme.clientID, settings)} - CurrentLevel();
        // The strict comparison keeps the earlier entry when two themes unlock on the same level.
        if ((gap < 0) == before && (!nearest || std::abs(gap) < nearestGap)) {
            nearest = theme.clientID;
            nearestGap = std::abs(gap);
        }
    }
    return nearest;
}

const ThemeSettings& CurrentThemeSettings() {
    return *RemoteTuning().themeSettings;
}

} // namespace

PW_REGISTER(ThemeManager);

void ThemeManager::ThemeIcons::Describe(Fields<ThemeIcons>& fields) {
    fields.Add("clientID", &ThemeIcons::clientID);
    fields.Add("icon", &ThemeIcons::icon);
}

void ThemeManager::Describe(Fields<ThemeManager>& fields) {
    fields.Add("themeIcons", &ThemeManager::m_themeIcons);
    fields.Add("vipLighting", &ThemeManager::m_vipLighting);
    fields.Add("cityMapLighting", &ThemeManager::m_cityMapLighting);
}

std::shared_ptr<ThemeData> ThemeManager::GetThemeData(std::string_view clientID) {
    return LoadThemeAsset<ThemeData>(clientID);
}

int ThemeManager::GetUnlockLevel(std::string_view clientID, const ThemeSettings& settings) {
    const auto theme = std::ranges::find(settings.themeData, clientID, &ThemeSettingsServerData::clientID);
    return theme != settings.themeData.end() ? theme->unlockOnLevel : -1;
}

std::string ThemeManager::GetNextTheme(const ThemeSettings& settings) {
    return NearestUnlock(settings, false).value_or("");
}

std::optional<std::string> ThemeManager::GetPreviousTheme(const ThemeSettings& settings) {
    return NearestUnlock(settings, true);
}

float ThemeManager::GetThemeProgress() {
    const ThemeSettings& settings = CurrentThemeSettings();
    const auto next = static_cast<float>(GetUnlockLevel(GetNextTheme(settings), settings));
    const auto previous = static_cast<float>(GetUnlockLevel(GetPreviousTheme(settings).value_or(""), settings));
    // With themes at 10 and 20, level 15 gives 5 / 10 = 0.5. Equal levels would divide by zero.
    return next == previous ? 0 : (static_cast<float>(CurrentLevel()) - previous) / (next - previous);
}

std::vector<std::string> ThemeManager::AddStringAtIndex(std::vector<std::string> list, std::string value, int index) {
    // The index is clamped, as inserting outside the list is undefined: index 9 in a list of 3
    // appends, and a negative one prepends.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(value));
    return list;
}

bool ThemeManager::UnlockThemes() {
    m_themeLoop = Brelvo::GetList<std::string>(THEME_LOOP_KEY);
    // The -1 of a new save becomes 0 in AdvanceLoop, so the first theme gets its full number of
    // levels.
    m_levelsOnTheme = Brelvo::GetInt(LEVELS_ON_THEME_KEY, -1);

    bool hasUnlocked = false;
    const ThemeSettings& settings = CurrentThemeSettings();
    // Each match goes to the front, so walking backwards leaves themes that share an unlock level
    // in their listed order: A and B end up as A, B, then the older ones.
    for (const ThemeSettingsServerData& theme : std::views::reverse(settings.themeData)) {
        if (GetUnlockLevel(theme.clientID, settings) == CurrentLevel()) {
            m_themeLoop = AddStringAtIndex(std::move(m_themeLoop), theme.clientID, 0);
            m_levelsOnTheme = 0;
            hasUnlocked = true;
        }
    }
    Brelvo::Save();
    return hasUnlocked;
}

void ThemeManager::SetupTheme(bool hasJustUnlockedTheme) {
    AdvanceLoop();
    Activate(m_themeLoop.front());
    ChooseLighting(hasJustUnlockedTheme);
    GameplayEvents::SendThemeSelected(m_activeThemeData);
}

void ThemeManager::AdvanceLoop() {
    if (m_themeLoop.empty()) {
        // A player who has unlocked nothing gets the first theme with an icon. The loop must not
        // stay empty, because the rotation and SetupTheme's front() need an element.
        m_themeLoop.push_back(m_themeIcons.at(0).clientID);
    }
    // With a change every 3 levels, the counts 0, 1 and 2 keep the theme, and the next step resets
    // the count and moves the front theme to the back. A loop of one theme stays as it is.
    if (++m_levelsOnTheme >= CurrentThemeSettings().changeThemeEveryXLevels) {
        m_levelsOnTheme = 0;
        std::ranges::rotate(m_themeLoop, m_themeLoop.begin() + 1);
    }
}

void ThemeManager::Activate(const std::string& clientID) {
    // Keeping a theme that is already active avoids releasing and loading it again.
    if (m_activeThemeData && m_activeThemeData->clientID == clientID) {
        return;
    }
    if (m_activeThemeData) {
        Resources::Release(*m_activeThemeData);
    }
    m_activeThemeData = GetThemeData(clientID);
    if (!m_activeThemeData) {
        Log::Warning("There is no theme \"{}\"", clientID);
        // This one has to load, because ChooseLighting reads the active theme without a check.
        m_activeThemeData = GetThemeData(m_themeIcons.at(0).clientID);
    }
}

void ThemeManager::ChooseLighting(bool hasJustUnlockedTheme) {
    m_lightingIndex = Brelvo::GetInt(LIGHTING_KEY, -1);
    LightingType wanted = m_activeThemeData->startingLighting;
    if (!hasJustUnlockedTheme) {
        // NIGHT ends the cycle: a saved index of NIGHT, one beyond it or the -1 of a new save
        // starts at 0, and others move on by one. A theme just unlocked shows its own starting
        // lighting instead and leaves the index alone, so the cycle resumes from there on the next
        // level.
        const bool startsAgain = m_lightingIndex < 0 || m_lightingIndex >= static_cast<int>(LightingType::NIGHT);
        m_lightingIndex = startsAgain ? 0 : m_lightingIndex + 1;
        wanted = static_cast<LightingType>(m_lightingIndex);
    }
    // When the theme lacks this lighting, the preset that was active before stays in use.
    if (auto preset = m_activeThemeData->FindLighting(wanted)) {
        m_activeLightingData = std::move(preset);
    } else {
        Log::Warning("Can not find lighting data");
    }
}

// Call it only after SetupTheme, or the members' initial values would overwrite the saved
// progress.
void ThemeManager::StoreThemeProgress() const {
    Brelvo::SetList(THEME_LOOP_KEY, m_themeLoop);
    Brelvo::SetInt(LEVELS_ON_THEME_KEY, m_levelsOnTheme);
    Brelvo::SetInt(LIGHTING_KEY, m_lightingIndex);
    Brelvo::Save();
}

void ThemeManager::SetupPoliceStoryLighting() {
    if (const auto story = LevelFlow::Get()->GetLevelData<PoliceStoryLevelData>()) {
        m_activeLightingData = story->lightingData;
    }
}

std::vector<std::shared_ptr<Template>> ThemeManager::GetRoadChunks(ThemeData::Lanes amountOfLanes) {
    if (!m_activeThemeData) {
        return {};
    }
    const auto chunks = std::ranges::find(m_activeThemeData->laneChunks, amountOfLanes, &ThemeData::LaneChunks::lanes);
    if (chunks == m_activeThemeData->laneChunks.end()) {
        return {};
    }
    // The lane data is cached by name, so repeated calls for the same width load nothing. The name
    // is stored before the load, so a failed one is not tried again until another name is asked
    // for.
    if (chunks->roads != m_lastLoadedRoads) {
        if (m_activeLaneData) {
            Resources::Release(*m_activeLaneData);
        }
        m_lastLoadedRoads = chunks->roads;
        m_activeLaneData = LoadThemeAsset<ThemeLaneData>(chunks->roads);
    }
    return m_activeLaneData ? m_activeLaneData->roads : std::vector<std::shared_ptr<Template>>();
}

std::shared_ptr<Sprite> ThemeManager::GetNextThemeIcon() const {
    return GetThemeIcon(GetNextTheme(CurrentThemeSettings()));
}

std::shared_ptr<Sprite> ThemeManager::GetThemeIcon(std::string_view clientID) const {
    const auto entry = std::ranges::find(m_themeIcons, clientID, &ThemeIcons::clientID);
    // Null for a theme without an entry in the icon list.
    return entry != m_themeIcons.end() ? entry->icon : nullptr;
}

} // namespace pw
