/*
 * Checks how the desktop build keeps its data on disk: key-value stores, the lock on the data
 * folder, the log and the deployment settings. The tests share a fixture with a fresh temporary
 * folder and a store path inside it. They mostly save through one StoreFile and read through
 * another, so that values have to pass through the disk. A hook that runs before the steps of a
 * write lets them fail, interrupt or hold up a save at a chosen point. Warnings gathered meanwhile
 * are taken and compared, so a missing, extra or repeated warning fails a test as well.
 */
#include "desktop/storage/DataFolder.h"
#include "desktop/storage/DeploymentFile.h"
#include "desktop/storage/LogFile.h"
#include "desktop/storage/StoreFile.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <future>

#include <fcntl.h>
#include <sys/file.h>

namespace pw {

using testing::HasSubstr;
using testing::Not;

struct Storage : testing::Test, ErrorWatch {
    void SaveCoins(int coins) const {
        StoreFile store(file);
        store.SetInt("coins", coins);
        // An ASSERT leaves this helper alone and not the calling test, which runs on with the
        // failure recorded.
        ASSERT_TRUE(store.Save());
    }
    // The -1 stands for a missing value. The tests save no negative coins, so it cannot be
    // mistaken for a saved one.
    int LoadCoins() const { return StoreFile(file).GetInt("coins", -1); }

    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(Storage, ValuesKeepTheirTypesAndSecretsTheirPrivacy) {
    StoreFile store(file, {.isPrivate = true});
    store.SetString("name", "Zoë \"7\"");
    store.SetInt("lowest", INT32_MIN);
    store.SetFloat("whole", 3);
    store.SetFloat("tenth", 0.1f);
    ASSERT_TRUE(store.Save());
    // A second store reads the file afresh. Comparing whole maps checks the types too: the float 3
    // must not come back as the integer 3.
    EXPECT_EQ(StoreFile(file).All(), store.All());
    // A float is not converted for a reader that asks for an integer, even when it is whole, so
    // the fallback -1 is returned.
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    // 0600 lets the owner read and write and gives nobody else access, which is what isPrivate
    // asks for.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));

    // JSON has no form for NAN, and the byte ff is not valid UTF-8. Neither may make the save fail
    // or cost the other values, so "whole" is read back after it.
    store.SetFloat("tenth", NAN);
    store.SetString("name", "\xff");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(StoreFile(file).GetFloat("whole"), 3);
}

TEST_F(Storage, AFailureOrAKillAtAnyStepLeavesTheOldStateOrTheNew) {
    using enum Files::WriteStep;
    // The array holds the steps at which a save is broken off, and each is tried once as a
    // reported error and once as an exception that cuts the save short.
    for (const Files::WriteStep failing : {CREATE, WRITE, SYNC, KEEP_PREVIOUS, REPLACE, SYNC_FOLDER}) {
        for (const bool isKilled : {false, true}) {
            // Two saves leave 2 in the file and 1 in the copy before it, so a result of 1 would
            // show that the older copy was read.
            SaveCoins(1);
            SaveCoins(2);
            bool isArmed = true;
            const auto sabotage = [&](Files::WriteStep step) {
                // The exchange runs only when the step matches, and disarms the hook at its first
                // hit. The second Save below therefore passes the same step unharmed.
                if (step != failing || !std::exchange(isArmed, false)) {
                    return std::error_code();
                }
                // The exception leaves Save at once, with none of its later steps done, much as a
                // kill would. The other branch reports a full disk and lets Save handle it.
                return isKilled ? throw std::exception() : std::make_error_code(std::errc::no_space_on_device);
            };
            StoreFile store(file, {.beforeStep = sabotage});
            store.SetInt("coins", 3);
            if (isKilled) {
                EXPECT_THROW(store.Save(), std::exception);
            } else {
                EXPECT_FALSE(store.Save());
            }
            // At SYNC_FOLDER the new file has already replaced the old one, so 3 is read although
            // Save did not succeed. A failure at an earlier step must leave 2.
            EXPECT_EQ(LoadCoins(), failing == SYNC_FOLDER ? 3 : 2) << "step " << static_cast<int>(failing);
            // The same store must still know that its value is unsaved. If it took the failed
            // attempt for a success, this save could skip the write and leave 2 behind.
            EXPECT_TRUE(store.Save());
            EXPECT_EQ(LoadCoins(), 3);
        }
    }
}

TEST_F(Storage, SavesInTheBackgroundLandInOrderAndAFailedOneIsNeverTakenForSuccess) {
    std::promise<void> opening;
    // A shared future can be waited on by write after write. Once the promise is fulfilled, later
    // waits return immediately.
    const std::shared_future<void> isOpen = opening.get_future().share();
    std::atomic<int> writes = 0;
    std::atomic<bool> isDiskFull = false;
    const auto disk = [&](Files::WriteStep step) {
        // Only the CREATE step is held up and counted, so that one write is not counted once for
        // each of its steps.
        if (step != Files::WriteStep::CREATE) {
            return std::error_code();
        }
        // Holds the first write until all fifty saves have been asked for; without this, a quick
        // disk could finish many of them one by one and the count below would mean nothing.
        isOpen.wait();
        ++writes;
        return isDiskFull ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    };
    {
        StoreFile store(file, {.beforeStep = disk});
        // The hook is still closed here, so SaveInBackground must return without waiting for the
        // disk, or this loop would never reach set_value.
        for (int coins = 1; coins <= 50; ++coins) {
            store.SetInt("coins", coins);
            store.SaveInBackground();
        }
        opening.set_value();
        // Save has to wait for the background work, since the file is read right after it and must
        // hold the last value.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(LoadCoins(), 50);
        // One write may have started with an early value and be stuck in the hook. The saves after
        // it collapse into a single waiting one that carries 50, which makes two at most.
        EXPECT_LE(writes, 2) << "a newer save replaces one that waits";

        isDiskFull = true;
        store.SetInt("coins", 51);
        store.SaveInBackground();
        // The value has not changed since the background save, so a store that compared only
        // values would report success here. The failed write has to be remembered.
        EXPECT_FALSE(store.Save()) << "nothing changed since, but nothing was written either";
        EXPECT_EQ(LoadCoins(), 50);
        // Exactly one warning is expected for the background failure and the failed Save together.
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("cannot save")));

