/*
 * Checks which theme and time of day a level gets, and what that choice does to roads, lights and
 * weather. Most tests replace the tuned list of themes, set a level, let the theme manager choose,
 * and read the result back as one string such as "Town DAY". Tuning, theme manager and render
 * settings are shared state, so a test that uses them first starts a TestGame, and the unlocks
 * must be in place before the theme is set up.
 */
#include "base/EnumNames.h"
#include "core/Ruzevore.h"
#include "core/loading/ProgressManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/lighting/Light.h"
#include "engine/resources/Template.h"
#include "game/common/Tuning.h"
#include "game/patrol/road/Road.h"
#include "game/patrol/themes/LightingSwitches.h"
#include "game/patrol/themes/SceneLighting.h"
#include "game/patrol/themes/ThemeManager.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Replaces the whole list, so a theme that is left out is absent from the tuning and not merely
// locked.
void UnlockThemesAt(std::initializer_list<std::pair<const char*, int>> unlocks) {
    auto& themes = RemoteTuning().themeSettings->themeData;
    themes.clear();
    for (const auto& [clientID, level] : unlocks) {
        themes.emplace_back().clientID = clientID;
        themes.back().unlockOnLevel = level;
    }
}

/// The theme and the time of day that the level gets.
std::string SetUpThemeFor(int level) {
    // The level is set before UnlockThemes, which takes no level of its own.
    Ruzevore::GameCore()->ProgressManager()->OverrideLevel(level);
    ThemeManager& themes = *ThemeManager::Instance();
    themes.SetupTheme(themes.UnlockThemes());
    return themes.ActiveThemeData()->clientID + " " + std::string(EnumName(themes.ActiveLightingData()->lightingType));
}

TEST(Themes, TakeTurnsAndStayTheSameWhenALevelIsLoadedAgain) {
    TestGame game;
    UnlockThemesAt({{"Town", 0}, {"Farm", 5}});
    int level = 0;
    // The time of day runs on through a change of theme: Farm has sunset at level 6, Town takes
    // night at 7, and Farm comes back with night at 10. Farm's first level, 5, is a day although
    // level 4 was one too.
    for (const char* expected : {"Town DAY", "Town DAY", "Town SUNSET", "Town NIGHT", "Town DAY", "Farm DAY",
                                 "Farm SUNSET", "Town NIGHT", "Town DAY", "Town SUNSET", "Farm NIGHT"}) {
        EXPECT_EQ(SetUpThemeFor(level), expected) << level;
        EXPECT_EQ(SetUpThemeFor(level), expected) << level;
        // Stored only after both set-ups, because this is what moves the turn on; until then, the
        // same level has to give the same answer.
        ThemeManager::Instance()->StoreThemeProgress();
        ++level;
    }

    // The level is 11 by now. Farm NIGHT is followed by Farm DAY, so the turn was kept through the
    // relaunch; a fresh start would give Town DAY.
    game.Relaunch();
    EXPECT_EQ(SetUpThemeFor(level), "Farm DAY");
}

TEST(Themes, FallBackOnTheFirstBuiltInOne) {
    TestGame game;
    UnlockThemesAt({});
    EXPECT_EQ(SetUpThemeFor(0), "Town DAY");
    // An unlock entry alone does not make a theme: Moon is open from level 0 and still is not
    // chosen.
    UnlockThemesAt({{"Moon", 0}});
    EXPECT_EQ(SetUpThemeFor(0), "Town DAY");
}

TEST(Themes, ShowProgressTowardsTheNextOne) {
    TestGame game;
    // Snow stands before Farm on purpose: the next theme goes by unlock level, not by place in the
    // list.
    UnlockThemesAt({{"Town", 0}, {"Snow", 9}, {"Farm", 5}});
    // Progress runs from one unlock to the next: level 1 of 5 is 0.2, and level 6 is (6 - 5) / (9
    // - 5) = 0.25. Level 5 itself still shows Farm, at its full 1.0.
    for (const auto& [level, progress, icon] :
         {std::tuple(1, 0.2f, "Farm"), {4, 0.8f, "Farm"}, {5, 1.0f, "Farm"}, {6, 0.25f, "Snow"}}) {
        SetUpThemeFor(level);
        EXPECT_FLOAT_EQ(ThemeManager::GetThemeProgress(), progress);
        EXPECT_EQ(ThemeManager::Instance()->GetNextThemeIcon()->Name(), icon);
    }
    // Beyond the last unlock, at 9, there is no next theme and the icon is empty.
    SetUpThemeFor(10);
    EXPECT_FALSE(ThemeManager::Instance()->GetNextThemeIcon());
}

