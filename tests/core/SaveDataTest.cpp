/*
 * Checks that save data survives from one run of the game to the next, using a fake phone that
 * outlives the runs. A SavingRun builds a world and its services on that phone; values set through
 * Brelvo reach the phone's preferences when Save is called, and a later run reads them back from
 * there. The tests also look at the stored form directly, plant damaged or older data before a run
 * starts, and move the phone's clock to check play time. Two runs must not overlap, so an earlier
 * one is closed in a block of its own.
 */
#include "base/json/JsonCodec.h"
#include "core/Brelvo.h"
#include "core/CoreServices.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/KitBuckets.h"
#include "core/utils/Compression.h"
#include "core/utils/VendorID.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <chrono>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A sub key is appended to this key in storage: "A" is stored as best_scoreA.
constexpr auto ANY_KEY = BucketGameplaySubmodule::BEST_SCORE;
constexpr auto ANY_BUCKET = "BUCKET_GAMEPLAYSUBMODULE";

/// One run of the game, as far as its save data goes.
struct SavingRun : SaveDataManager::IDelegate {
    // The world is declared before the services, so it is there when they are built and outlives
    // them.
    explicit SavingRun(FakePlatform& phone) : world(phone), services({.saveData = this}) {}

    void CreateProjectBuckets(SaveDataManager::Buckets& buckets) override {
        // Just the gameplay bucket has to be supplied here; the audio bucket that the tests use
        // exists without it.
        buckets.push_back(std::make_unique<BucketGameplaySubmodule>());
    }

    TestWorld world;
    CoreServices services;
};

struct SaveDataTest : testing::Test {
    /// After a first run, each one starts from `preferences.saved`.
    SaveDataTest() { TestWorld firstRun(phone); }

    // Throws if the bucket was never stored or is held as something other than text, which fails
    // the test.
    Json Stored(const char* bucket) {
        return JSON::JsonDecode(std::get<std::string>(phone.preferences.saved.at(bucket)));
    }
    // The envelope is JSON with the contents in "data", as compressed text that again holds JSON.
    std::string Content(const char* bucket) {
        return Compression::DecompressStringGZip(Stored(bucket)["data"].Text()).value();
    }

    FakePlatform phone;
};