        isDiskFull = false;
        // Writes 51 and then 52 with no Save to wait for them. The end of the scope destroys the
        // store, and the check after it finds 52 only if the destructor finishes the pending
        // writes.
        store.SaveInBackground();
        store.SetInt("coins", 52);
        store.SaveInBackground();
    }
    EXPECT_EQ(LoadCoins(), 52) << "the store finishes its writes before it goes";
}

TEST_F(Storage, ADamagedFileIsKeptAsideAndThePreviousCopyIsUsed) {
    // In turn: cut short, empty, a list at the top, a number beyond 32 bits, a nested object, an
    // object without values, and a value of a type that stores do not hold. Each counts as damage
    // to the whole file.
    const std::vector<std::string> damages{
        R"({"coins": 2)", "", "[1]", R"({"coins": 99999999999})", R"({"a": {}})", "{}", R"({"coins": true})"};
    for (const std::string& damage : damages) {
        // Each round starts from 2 in the file and 1 in the copy, so reading 1 proves that the
        // copy was used.
        SaveCoins(1);
        SaveCoins(2);
        folder.Write("preferences.json", damage);
        EXPECT_EQ(LoadCoins(), 1) << damage;
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("preferences.json is damaged")));
    }
    // The first damaged file is kept as ".damaged" and later ones get numbers from 2, so none
    // overwrites an earlier one. Number 2 holds damages[1], the empty file, and number 6 holds
    // damages[5], "{}".
    EXPECT_EQ(Files::Read(file.native() + ".damaged"), damages.front());
    for (std::size_t number = 2; number < damages.size(); ++number) {
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", file.native(), number)), damages[number - 1]);
    }
}

TEST_F(Storage, AValueThatCannotBeReadIsTakenFromTheCopyBeforeWhichOutlivesTheNextSave) {
    SaveCoins(1);
    SaveCoins(2);
    // Valid JSON in which one value is readable and two are not: coins is a list and flag a
    // boolean. Damage is judged here value by value, since name can still be used.
    folder.Write("preferences.json", R"({"coins": [2], "name": "Zoë", "flag": true})");
    {
        StoreFile store(file);
        // The copy before holds coins as 1, which stands in for the unreadable list. It has no
        // flag, so that key is simply gone.
        EXPECT_EQ(store.GetInt("coins"), 1);
        EXPECT_EQ(store.GetString("name"), "Zoë");
        EXPECT_FALSE(store.HasKey("flag"));
        // Earlier gives access to the values of the copy, beside those in use.
        EXPECT_EQ(store.Earlier().at("coins"), KeyValueStore::Value(1));
        EXPECT_THAT(TakeWarnings(),
                    testing::ElementsAre(testing::AllOf(HasSubstr("coins, flag cannot be read"),
                                                        HasSubstr("coins is taken from the copy from before"))));
        store.SetInt("gems", 5);
        ASSERT_TRUE(store.Save());
    }
    // The file is kept aside although part of it was readable, so the lost values can still be
    // looked up.
    EXPECT_THAT(Files::Read(file.native() + ".damaged").value(), HasSubstr("[2]"));
    // The save did not move the damaged file into the copy's place; that would have destroyed the
    // last good source of coins.
    EXPECT_EQ(StoreFile(file.native() + ".previous").All(), (KeyValueStore::Values{{"coins", 1}}));
    EXPECT_EQ(StoreFile(file).All(), (KeyValueStore::Values{{"coins", 1}, {"gems", 5}, {"name", "Zoë"}}));

    // So too when a reader of the store finds a value damaged: only the save after the next one moves the copy on.
    StoreFile store(file);
    // Stands for a reader that finds a value wrong in meaning although the store could parse it.
    store.ReportDamage();
    for (const int gems : {6, 7}) {
        store.SetInt("gems", gems);
        ASSERT_TRUE(store.Save());
        // The save of 6 leaves the copy alone, so it still has no gems and gives -1. The save of 7
        // moves the file on as usual, and the copy then holds 6.
        EXPECT_EQ(StoreFile(file.native() + ".previous").GetInt("gems", -1), gems == 6 ? -1 : 6);
    }
}

