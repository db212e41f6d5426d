/*
 * Checks helpers that have little in common: dates, version numbers, hashing, choice of language,
 * dumps of tables and the in-house test harness. Where a helper reads the device, the test first
 * changes the simulated phone's clock, language or assets and then calls it. The harness part
 * registers sample methods at start-up, runs them as a coroutine while the world steps, and
 * compares the results file with the expected JSON.
 */
#include "base/json/Json.h"
#include "base/json/JsonCodec.h"
#include "core/CoreServices.h"
#include "core/debug/Debugger.h"
#include "core/harness/BVUnitTestNodeManager.h"
#include "core/localisation/LocalisationManager.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/AppVersion.h"
#include "core/utils/Encryption.h"
#include "core/utils/FileUtils.h"
#include "core/utils/TimeUtils.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>

namespace pw {
namespace {

TEST(UtilitiesTest, DatesAndVersions) {
    TestWorld world;
    const std::int64_t date = TimeUtils::GetTimeMills(2022, 3, 5);
    // One second past midnight UTC on that day: midnight itself is 1'646'438'400'000.
    EXPECT_EQ(date, 1'646'438'401'000);
    EXPECT_EQ(TimeUtils::GetDateStringFromEpochTime(date), "5 March 2022");
    EXPECT_EQ(TimeUtils::GetDateStringAsNumberFormatFromEpochTime(date), "5.03.22");
    EXPECT_EQ(TimeUtils::GetDayOfTheWeek(-3), 6);
    world.Phone().clock.SetUtcOffset(std::chrono::minutes(-210));
    // An offset of -210 minutes is -3.5 hours, cut towards zero to -3 rather than rounded down to
    // -4.
    EXPECT_EQ(TimeUtils::GetUTCOffsetHours(), -3);

    EXPECT_EQ(AppVersion::GetApplicationVersion(0), "1");
    EXPECT_EQ(AppVersion::GetApplicationVersion(5), "1.3.9.3417.0");
    // Parts are compared as numbers, so 9 comes before 10; compared as text, "1.10" would come
    // first.
    EXPECT_TRUE(AppVersion::PrecedesVersion("1.9.9", "1.10"));
    EXPECT_FALSE(AppVersion::PrecedesVersion("1.3.1", "1.3"));
    // A character outside ASCII is hashed as one question mark, even though it takes two bytes in
    // UTF-8. Different texts can therefore share a hash.
    EXPECT_EQ(Encryption::CalculateMD5Hash("é"), Encryption::CalculateMD5Hash("?"));
}

TEST(UtilitiesTest, TheDevicesLanguageFallsBackToItsBaseAndThenToEnglish) {
    TestWorld world;
    // The id names both the file and the locale inside it. Doubled braces are how the format
    // string writes a single one.
    const auto write = [&](const char* id, int version, const char* name) {
        world.WriteAsset(
            fmt::format("Configs/Localisation/Localisation_{}.txt", id),
            fmt::format(
                R"({{"locale": "{}", "version": {}, "text": {{"Generic": {{"GameName": "{}", "List": ["a", "b"]}}}}}})",
                id, version, name));
    };
    write("zh_Hant", 1, "路");
    write("pt", 2, "Guarda");
    LocalisationManager texts;
    // No German file exists, so de-DE-x ends at English. zh-Hant-TW drops its region and finds
    // zh_Hant, while zh-CN must not be given that traditional text. pt-BR falls back to pt.
    for (const auto& [tag, name] :
         {std::pair{"de-DE-x", "Pathwarden"}, {"zh-Hant-TW", "路"}, {"zh-CN", "Pathwarden"}, {"pt-BR", "Guarda"}}) {
        world.Phone().device.facts.language = tag;
        texts.SetLanguage(AndroidDeviceSettings().GetLanguageCode());
        EXPECT_EQ(texts.GetString("Generic.GameName"), name) << tag;
    }
    EXPECT_EQ(texts.GetArrayEntry("Generic.List", 1), "b");
    // The key exists but names a table, not a string: the lookup gives the placeholder while
    // ContainsKey still says yes.
    EXPECT_EQ(texts.GetString("Generic"), "-KEY NOT FOUND-");
    EXPECT_TRUE(texts.ContainsKey("Generic"));
    // Version 2 is already loaded, so the same file is refused; with version 3 it is read.
    EXPECT_FALSE(texts.ReadLanguageFile("pt"));
    write("pt", 3, "Newer");
    EXPECT_TRUE(texts.ReadLanguageFile("pt"));
}

TEST(UtilitiesTest, ATableIsDumpedWithTabs) {
    const JsonTable table{{"a", "b"}, {"l", JsonList{1, nullptr}}, {"t", JsonTable()}};
    // Spacing depends on the kind of value: a list has no space before its colon, null gets one
    // extra space, and the last entry of the outer table has no trailing comma.
    EXPECT_EQ(Debugger::ServerObjectAsString(table),
              "\n{\n\t\"a\" : \"b\",\n\t\"l\": [\n\t\t1,\n\t\t null,\n\t],\n\t\"t\" : \n\t{\n\t}\n}");
}

struct Samples {
    static void Passes(const BVUnitTestCallback& report) { report.Success(); }
    static void Fails(const BVUnitTestCallback& report) { report.Failed(); }
    static void Hangs(const BVUnitTestCallback& /*report*/) {}
    static void Plays(const BVUnitTestCallback& report) { report.Success(); }
};

// Registered out of order on purpose of the check below: group "a" must come before "B" although
// capitals sort first in ASCII, and priority 1 before 2. A test without a priority gets -1.
BV_UNIT_TEST(Samples, Hangs, UnitTestType::EDIT_MODE, "B", "hangs");
BV_UNIT_TEST(Samples, Fails, UnitTestType::EDIT_MODE, "a", "fails", 2);
BV_UNIT_TEST(Samples, Passes, UnitTestType::EDIT_MODE, "a", "passes", 1);
BV_UNIT_TEST(Samples, Plays, UnitTestType::PLAY_MODE, "a", "plays");

// Hooks itself in as the receiver of one test's callback and turns the answer into the flags that
// the harness reads. A failure sets the finished flag alone, so the result stays false.
struct Marker : Tracked, BVUnitTestCallback::IDelegate {
    explicit Marker(BVUnitTestNodeInfo& test) : test(test) { test.callback.Initialise(this); }
    void OnSuccess(std::source_location) override { test.outputCallback = test.onFinishedCallback = true; }
    void OnFailure(std::source_location) override { test.onFinishedCallback = true; }

