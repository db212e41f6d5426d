/*
 * Starts the desktop game on real files, damages the data folder between runs and checks that
 * nothing saved is lost. Launch ends the run before it, which saves, then starts a game and a save
 * manager that read the folder again. The bucket test gives a different number to one key of each
 * listed bucket, then damages the preferences in many ways and expects the numbers back each time.
 * The other tests do the same for the protected store, and start a second copy on a folder that is
 * already in use.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "base/Files.h"
#include "base/json/JsonCodec.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "core/save/KitBuckets.h"
#include "game/common/save/GameBuckets.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

using testing::HasSubstr;

// Pairs the name under which a bucket is stored with a key inside it. The place of a row in the
// table below also sets its test value, 100 for the first row and 101 for the second, so a value
// that lands in the wrong bucket shows.
template <class Bucket>
constexpr std::pair<std::string_view, std::string_view> Row(std::string_view key) {
    return {Bucket::BUCKET_KEY, key};
}

/// Each bucket that the game saves, with one of its keys.
constexpr std::pair<std::string_view, std::string_view> BUCKETS[] = {
    Row<BucketDevice>(BucketDevice::VENDOR_ID),
    Row<BucketUseStats>(BucketUseStats::STATS_BOOT_COUNT),
    Row<BucketDebug>(BucketDebug::DEBUGGER_SETTINGS),
    Row<BucketGameCore>(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX),
    Row<BucketCore>(BucketCore::IDFA_HARD_ANSWERED),
    Row<BucketAds>(BucketAds::ADS_WATCHED),
    Row<BucketGDPR>(BucketGDPR::AGREED),
    Row<BucketProducts>(BucketProducts::VIDEO_REWARD_KEY),
    Row<BucketCrossPromotion>(BucketCrossPromotion::BANNER_COUNTER),
    Row<BucketXPromo>(BucketXPromo::IMPRESSIONS_COUNT),
    Row<BucketAudio>(BucketAudio::MUSIC_ENABLED),
    Row<BucketRating>(BucketRating::RATING_SHOWN),
    Row<BucketHaptic>(BucketHaptic::HAPTIC_ENABLED),
    Row<BucketClientAB>(BucketClientAB::AB_TEST_GROUP),
    Row<BucketAnalyticsProviderLocalStorage>(BucketAnalyticsProviderLocalStorage::ITEM_COUNT),
    Row<BucketAnalytics>(BucketAnalytics::SENT_PLAYER_INSTALL_EVENT),
    Row<BucketAttribution>(BucketAttribution::CURRENT_CV),
    Row<BucketGameplaySubmodule>(BucketGameplaySubmodule::SIMPLE_BANK_MONEY),
    Row<BucketGameplay>(BucketGameplay::TOOLS_UNLOCKED),
    Row<BucketObjectCustomisation>(BucketObjectCustomisation::OBJECT_CUSTOMISATION_EQUIPPED_ITEMS),
};

// Adds the game's own buckets to those of the save manager. Without them the last three rows of
// the table would have nowhere to be kept.
struct GameBuckets : SaveDataManager::IDelegate {
    void CreateProjectBuckets(SaveDataManager::Buckets& buckets) override {
        buckets.push_back(std::make_unique<BucketGameplaySubmodule>());
        buckets.push_back(std::make_unique<BucketGameplay>());
        buckets.push_back(std::make_unique<BucketObjectCustomisation>());
    }
};

/// Runs of the desktop game on real files, with the data folder damaged between them.
struct DamagedSaves : testing::Test, ErrorWatch {
    // The reference is good only until the next Launch or Quit, which destroys the manager.
    SaveDataManager& Launch() {
        Quit();
        game.emplace(options);
        saveData.emplace();
        saveData->Initialise(&buckets);
        return *saveData;
    }
    void Quit() {
        if (saveData) {
            // Saving has to come while the game is still there, because the manager writes into
            // the game's preferences. For the same reason the manager goes before the game. With
            // nothing running, Quit does nothing.
            saveData->Save();
        }
        saveData.reset();
        game.reset();
    }

    /// Changes preferences.json as a JSON table.
    void Damage(const std::function<void(JsonTable&)>& change) const {
        // Call this after Quit: a running game keeps its own preferences and would write them over
        // the damage when it ends.
        const std::filesystem::path file = folder.Path() / "preferences.json";
        Json preferences = JSON::JsonDecode(Files::Read(file).value());
        change(*preferences.As<JsonTable>());
        // Files::Write gives back an error, so false means that the file was written.
        ASSERT_FALSE(Files::Write(file, JSON::JsonEncode(preferences).value()));
    }

    static void FlipACharacter(JsonTable& preferences, std::string_view bucket) {
        // A bucket is stored as a text that is itself JSON, with its content under "data". It has
        // to be decoded, changed and encoded again.
        Json stored = JSON::JsonDecode(preferences[bucket].Text());
        std::string data = stored["data"].Text();
        char& character = data[data.size() / 2];
        // An A becomes a B and anything else an A, so the character is sure to differ. The length
        // stays the same and both layers of JSON still parse, which leaves only the content wrong.
        // The data must not be empty.
        character = character == 'A' ? 'B' : 'A';
        stored.As<JsonTable>()->Set("data", data);
        preferences.Set(std::string(bucket), JSON::JsonEncode(stored).value());
    }

    void ExpectEverythingKept() const {
        for (std::size_t row = 0; row < std::size(BUCKETS); ++row) {
            // A key that was lost reads as -1, which is never one of the expected numbers.
            EXPECT_EQ(saveData->GetInt(BUCKETS[row].second, {}, -1), 100 + static_cast<int>(row)) << BUCKETS[row].first;
        }
    }

    // The order matters when the test ends: members go in reverse, so the manager goes before the
    // delegate and the game it uses, and the folder goes last.
    TempFolder folder;
    LaunchOptions options{.dataFolder = folder.Path(), .isSimulated = true, .firstScene = ""};
    GameBuckets buckets;
    std::optional<Application> game;
    std::optional<SaveDataManager> saveData;
};

TEST_F(DamagedSaves, ABucketThatCannotBeReadIsTakenFromTheCopyBeforeAndThatCopyIsNeverLost) {
    SaveDataManager& first = Launch();
    for (std::size_t row = 0; row < std::size(BUCKETS); ++row) {
        first.SetInt(BUCKETS[row].second, {}, 100 + static_cast<int>(row));
    }
    // A second run, which first saves the numbers set above. It writes beside them under another
    // suffix, so there is something new to save while the numbers stay the same.
    Launch().SetInt(BucketDebug::DEBUGGER_SETTINGS, "Later", 1);

    std::vector<std::pair<std::string, std::function<void(JsonTable&)>>> damages;
    for (const auto& [bucket, key] : BUCKETS) {
        // The lambda holds a copy of the view, not a reference to the loop's variable, and the
        // view points at constant text, so it can still be used after the loop.
        damages.emplace_back(fmt::format("a character of {} flipped", bucket),
                             [bucket](JsonTable& preferences) { FlipACharacter(preferences, bucket); });
    }
    damages.emplace_back("a number in place of a bucket",
                         [](JsonTable& preferences) { preferences.Set("BUCKET_GAME_CORE", 4); });
    damages.emplace_back("a bucket that is not compressed as it says", [](JsonTable& preferences) {
        preferences.Set("Audio", R"({"version": "1", "compressed": "yes", "data": ""})");
    });
    damages.emplace_back("a table in place of a bucket",
                         [](JsonTable& preferences) { preferences.Set("BUCKET_GAMEPLAY", JsonTable{{"a", 1}}); });
    damages.emplace_back("nothing at all", [](JsonTable& preferences) { preferences = {}; });

    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        // Twice: the save after the first damage must not have replaced the good copy with the damaged file.
        for (int time = 0; time < 2; ++time) {
            Quit();
            Damage(change);
            // Stores a different number each time round, so the save after a recovery has a change
            // to write.
            Launch().SetInt(BucketDebug::DEBUGGER_SETTINGS, "Later", time);
            ExpectEverythingKept();
            // A repair must also be reported. Taking the warnings here leaves the next round to
            // show its own.
            EXPECT_THAT(TakeWarnings(), testing::Not(testing::IsEmpty()));
        }
    }
}

TEST_F(DamagedSaves, TheSigningKeyOutlivesADamagedProtectedStore) {
    for (const char* key : {"", "secret"}) {
        Launch();
        KeyValueStore& secrets = game->Desktop().Services().protectedStore;
        secrets.SetString("authCreationKey", key);
        ASSERT_TRUE(secrets.Save());
    }
    for (int time = 0; time < 2; ++time) {
        Quit();
        // The text breaks off in the middle of the value, so the file is no longer JSON. The
        // second time round shows that the key also survives a start that had already recovered
        // it.
        ASSERT_FALSE(Files::Write(folder.Path() / "protected.json", "{\"authCreationKey\": \"sec"));
        Launch();
        EXPECT_EQ(game->Desktop().Services().protectedStore.GetString("authCreationKey"), "secret");
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("protected.json is damaged")));
    }
}

TEST_F(DamagedSaves, ASecondCopyOnAFolderInUseSaysWhyOnTheTerminalAndInAWindow) {
    // Something already stands under the lock's name. The first game must still hold the folder,
    // and the second must still be told that it is in use.
    std::filesystem::create_directory(folder.Path() / "pathwarden.lock");
    Launch();
    std::vector<std::string> alerts;
    std::string path = folder.Path().native();
    // The arguments are plain character pointers as main receives them, so the path must live
    // until Play returns. They name the folder of the game launched above, which is still running.
    std::vector<char*> arguments{const_cast<char*>("pathwarden"), const_cast<char*>("--data-dir"), path.data()};
    testing::internal::CaptureStderr();
    const int status = CommandLine::Play(arguments, [&](const std::string& alert) { alerts.push_back(alert); });
    const std::string complaint = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, CommandLine::BAD_INPUT_STATUS);
    EXPECT_THAT(complaint, HasSubstr("another copy of the game is using " + path));
    EXPECT_THAT(alerts, testing::ElementsAre(HasSubstr("another copy of the game is using " + path)));
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "the folder can be written";
}

} // namespace
} // namespace pw