TEST_F(Storage, AStoreEmptiedOnPurposeKeepsNoCopyFromBefore) {
    SaveCoins(1);
    SaveCoins(2);
    StoreFile store(file);
    // An empty file would otherwise count as damaged, and the copy would bring the deleted coins
    // back. The save therefore has to remove the copy as well.
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Files::Exists(file.native() + ".previous"));
    EXPECT_EQ(LoadCoins(), -1);
}

TEST_F(Storage, ACopyThatMustNotLagIsKeptEqualToTheFile) {
    // Opens the store anew on each call, with a copy that must equal the file instead of lagging
    // one save behind.
    const auto open = [&] { return StoreFile(file, {.isPrivate = true}, StoreFile::Backup::CURRENT); };
    {
        // Without Backup::CURRENT the copy lags: after these two saves the file holds "secret" and
        // the copy still the empty string.
        StoreFile store(file, {.isPrivate = true});
        store.SetString("key", "");
        ASSERT_TRUE(store.Save());
        store.SetString("key", "secret");
        ASSERT_TRUE(store.Save());
    }
    const std::filesystem::path previous = file.native() + ".previous";
    // Opening is enough to update the copy; nothing is saved between here and the check of the
    // copy.
    EXPECT_EQ(open().GetString("key"), "secret") << "a copy that lags is brought up to date";
    EXPECT_EQ(StoreFile(previous).GetString("key"), "secret");
    // The copy holds the same secret as the file, so it needs the same narrow permissions.
    EXPECT_EQ(std::filesystem::status(previous).permissions(), std::filesystem::perms(0600));

    {
        StoreFile store = open();
        store.SetString("key", "newer");
        ASSERT_TRUE(store.Save());
    }
    // With the file cut short, the value can only come from the copy. It must be "newer", which
    // shows that the last save updated both.
    folder.Write("preferences.json", "{\"key\": ");
    EXPECT_EQ(open().GetString("key"), "newer");
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("is damaged")));
}

TEST_F(Storage, SavingGoesOnWhenTheCopyFromBeforeCannotBeKept) {
    // A folder in the copy's place cannot be replaced by a file, so keeping the copy fails at each
    // save while the save itself must succeed.
    std::filesystem::create_directory(file.native() + ".previous");
    for (int coins = 1; coins <= 3; ++coins) {
        SaveCoins(coins);
        EXPECT_EQ(LoadCoins(), coins);
    }
    EXPECT_TRUE(std::filesystem::is_directory(file.native() + ".previous"));
    const std::vector<std::string> warnings = TakeWarnings();
    // Each would also pass with no warnings at all; the Contains below makes sure that there is at
    // least one.
    EXPECT_THAT(warnings, testing::Each(HasSubstr("preferences.json.previous is not a file")));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("saved without a copy from before")));
}

