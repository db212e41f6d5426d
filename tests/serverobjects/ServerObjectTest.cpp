/*
 * Feeds short JSON texts through the key mappings of sample objects and checks which fields
 * change, what is written back and what is refused. Wheel is the nested object, and Van is the
 * document that holds it singly, in a list and in a map, so that one text can reach values at
 * several depths. Most tests go in through Van::Parse and then look at the fields or at
 * GenerateHashTable. The last ones compare update stamps and register classes by name with the
 * factory.
 */
#include "base/Statics.h"
#include "base/json/JsonCodec.h"
#include "serverobjects/KeyMap.h"
#include "serverobjects/ServerObjectFactory.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Wheel : ServerObjectBase {
    int size = 15;
    bool isSpare = false;

    void AddMappings(KeyMap& keys) const override {
        keys.Add("size", &Wheel::size, KeyMap::UPLOADABLE);
        keys.Add("spare", &Wheel::isSpare);
    }
};

// The defaults are telling values such as -1 and "unset", so that a field which the parse left
// alone can be told from one that it filled.
struct Van : ServerObjectDocument {
    bool flag = false;
    int count = -1;
    std::int64_t big = -1;
    float ratio = -1;
    std::string name = "unset";
    std::vector<int> gears = {1};
    std::optional<std::vector<std::optional<std::vector<std::int64_t>>>> grid;
    std::shared_ptr<Wheel> wheel;
    std::vector<Wheel> wheels;
    std::map<std::string, int> stock;
    std::map<std::string, std::shared_ptr<Wheel>> axles;
    JsonTable raw;

    void AddMappings(KeyMap& keys) const override {
        ServerObjectDocument::AddMappings(keys);
        keys.Add("object_id", &Van::name);
        keys.Add("flag", &Van::flag);
        keys.Add("count", &Van::count);
        keys.Add("big", &Van::big);
        keys.Add("ratio", &Van::ratio);
        keys.Add("name", &Van::name);
        keys.Add("gears", &Van::gears);
        keys.Add("grid", &Van::grid);
        keys.Add("wheel", &Van::wheel, KeyMap::UPLOADABLE);
        keys.Add("wheels", &Van::wheels);
        keys.Add("stock", &Van::stock);
        keys.Add("axles", &Van::axles);
        keys.Add("raw", &Van::raw);
    }

    // Takes the entries without their outer braces, so `"count": 3` is decoded as {"count": 3}.
    // With populateNow false the values wait for Populate. Giving back the object lets a test
    // parse and write a temporary in one expression.
    Van& Parse(const std::string& entries, bool populateNow = true) {
        ParseResponse(*JSON::JsonDecode("{" + entries + "}").As<JsonTable>(), populateNow);
        return *this;
    }
};

struct Pinned : ServerObjectDocument {
    bool DisableOverwriteCache() const override { return true; }
};

TEST(ServerObject, ConvertsOrIgnoresEachKindOfValue) {
    // Each row is a key, the JSON given and the JSON expected back. Halves round to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. A value of the wrong kind is ignored, so true leaves
    // count at -1, but inside a list it still takes a place, so [2, true, "3"] gives [2, 0, 3]. An
    // empty list leaves the default [1], while 7 for a wheel still makes one with its defaults.
    const std::array<const char*, 3> cases[] = {
        {"count", "2.5", "2"},
        {"count", "3.5", "4"},
        {"count", R"(" +42")", "42"},
        {"count", "000000000007", "7"},
        {"count", "true", "-1"},
        {"count", "null", "-1"},
        {"big", "1700000000123", "1700000000123"},
        {"ratio", "5", "5"},
        {"ratio", R"("1.5")", "1.5"},
        {"name", "12", R"("12")"},
        {"name", "0.1", R"("0.1")"},
        {"name", "[1]", R"("unset")"},
        {"flag", "1", "false"},
        {"gears", "[]", "[1]"},
        {"gears", "7", "[1]"},
        {"gears", R"([2, true, "3"])", "[2, 0, 3]"},
        {"grid", "[]", "null"},
        {"grid", "[[1, 2], []]", "[[1, 2], null]"},
        {"wheel", "null", "{}"},
        {"wheel", "7", R"({"size":15, "spare":false})"},
        {"raw", R"({"a":[1]})", R"({"a":[1]})"},
    };
    for (const auto& [key, given, stored] : cases) {
        // A new Van for each row keeps a default from being hidden by the value of the row before.
        const JsonTable written = Van().Parse(fmt::format(R"("{}": {})", key, given)).GenerateHashTable();
        EXPECT_EQ(JSON::JsonEncode(written[key]), stored) << key << ' ' << given;
    }
}

