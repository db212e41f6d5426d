/*
 * Checks that the shipped gameplay settings apply until a file at the root replaces them.
 */
#include "game/common/GameplaySettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(GenericConfig, FindsTheShippedTuningUnlessAFileAtTheRootHidesIt) {
    const TestWorld world;
    EXPECT_FALSE(GameplaySettings::Instance()->bribeText.empty());
    world.WriteAsset("GameplaySettings.json", R"({"type": "GameplaySettings", "rammingSpeed": 1})");
    // Writing the file changes nothing yet; the settings in memory stay until Load.
    EXPECT_NE(GameplaySettings::Instance()->rammingSpeed, 1);
    GameplaySettings::Load();
    EXPECT_EQ(GameplaySettings::Instance()->rammingSpeed, 1);
}

} // namespace
} // namespace pw