TEST_F(SaveDataTest, EveryKindOfValueOutlivesARun) {
    const std::vector<std::string> names = {"Zoë \"Z\"", "", "a,b\n"};
    const std::map<std::string, int> counts = {{"a", 1}, {"b", -2}};
    const std::vector<float> floats = {0.1f, 2, -1e20f, 1e-7f};
    {
        SavingRun run(phone);
        Brelvo::SetInt(ANY_KEY, std::numeric_limits<int>::min(), "int");
        Brelvo::SetBool(ANY_KEY, true, "bool");
        Brelvo::SetLong(ANY_KEY, -5'000'000'000, "long");
        Brelvo::SetString(ANY_KEY, names[0], "string");
        Brelvo::SetList(ANY_KEY, names, "list");
        run.services.saveDataManager.SetDictionary(ANY_KEY, "dictionary", counts);
        for (const float value : floats) {
            // The value's text serves as the sub key; the four texts differ, 1e-7 giving
            // "0.000000".
            Brelvo::SetFloat(ANY_KEY, value, std::to_string(value));
        }
        Brelvo::Save();
        // Set after the save, so the next run must not find it.
        Brelvo::SetInt(ANY_KEY, 7, "unsaved");
    }
    SavingRun run(phone);
    EXPECT_EQ(Brelvo::GetInt(ANY_KEY, 0, "int"), std::numeric_limits<int>::min());
    EXPECT_TRUE(Brelvo::GetBool(ANY_KEY, false, "bool"));
    EXPECT_EQ(Brelvo::GetLong(ANY_KEY, 0, "long"), -5'000'000'000);
    EXPECT_EQ(Brelvo::GetString(ANY_KEY, "", "string"), names[0]);
    EXPECT_EQ(Brelvo::GetList<std::string>(ANY_KEY, "list"), names);
    EXPECT_EQ((run.services.saveDataManager.GetDictionary<std::string, int>(ANY_KEY, "dictionary")), counts);
    for (const float value : floats) {
        EXPECT_EQ(Brelvo::GetFloat(ANY_KEY, -1, std::to_string(value)), value);
    }
    EXPECT_EQ(Brelvo::GetInt(ANY_KEY, -1, "unsaved"), -1);
    // A value is not converted between kinds: the int is no long, and the string is no list, so
    // the default and an empty list come back.
    EXPECT_EQ(Brelvo::GetLong(ANY_KEY, 9, "int"), 9);
    EXPECT_TRUE(Brelvo::GetList<int>(ANY_KEY, "string").empty());
}

TEST_F(SaveDataTest, ChangedBucketsAreStoredCompressedLessWhatJsonCannotHold) {
    SavingRun run(phone);
    Brelvo::SetBool(ANY_KEY, true, "A");
    // JSON has no form for NaN or infinity. Such an entry is left out, and the rest of the bucket
    // must still be stored.
    Brelvo::SetFloat(ANY_KEY, std::numeric_limits<float>::quiet_NaN(), "NaN");
    Brelvo::SetFloat(ANY_KEY, std::numeric_limits<float>::infinity(), "Infinity");
    Brelvo::SetLong(ANY_KEY, -5, "B");
    Brelvo::SetFloat(ANY_KEY, 0.1f, "C");
    Brelvo::SetList<int>(ANY_KEY, {1, 2}, "D");
    Brelvo::SetInt("COLOR_BLIND_ON", 1);
    Brelvo::Save();

    // The three entries are the version, the compressed flag and the data.
    EXPECT_EQ(Stored(ANY_BUCKET).Table().size(), 3);
    EXPECT_EQ(Stored(ANY_BUCKET)["version"].Text(), "1.3.9.3417");
    EXPECT_TRUE(Stored(ANY_BUCKET)["compressed"].Or(false));
    EXPECT_THAT(Content(ANY_BUCKET), HasSubstr("0.100000001490116"));
    // A bool is kept as 1, a long as text, and a list as JSON text inside the JSON.
    EXPECT_EQ(JSON::JsonDecode(Content(ANY_BUCKET)).Table(), (JsonTable{{"best_scoreA", 1},
                                                                        {"best_scoreB", "-5"},
                                                                        {"best_scoreC", 0.1f},
                                                                        {"best_scoreD", R"({"savedList":[1,2]})"}}));
    // Nothing in the audio bucket changed, so saving does not write it.
    EXPECT_FALSE(phone.preferences.saved.contains("Audio"));
    // The 1 set above was not kept for this key, so the default given here comes back.
    EXPECT_EQ(Brelvo::GetInt("COLOR_BLIND_ON", 4), 4);
}

TEST_F(SaveDataTest, AnUnreadableBucketIsTakenFromTheEarlierCopyOrElseSetAsideAndCostsNoOther) {
    {
        SavingRun run(phone);
        Brelvo::SetInt(ANY_KEY, 30);
        Brelvo::Save();
    }
    const KeyValueStore::Value good = phone.preferences.saved.at(ANY_BUCKET);
    const std::string data = Stored(ANY_BUCKET)["data"].Text();
    // The values fail at successive stages: the outer JSON, its shape, the Base64, the gzip
    // stream, and the contents, which must be a table. One has a single character of good data
    // swapped for A, or for B if it was an A, so length and alphabet still fit. The others have a
    // field of the wrong type or a number in place of the text.
    const std::vector<KeyValueStore::Value> damaged = {
        "{not json",
        "[1]",
        R"({"compressed": true})",
        R"({"compressed": true, "data": "!!"})",
        R"({"compressed": true, "data": "aGVsbG8="})",
        R"({"compressed": true, "data": ")" + Compression::CompressStringGZip("7") + "\"}",
        R"({"compressed": true, "data": ")" + data.substr(0, 30) + (data[30] == 'A' ? 'B' : 'A') + data.substr(31) +
            "\"}",
        R"({"compressed": "true", "data": ")" + data + "\"}",
        R"({"compressed": true, "data": 5})",
        5,
    };
    for (const KeyValueStore::Value& value : damaged) {
        const std::string text = std::visit([](const auto& stored) { return fmt::format("{}", stored); }, value);
        // Without a usable earlier copy, the earlier store holds the same damaged value, so
        // falling back to it fails as well.
        for (const bool hasEarlier : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {} copy from before", text, hasEarlier ? "with a" : "without a"));
            // Each turn resets both stores, since the run before it has saved. The audio bucket is
            // intact and uncompressed, and must be read whatever happens to its neighbour.
            phone.preferences.saved = {{ANY_BUCKET, value}, {"Audio", R"({"SFX_ENABLED": 0})"}};
            phone.preferences.earlier = {{ANY_BUCKET, hasEarlier ? good : value}};
            phone.preferences.isEarlierKept = false;
            SavingRun run(phone);
            // ElementsAre with one matcher also requires that there was no second warning.
            EXPECT_THAT(run.world.TakeWarnings(),
                        ElementsAre(testing::AllOf(HasSubstr(ANY_BUCKET),
                                                   HasSubstr(hasEarlier ? "taken from the copy" : "starts empty"))));
            EXPECT_TRUE(phone.preferences.isEarlierKept);
            // The stored 0 differs from the default of true, which shows that the audio bucket was
            // really read.
            EXPECT_FALSE(Brelvo::GetBool(BucketAudio::SFX_ENABLED, true));
            EXPECT_EQ(Brelvo::GetInt(ANY_KEY, 0), hasEarlier ? 30 : 0);
            // A changed value makes the next save write the bucket. It then holds the recovered
            // score and this entry, or this entry alone.
            Brelvo::SetInt(ANY_KEY, 1, "more");
            Brelvo::Save();
            // The unreadable value is set aside even when the earlier copy was used, and the save
            // must not remove it.
            EXPECT_EQ(std::get<std::string>(phone.preferences.saved.at("BUCKET_GAMEPLAYSUBMODULE_UNREADABLE")), text);
            EXPECT_EQ(JSON::JsonDecode(Content(ANY_BUCKET)).Table().size(), hasEarlier ? 2 : 1);
        }
    }
}