TEST_F(Storage, OneCopyOfTheGameHasTheFolderAtATimeWhateverStateTheLockFileIsIn) {
    const std::filesystem::path lock = folder.Path() / "pathwarden.lock";
    // Each entry puts the lock file's path into a state that a plain open could stumble over. The
    // functions run later, after the path has been cleared.
    const std::vector<std::pair<std::string, std::function<void()>>> states{
        {"absent", [] {}},
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a loop", [&] { std::filesystem::create_symlink(lock, lock); }},
        {"a link into nowhere", [&] { std::filesystem::create_symlink(folder.Path() / "gone/lock", lock); }},
        {"unreadable", [&] { std::filesystem::permissions(folder.Write("pathwarden.lock", ""), {}); }},
    };
    for (const auto& [state, make] : states) {
        std::filesystem::remove_all(lock);
        make();
        // An optional, so that the folder can be released by reset before the last check of the
        // round.
        std::optional<DataFolder> first(folder.Path());
        // The second attempt comes from the same process, and must be refused just as one from
        // another process would.
        EXPECT_THAT([&] { DataFolder{folder.Path()}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game is using")))
            << state;
        first.reset();
        // Releasing must work in each state too, or the game could not be started again after it
        // was closed.
        EXPECT_NO_THROW(DataFolder{folder.Path()}) << state;
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << state << ": the folder can be written";
    }

    // An older copy locks only the file.
    const FileDescriptor older(::open(folder.Write("pathwarden.lock", "").c_str(), O_RDWR));
    // The test takes the file lock through its own descriptor, without a DataFolder. The new code
    // must respect that lock too, even if it has other means of claiming the folder.
    ASSERT_EQ(::flock(older.Get(), LOCK_EX), 0);
    EXPECT_THROW(DataFolder{folder.Path()}, std::runtime_error);
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsOnlyReported) {
    // "file" is a plain file, so no folder can be made below it. The constructor must not throw
    // for this, unlike for a folder that is in use.
    const DataFolder blocked(folder.Write("file", "") / "folder");
    StoreFile store(blocked.Path() / "preferences.json");
    store.SetInt("coins", 1);
    EXPECT_FALSE(store.Save());
    // The second failure is not reported again: the check below allows one warning for the folder
    // and one for the saves.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("cannot write to"), HasSubstr("cannot save")));
}

TEST_F(Storage, TheLogOfTheRunBeforeIsKept) {
    const std::filesystem::path log = folder.Path() / "pathwarden.log";
    for (const char* run : {"first", "second", "third"}) {
        // The log file is closed at the end of each round, so the next round opens it as a new run
        // would. After three runs the third is in the log, the second in the copy, and the first
        // is gone.
        const LogFile file(log);
        Log::Info("{} run", run);
    }
    EXPECT_THAT(Files::Read(log).value(), testing::AllOf(HasSubstr("third run"), Not(HasSubstr("second run"))));
    EXPECT_THAT(Files::Read(log.native() + ".previous").value(),
                testing::AllOf(HasSubstr("second run"), Not(HasSubstr("first run"))));
}

TEST_F(Storage, ADeploymentFileOverridesOnlyWhatItNames) {
    Deployment deployment{.testUrl = "https://test/"};
    const std::filesystem::path authority = folder.Write("ca.pem", "");
    ApplyDeploymentFile(folder.Write("a.json", R"({"liveUrl": "https://live", "caFile": "ca.pem", "network": "auto",
                                                       "localAdRevenue": 0.01})"),
                        deployment);
    EXPECT_EQ(deployment.liveUrl, "https://live/");
    EXPECT_EQ(deployment.testUrl, "https://test/");
    // A relative caFile counts from the folder of the deployment file, not from the working folder
    // of the process.
    EXPECT_EQ(deployment.caFile, authority);
    EXPECT_EQ(deployment.network, Deployment::Network::AUTO);
    EXPECT_EQ(deployment.localAdRevenue, 0.01);

    // The values are raw JSON, so strings carry their own quotes. The last key differs from
    // liveUrl in case alone and must be refused, not ignored, so that a slip in spelling is
    // noticed.
    for (const auto& [key, value] : {std::pair{"liveUrl", "\"file:///\""},
                                     {"liveUrl", "\"http://live\""},
                                     {"testUrl", "\"http://test/\""},
                                     {"analyticsUrl", "\"http://events\""},
                                     {"contentUrl", "\"http://content/\""},
                                     {"network", "\"fast\""},
                                     {"bannerUnit", "3"},
                                     {"localAdRevenue", "-1"},
                                     {"localAdRevenue", "\"high\""},
                                     {"caFile", "\"missing.pem\""},
                                     {"liveURL", "\"\""}}) {
        // Doubled braces are literal ones for the formatter. The pair bannerUnit and 3 gives
        // {"bannerUnit": 3}.
        const auto broken = folder.Write("broken.json", fmt::format(R"({{"{}": {}}})", key, value));
        // The message must name both the file and the key, so that whoever wrote the file can find
        // the mistake.
        EXPECT_THAT(
            [&] { ApplyDeploymentFile(broken, deployment); },
            testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("broken.json"), HasSubstr(key))));
    }
    // None of the refused files may have left an address behind: the first two are still those of
    // the good file and the starting values.
    EXPECT_THAT((std::vector{deployment.liveUrl, deployment.testUrl, deployment.analyticsUrl, deployment.contentUrl}),
                testing::ElementsAre("https://live/", "https://test/", "", ""));
}

} // namespace pw