    BVUnitTestNodeInfo& test;
};

TEST(UtilitiesTest, TheHarnessRunsRegisteredTestsInOrderAndWritesTheirResults) {
    TestWorld world;
    BVUnitTestNodeManager harness;
    // Each marker hands out its own address, so it must not move. A deque keeps its elements in
    // place when it grows at the end; a vector would not.
    std::deque<Marker> markers;
    for (BVUnitTestNodeInfo& test : harness.NodeInfoGroupEDIT().at("a")) {
        markers.emplace_back(test);
    }
    const RoutineHandle run = CoroutineHelper::Run(harness.RunAllMethodsEdit());
    world.Step(5);
    EXPECT_TRUE(run.IsRunning());
    // Hangs got no marker and never reports, so the run waits at it until its finished flag is set
    // by hand. The result flag is untouched and is saved as false.
    harness.NodeInfoGroupEDIT().at("B").front().onFinishedCallback = true;
    world.Step();
    EXPECT_FALSE(run.IsRunning());

    const std::filesystem::path home = std::filesystem::current_path();
    // The results go to a path relative to the working directory, so the test moves into the
    // phone's data folder and returns before it compares anything.
    current_path(world.Phone().dataFolder.Path());
    BVUnitTestNodeManager::SaveToJson(harness.NodeInfoGroupEDIT(), "EDIT");
    const std::string file = FileUtils::ReadTextFile("BVTools/tmp/BrelvoUnitTestResults_EDIT.json").value_or("");
    current_path(home);
    EXPECT_EQ(JSON::JsonDecode(file), JSON::JsonDecode(R"({"UnitTestInfo": [
        {"GroupName": "a", "TestName": "passes", "Priority": 1, "Result": true},
        {"GroupName": "a", "TestName": "fails", "Priority": 2, "Result": false},
        {"GroupName": "B", "TestName": "hangs", "Priority": -1, "Result": false}]})"));
}

} // namespace

} // namespace pw
