#pragma once

#include "core/scene/MonoSingleton.h"
#include "game/common/levels/ThemeData.h"

#include <optional>

namespace pw {

class Sprite;
struct ThemeSettings;

/// Chooses each level's theme and time of day. The unlocked themes take turns, a few levels each; the time of day moves
/// on with every level. The choice is worked out afresh from the save, so it holds however often a level is loaded.
class ThemeManager : public MonoSingleton<ThemeManager> {
public:
    using LightingType = pw::LightingType;

    struct ThemeIcons {
        static void Describe(Fields<ThemeIcons>& fields);

        std::string clientID;
        std::shared_ptr<Sprite> icon;
    };

    static void Describe(Fields<ThemeManager>& fields);

    static std::shared_ptr<ThemeData> GetThemeData(std::string_view clientID);
    /// -1 for a theme that the settings do not list.
    static int GetUnlockLevel(std::string_view clientID, const ThemeSettings& settings);
    /// The first to unlock at this level or later; empty when there is none.
    static std::string GetNextTheme(const ThemeSettings& settings);
    /// The last that unlocked before this level.
    static std::optional<std::string> GetPreviousTheme(const ThemeSettings& settings);
    /// How far this level lies from the previous theme's towards the next one's.
    static float GetThemeProgress();
    static std::vector<std::string> AddStringAtIndex(std::vector<std::string> list, std::string value, int index);

    /// True when this level brings a new theme.
    bool UnlockThemes();
    void SetupTheme(bool hasJustUnlockedTheme);
    void StoreThemeProgress() const;
    void SetForcedTheme(std::string clientID) { m_forcedTheme = std::move(clientID); }

    void SetupVIPLighting() { m_activeLightingData = m_vipLighting; }
    void SetupCityMapLighting() { m_activeLightingData = m_cityMapLighting; }
    void SetupPoliceStoryLighting();

    /// Empty when the active theme has no road that wide.
    std::vector<std::shared_ptr<Template>> GetRoadChunks(ThemeData::Lanes amountOfLanes);
    std::shared_ptr<Sprite> GetNextThemeIcon() const;
    std::shared_ptr<Sprite> GetThemeIcon(std::string_view clientID) const;
    const std::shared_ptr<ThemeData>& ActiveThemeData() const { return m_activeThemeData; }
    const std::shared_ptr<LightingScriptable>& ActiveLightingData() const { return m_activeLightingData; }
    /// At sunset and at night.
    bool IsDark() const { return m_activeLightingData && m_activeLightingData->lightingType != LightingType::DAY; }

private:
    void AdvanceLoop();
    void Activate(const std::string& clientID);
    void ChooseLighting(bool hasJustUnlockedTheme);

    /// One for each theme that ships; the first stands in for a theme that cannot be had.
    std::vector<ThemeIcons> m_themeIcons;
    std::string m_forcedTheme;
    std::shared_ptr<LightingScriptable> m_vipLighting;
    std::shared_ptr<LightingScriptable> m_cityMapLighting;

    std::shared_ptr<ThemeData> m_activeThemeData;
    std::shared_ptr<ThemeLaneData> m_activeLaneData;
    std::shared_ptr<LightingScriptable> m_activeLightingData;
    std::vector<std::string> m_themeLoop;
    int m_levelsOnTheme = 0;
    int m_lightingIndex = 0;
    std::string m_lastLoadedRoads;
};

} // namespace pw