TEST(Themes, UseTheNextTimeOfDayForOneThatTheyLack) {
    ThemeData theme;
    // A theme without any lighting gives null.
    EXPECT_FALSE(theme.FindLighting(LightingType::DAY));
    for (const LightingType type : {LightingType::DAY, LightingType::NIGHT}) {
        theme.lightingData.emplace_back(std::make_shared<LightingScriptable>())->lightingType = type;
    }
    // Sunset is missing, so the search goes on to night. With night removed as well, it wraps
    // round to day.
    EXPECT_EQ(theme.FindLighting(LightingType::SUNSET), theme.lightingData[1]);
    theme.lightingData.pop_back();
    EXPECT_EQ(theme.FindLighting(LightingType::SUNSET), theme.lightingData[0]);
}

TEST(Themes, EachHasRoadsOfEveryWidth) {
    TestGame game;
    for (const char* clientID : {"Town", "Highway", "Desert", "Farm", "Snow"}) {
        // With a single theme unlocked, the choice is certain.
        UnlockThemesAt({{clientID, 0}});
        ASSERT_EQ(SetUpThemeFor(0), std::string(clientID) + " DAY");
        for (const int lanes : {2, 3, 4}) {
            const auto chunks = ThemeManager::Instance()->GetRoadChunks(static_cast<ThemeData::Lanes>(lanes));
            ASSERT_EQ(chunks.size(), 3U);
            for (const auto& chunk : chunks) {
                const Ref<Road> road = chunk->Root().GetComponent<Road>();
                EXPECT_EQ(road->Length(), 240);
                ASSERT_EQ(road->LaneCount(), lanes);
                // The first lane's x is -2, -4 or -6 for 2, 3 or 4 lanes, which is where the
                // leftmost lane lies when lanes 4 apart are centred on x = 0.
                EXPECT_EQ(road->GetLanes().front()->Object().Position().x, static_cast<float>(2 - 2 * lanes));
            }
        }
    }
}

TEST(Themes, LightTheWorldAndBringTheirWeather) {
    TestGame game;
    const Ref<SceneObject> snowfall = SceneLighting::Instance()->Object().Find("Snowfall");
    // Checked beforehand, or the later check could pass on snow that was falling all along.
    EXPECT_FALSE(snowfall->IsActive());

    UnlockThemesAt({{"Snow", 0}});
    // Has to be set before the theme is chosen, so that level 0 opens at night and not by day.
    ThemeManager::GetThemeData("Snow")->startingLighting = LightingType::NIGHT;
    ASSERT_EQ(SetUpThemeFor(0), "Snow NIGHT");
    SceneLighting::Instance()->SetUpLights();
    EXPECT_TRUE(snowfall->IsActive());
    EXPECT_TRUE(RenderSettings::Get().fog.enabled);
    EXPECT_EQ(RenderSettings::Get().lamps, 1);
    EXPECT_LT(RenderSettings::Get().sun->Intensity(), 0.5f);

    // Made while night is the active lighting, which the set's sky has to follow.
    const Ref<SceneObject> set = Instantiate(ThemeManager::Instance()->ActiveThemeData()->interrogationEnvironment);
    EXPECT_TRUE(set->Find("SkyNight")->IsActive());
    EXPECT_FALSE(set->Find("SkyDay")->IsActive());
}

TEST(Themes, LightTheDriversWindowAfterDarkWithALightingOfItsOwn) {
    TestGame game;
    for (const char* clientID : {"Town", "Highway", "Desert", "Farm", "Snow"}) {
        for (const auto& preset : ThemeManager::GetThemeData(clientID)->lightingData) {
            const bool isDark = preset->lightingType != LightingType::DAY;
            // Works both ways: sunset and night must have a close-up lighting, and day must not.
            EXPECT_EQ(preset->closeUpLighting != nullptr, isDark) << clientID << " " << EnumName(preset->lightingType);
        }
    }

    UnlockThemesAt({{"Town", 0}});
    ThemeManager::GetThemeData("Town")->startingLighting = LightingType::NIGHT;
    ASSERT_EQ(SetUpThemeFor(0), "Town NIGHT");
    SceneLighting::Instance()->SetUpLights();
    const LightingScriptable& road = *ThemeManager::Instance()->ActiveLightingData();
    // A reference to the live light, so the checks below see each change without fetching it
    // again.
    const Light& sun = *RenderSettings::Get().sun;

    const Ref<SceneObject> window = SceneObject::Create("Window");
    // Takes effect as the component is added, with no step in between; switching the object off
    // below gives the road's own values back.
    window->AddComponent<CloseUpLighting>();
    EXPECT_EQ(sun.Intensity(), road.closeUpLighting->sceneLightIntensity);
    EXPECT_EQ(RenderSettings::Get().ambient.equator, road.closeUpLighting->ambientEquatorColor);
    EXPECT_EQ(RenderSettings::Get().fog.end, road.closeUpLighting->fogEnd);

    window->SetActive(false);
    EXPECT_EQ(sun.Intensity(), road.sceneLightIntensity);
    EXPECT_EQ(RenderSettings::Get().ambient.equator, road.ambientEquatorColor);
    EXPECT_EQ(RenderSettings::Get().fog.end, road.fogEnd);
}

} // namespace
} // namespace pw