TEST(ServerObject, MalformedDataIsAnErrorThatKeepsEarlierFields) {
    // The limits lie close to what is accepted: 2147483648 is one more than an int holds, and
    // "2.5" is refused as text although the number 2.5 is rounded. A null is an error inside a
    // list but is ignored as a plain field.
    for (const std::string entry :
         {R"("count": 2147483648)", R"("count": "2.5")", R"("big": 1e30)", R"("ratio": "1,5")", R"("ratio": "nan")",
          R"("gears": [1, null])", R"("wheels": [3])", R"("wheels": [null])", R"("axles": {"front": 1})"}) {
        Van van;
        // flag comes before the bad entry both in the text and in AddMappings, so it is already
        // set at the throw. A failed parse is not rolled back.
        EXPECT_THROW(van.Parse(R"("flag": true, )" + entry), MappingError) << entry;
        EXPECT_TRUE(van.flag);
    }
    EXPECT_THAT([] { Van().Parse(R"("wheel": {"size": "big"})"); },
                testing::ThrowsMessage<MappingError>(testing::StartsWith("wheel: size: ")));
}

TEST(ServerObject, ASecondParseUpdatesInPlace) {
    Van van;
    van.Parse(R"("wheel": {"size": 17}, "wheels": [{"size": 17}], "stock": {"a": 1, "b": 2})");
    // The single wheel is updated and keeps size 17, but the list is built anew, so its wheel is
    // back at 15. The map is merged: null leaves "a" at 1, and true adds no entry for "d".
    van.Parse(R"("wheel": {"spare": true}, "wheels": [{}], "stock": {"a": null, "b": 3.0, "c": 4, "d": true})");
    EXPECT_EQ(van.wheel->size, 17);
    EXPECT_EQ(van.wheels.at(0).size, 15);
    EXPECT_THAT(van.stock, ElementsAre(Pair("a", 1), Pair("b", 3), Pair("c", 4)));
}

TEST(ServerObject, ADeferredParseReadsOnlyTheIdentityAtOnce) {
    Van van;
    van.Parse(R"("object_id": "v1", "count": 3)", false);
    EXPECT_EQ(van.GetObjectID(), "v1");
    EXPECT_EQ(van.count, -1);
    // Writing the object takes in the values held back, so count comes out as 3. Populate then has
    // nothing left to apply, and the 9 set in between survives.
    EXPECT_EQ(van.GenerateHashTable()["count"].Or(0), 3);
    // object_id is mapped to name too, but the identity is read on its own and does not arrive
    // through that mapping.
    EXPECT_EQ(van.name, "unset");
    van.count = 9;
    van.Populate();
    EXPECT_EQ(van.count, 9);
}

TEST(ServerObject, CloneCopiesEverythingAndUploadOnlyWhatIsMarked) {
    Van van;
    van.Parse(R"("count": 3, "grid": [[1], []], "wheel": {"size": 17}, "axles": {"front": {"spare": true}})");
    // Parsing [] would leave a copy at its default [1], so an emptied list shows whether Clone
    // carries over the real state.
    van.gears.clear();
    Van copy;
    copy.Clone(van);
    EXPECT_TRUE(copy.GenerateHashTable() == van.GenerateHashTable());
    // The mark counts at each level: wheel is marked in Van and size in Wheel, while spare and
    // count are left out.
    EXPECT_EQ(JSON::JsonEncode(van.GenerateHashTable(true)), R"({"wheel":{"size":17}})");
}

TEST(ServerObjectDocument, OnlyALaterStampIsNewer) {
    Van incoming;
    Van cached;
    const Pinned pinned;
    const Wheel wheel;
    incoming.updatedOn = cached.updatedOn = 100;
    EXPECT_FALSE(incoming.IsNewer(&cached));
    ++incoming.updatedOn;
    EXPECT_TRUE(incoming.IsNewer(&cached));
    EXPECT_FALSE(incoming.IsNewer(&pinned));
    // A Wheel is no document and has no stamp to compare, so the incoming document counts as
    // newer, as it does against null.
    EXPECT_TRUE(incoming.IsNewer(&wheel));
    EXPECT_TRUE(incoming.IsNewer(nullptr));
}

TEST(ServerObjectFactory, ANameKeepsItsFirstClassAndAClassItsFirstName) {
    ServerObjectFactory::RegisterType<Van>("van");
    ServerObjectFactory::RegisterType<Pinned>("van");
    // A second name for a known class works as an alias: "bus" makes a Van, whose objectType is
    // still "van".
    ServerObjectFactory::RegisterType<Van>("bus");
    EXPECT_FALSE(ServerObjectFactory::CreateInstance("car"));
    EXPECT_FALSE(ServerObjectFactory::GetObjectType(typeid(Pinned)));

    const auto bus = ServerObjectFactory::CreateInstance("bus");
    bus->Initialise("x");
    EXPECT_EQ(bus->objectID, "x");
    EXPECT_EQ(bus->objectType, "van");
    EXPECT_TRUE(bus->isTempObject);
    // Static state would otherwise reach the tests that run later in the same process.
    Statics::Clear();
}

} // namespace
} // namespace pw