TEST_F(SaveDataTest, ValuesOfOlderVersionsAreFoundAndMovedOnce) {
    // Older values lie in two places: inside an uncompressed bucket, and as loose entries beside
    // the buckets.
    phone.preferences.saved = {
        {ANY_BUCKET, R"({"progress_manager_level": 7})"}, {"progress_manager_stage", 2}, {"best_score", 30}};
    {
        SavingRun run(phone);
        // The loose entry has no sub key, yet it answers for a sub key that has no value of its
        // own.
        EXPECT_EQ(Brelvo::GetInt(ANY_KEY, 0, "anySubKey"), 30);
        ProgressManager progress;
        EXPECT_EQ(std::pair(progress.GetCurrentLevel(), progress.GetCurrentStage()), std::pair(7, 2));
        EXPECT_FALSE(progress.CompleteStage(0));
        // This call ends the level, which takes level 7, stage 2 to level 8, stage 0.
        EXPECT_TRUE(progress.CompleteStage(4));
        Brelvo::Save();
    }
    SavingRun run(phone);
    // Had the old entries been read again, the progress would be back at level 7, stage 2.
    EXPECT_EQ(std::pair(ProgressManager().GetCurrentLevel(), ProgressManager().GetCurrentStage()), std::pair(8, 0));
}

TEST_F(SaveDataTest, TheServersCopyOnlyFillsGapsAndRaisesCounters) {
    BucketAudio ours;
    BucketAudio theirs;
    for (const char* key : {"kept", "counter", "new"}) {
        theirs.SetValue(key, 5);
    }
    ours.SetValue("kept", 1);
    ours.SetValue("counter", 1);
    // Adds just the missing "new"; "kept" and "counter" both stay at 1.
    ours.HandleServerData(theirs.GetCompressedData());
    // Of the keys here, "counter" alone fits "count" and "er", so it rises from 1 to 5 while
    // "kept" stays at 1.
    ours.CompareKeysGreater(theirs.GetData(), "count", "er");
    EXPECT_EQ(ours.GetData(), (JsonTable{{"kept", 1}, {"counter", 5}, {"new", 5}}));
}

TEST_F(SaveDataTest, UseStatsCountBootsAndResumesButNotTimeAway) {
    std::string vendor;
    {
        SavingRun run(phone);
        UseStatsManager& stats = run.services.useStatsManager;
        EXPECT_EQ(stats.GetNumberOfBootsThisVersion(), 0);
        EXPECT_EQ(stats.GetNumberOfSessions(), 0);
        // The clock moves five seconds before each call. The first five count as play, the ten
        // after the first pause do not, and two more follow the resume: 5 + 2 = 7. The repeated
        // pause must add nothing.
        for (const bool paused : {true, true, false}) {
            phone.clock.Advance(std::chrono::seconds(5));
            stats.DoOnApplicationPause(paused);
        }
        phone.clock.Advance(std::chrono::seconds(2));
        EXPECT_EQ(stats.GetAccumulativeSessionTimeSeconds(), 7);
        vendor = VendorID::Get();
        Brelvo::Save();
    }
    // The device now reports another identifier, but the vendor ID of the first run must come
    // back.
    phone.device.facts.uniqueIdentifier = "another";
    SavingRun run(phone);
    const UseStatsManager& stats = run.services.useStatsManager;
    EXPECT_EQ(stats.GetNumberOfBoots(), 2);
    // The first boot of a version counts as 0, so the second one reads 1 while the total reads 2.
    EXPECT_EQ(stats.GetNumberOfBootsThisVersion(), 1);
    // The one session comes from the resume in the first run; neither boot added any.
    EXPECT_EQ(stats.GetNumberOfSessions(), 1);
    // The clock has moved on since, so this must be the time stored by the first run.
    EXPECT_EQ(stats.GetInstallTime(), FakePlatform::START_TIME);
    EXPECT_FALSE(stats.GetHasBeenUpdated());
    EXPECT_EQ(VendorID::Get(), vendor);
}

TEST_F(SaveDataTest, AnUpdateRestartsTheCountsOfTheVersion) {
    // The stored version 1.2 is not the running one, so this boot counts as an update: the total
    // goes from 9 to 10, and the count of the version from 4 back to 0.
    phone.preferences.saved["BUCKET_USE_STATS"] = R"({"stats_boot_count": 9, "stats_boot_count_this_version": 4,
        "current_install_version": "1.2", "original_install_version": "1.0"})";
    SavingRun run(phone);
    EXPECT_EQ(run.services.useStatsManager.GetNumberOfBoots(), 10);
    EXPECT_EQ(run.services.useStatsManager.GetNumberOfBootsThisVersion(), 0);
    EXPECT_TRUE(run.services.useStatsManager.GetHasBeenUpdated());
}

} // namespace

} // namespace pw
