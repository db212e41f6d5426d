/*
 * Covers three small data helpers: a pool of object copies, typed reads of stored preferences, and
 * a list accessor with a saved index. They share no state, and each test creates its own TestWorld
 * for the objects, assets and preferences it touches. The expected values lie mostly at the edges,
 * such as an empty pool, unreadable text or an index past the end of the list.
 */
#include "kit/data/Accessor.h"
#include "kit/data/PlayerPrefsExtension.h"
#include "kit/data/Pool.h"
#include "kit/widgets/UITextSave.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(Pool, ReusesItsCopiesAndGrowsOnlyWhenDynamic) {
    const TestWorld world;
    world.WriteAsset("Cone.json", R"({"UITextSave": {}})");
    const Ref<SceneObject> road = SceneObject::Create("Road");
    for (const bool isDynamic : {false, true}) {
        const Ref<SceneObject> store = SceneObject::Create("Store");
        Pool<UITextSave> pool(isDynamic, Resources::Load<Template>("Cone"), 2, store);
        // Destroys one of the two ready copies behind the pool's back. The pool must pass over it,
        // so one copy is left and a second request yields null unless the pool may grow.
        store->Child(0).DestroyImmediate();
        const Ref<UITextSave> cone = pool.GetElement();
        EXPECT_EQ(cone->Name(), "Cone");
        EXPECT_EQ(pool.GetElement() != nullptr, isDynamic);

        pool.ReturnElement(cone);
        EXPECT_FALSE(cone->Object().IsActive());
        // The returned copy is handed out again, switched on and moved under the requested parent.
        EXPECT_EQ(pool.GetElement(road), cone);
        EXPECT_TRUE(cone->Object().IsActive() && cone->Object().IsChildOf(*road));
    }
}

TEST(PlayerPrefsExtension, KeepsLongsExactlyAndReadsJunkAsZero) {
    using namespace PlayerPrefsExtension;
    const TestWorld world;
    // This is -(2^53 + 1), which a double cannot hold, so a detour through one would change it.
    SetLong("long", -9007199254740993);
    Platform::Get().preferences.SetString("junk", "soon");
    Platform::Get().preferences.SetInt("two", 2);
    EXPECT_EQ(GetLong("long"), -9007199254740993);
    // The default stands in for a missing key, not for text that is no number.
    EXPECT_EQ(GetLong("junk", 5), 0);
    EXPECT_EQ(GetLong("missing", 5), 5);
    EXPECT_TRUE(GetBool("missing", true));
    // A stored 2 does not read as true, and as the key exists the default is not used.
    EXPECT_FALSE(GetBool("two", true));
}

struct Digits : Accessor<Digits, int> {
    using Accessor::m_clamp;
    using Accessor::m_loop;
    using Accessor::m_loopLastX;

    std::string SetIndexSaveKey() const override { return "digit"; }
    std::string SetIndexSaveSubKey() const override { return "_a"; }
};

TEST(Accessor, LoopsOrClampsItsSavedIndex) {
    const TestWorld world;
    Digits& digits = *Digits::Instance();
    EXPECT_THROW(digits.GetCurrent(), std::out_of_range);
    digits.SetList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    digits.IncrementIndex(12);
    // The index is saved unwrapped, under the key and sub-key joined; wrapping happens on reading,
    // where 12 % 10 gives 2.
    EXPECT_EQ(Platform::Get().preferences.GetInt("digit_a"), 12);
    EXPECT_EQ(digits.GetCurrent(), 2);
    digits.m_loopLastX = 3;
    // Past the end, only the last three entries repeat: 12 is (12 - 10) % 3 = 2 steps after 7,
    // giving 9, and 13 starts again at 7.
    EXPECT_EQ(digits.Get(12), 9);
    EXPECT_EQ(digits.Get(13), 7);
    digits.m_loop = false;
    EXPECT_THROW(digits.Get(13), std::out_of_range);
    digits.m_clamp = true;
    EXPECT_EQ(digits.Get(13), 9);
}

} // namespace
} // namespace pw
