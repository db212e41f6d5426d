#include "kit/data/GameplaySettings.h"
#include "kit/data/PlayerPrefsExtension.h"
#include "kit/data/Pool.h"
#include "kit/widgets/UITextSave.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(GenericConfig, FindsTheShippedTuningUnlessAFileAtTheRootHidesIt) {
    const TestWorld world;
    EXPECT_FALSE(GameplaySettings::Instance()->bribeText.empty());
    world.WriteAsset("GameplaySettings.json", R"({"type": "GameplaySettings", "rammingSpeed": 1})");
    EXPECT_NE(GameplaySettings::Instance()->rammingSpeed, 1);
    GameplaySettings::Load();
    EXPECT_EQ(GameplaySettings::Instance()->rammingSpeed, 1);
}

TEST(Pool, ReusesItsCopiesAndGrowsOnlyWhenDynamic) {
    const TestWorld world;
    world.WriteAsset("Cone.json", R"({"UITextSave": {}})");
    const Ref<SceneObject> road = SceneObject::Create("Road");
    for (const bool isDynamic : {false, true}) {
        const Ref<SceneObject> store = SceneObject::Create("Store");
        Pool<UITextSave> pool(isDynamic, Resources::Load<Template>("Cone"), 2, store);
        store->Child(0).DestroyImmediate();
        const Ref<UITextSave> cone = pool.GetElement();
        EXPECT_EQ(cone->Name(), "Cone");
        EXPECT_EQ(pool.GetElement() != nullptr, isDynamic);

        pool.ReturnElement(cone);
        EXPECT_FALSE(cone->Object().IsActive());
        EXPECT_EQ(pool.GetElement(road), cone);
        EXPECT_TRUE(cone->Object().IsActive() && cone->Object().IsChildOf(*road));
    }
}

TEST(PlayerPrefsExtension, KeepsLongsExactlyAndReadsJunkAsZero) {
    using namespace PlayerPrefsExtension;
    const TestWorld world;
    SetLong("long", -9007199254740993);
    Platform::Get().preferences.SetString("junk", "soon");
    Platform::Get().preferences.SetInt("two", 2);
    EXPECT_EQ(GetLong("long"), -9007199254740993);
    EXPECT_EQ(GetLong("junk", 5), 0);
    EXPECT_EQ(GetLong("missing", 5), 5);
    EXPECT_TRUE(GetBool("missing", true));
    EXPECT_FALSE(GetBool("two", true));
}

} // namespace
} // namespace pw
