#include "desktop/storage/DataFolder.h"
#include "desktop/storage/DeploymentFile.h"
#include "desktop/storage/StoreFile.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace pw {

using testing::HasSubstr;

struct Storage : testing::Test, ErrorWatch {
    void SaveCoins(int coins) const {
        StoreFile store(file);
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.Save());
    }
    int LoadCoins() const { return StoreFile(file).GetInt("coins", -1); }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(Storage, ValuesKeepTheirTypesAndSecretsTheirPrivacy) {
    StoreFile store(file, {.isPrivate = true});
    store.SetString("name", "Zoë \"7\"");
    store.SetInt("lowest", INT32_MIN);
    store.SetFloat("whole", 3);
    store.SetFloat("tenth", 0.1f);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(StoreFile(file).All(), store.All());
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));

    store.SetFloat("tenth", NAN);
    store.SetString("name", "\xff");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(StoreFile(file).GetFloat("whole"), 3);
}

TEST_F(Storage, AFailureOrAKillAtAnyStepLeavesTheOldStateOrTheNew) {
    using enum Files::WriteStep;
    for (const Files::WriteStep failing : {CREATE, WRITE, SYNC, KEEP_PREVIOUS, REPLACE, SYNC_FOLDER}) {
        for (const bool isKilled : {false, true}) {
            SaveCoins(1);
            SaveCoins(2);
            bool isArmed = true;
            const auto sabotage = [&](Files::WriteStep step) {
                if (step != failing || !std::exchange(isArmed, false)) {
                    return std::error_code();
                }
                return isKilled ? throw std::exception() : std::make_error_code(std::errc::no_space_on_device);
            };
            StoreFile store(file, {.beforeStep = sabotage});
            store.SetInt("coins", 3);
            if (isKilled) {
                EXPECT_THROW(store.Save(), std::exception);
            } else {
                EXPECT_FALSE(store.Save());
            }
            EXPECT_EQ(LoadCoins(), failing == SYNC_FOLDER ? 3 : 2) << "step " << static_cast<int>(failing);
            EXPECT_TRUE(store.Save());
            EXPECT_EQ(LoadCoins(), 3);
        }
    }
}

TEST_F(Storage, SavesInTheBackgroundLandInOrderAndAFailedOneIsNeverTakenForSuccess) {
    std::promise<void> opening;
    const std::shared_future<void> isOpen = opening.get_future().share();
    std::atomic<int> writes = 0;
    std::atomic<bool> isDiskFull = false;
    const auto disk = [&](Files::WriteStep step) {
        if (step != Files::WriteStep::CREATE) {
            return std::error_code();
        }
        isOpen.wait();
        ++writes;
        return isDiskFull ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    };
    {
        StoreFile store(file, {.beforeStep = disk});
        for (int coins = 1; coins <= 50; ++coins) {
            store.SetInt("coins", coins);
            store.SaveInBackground();
        }
        opening.set_value();
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(LoadCoins(), 50);
        EXPECT_LE(writes, 2) << "a newer save replaces one that waits";

        isDiskFull = true;
        store.SetInt("coins", 51);
        store.SaveInBackground();
        EXPECT_FALSE(store.Save()) << "nothing changed since, but nothing was written either";
        EXPECT_EQ(LoadCoins(), 50);
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("cannot save")));

        isDiskFull = false;
        store.SaveInBackground();
        store.SetInt("coins", 52);
        store.SaveInBackground();
    }
    EXPECT_EQ(LoadCoins(), 52) << "the store finishes its writes before it goes";
}

TEST_F(Storage, ADamagedFileIsKeptAsideAndThePreviousCopyIsUsed) {
    const std::vector<std::string> damages{R"({"coins": 2)", "", "[1]", R"({"coins": 99999999999})", R"({"a": {}})"};
    for (const std::string& damage : damages) {
        SaveCoins(1);
        SaveCoins(2);
        folder.Write("preferences.json", damage);
        EXPECT_EQ(LoadCoins(), 1) << damage;
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("preferences.json is damaged")));
    }
    EXPECT_EQ(Files::Read(file.native() + ".damaged"), damages.front());
    EXPECT_EQ(Files::Read(file.native() + ".damaged-5"), damages.back());
}

TEST_F(Storage, OneCopyOfTheGameHasTheFolderAtATime) {
    std::optional<DataFolder> first(folder.Path());
    EXPECT_THROW(DataFolder{folder.Path()}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DataFolder{folder.Path()});
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsOnlyReported) {
    const DataFolder blocked(folder.Write("file", "") / "folder");
    StoreFile store(blocked.Path() / "preferences.json");
    store.SetInt("coins", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(HasSubstr("cannot write to"), HasSubstr("cannot save")));
}

TEST_F(Storage, ADeploymentFileOverridesOnlyWhatItNames) {
    Deployment deployment{.testUrl = "https://test/"};
    const std::filesystem::path authority = folder.Write("ca.pem", "");
    ApplyDeploymentFile(folder.Write("a.json", R"({"liveUrl": "https://live", "caFile": "ca.pem", "network": "auto"})"),
                        deployment);
    EXPECT_EQ(deployment.liveUrl, "https://live/");
    EXPECT_EQ(deployment.testUrl, "https://test/");
    EXPECT_EQ(deployment.caFile, authority);
    EXPECT_EQ(deployment.network, Deployment::Network::AUTO);

    for (const auto& [key, value] : {std::pair{"liveUrl", "\"file:///\""},
                                     {"liveUrl", "\"http://live\""},
                                     {"testUrl", "\"http://test/\""},
                                     {"analyticsUrl", "\"http://events\""},
                                     {"contentUrl", "\"http://content/\""},
                                     {"network", "\"fast\""},
                                     {"bannerUnit", "3"},
                                     {"caFile", "\"missing.pem\""},
                                     {"liveURL", "\"\""}}) {
        const auto broken = folder.Write("broken.json", fmt::format(R"({{"{}": {}}})", key, value));
        EXPECT_THAT(
            [&] { ApplyDeploymentFile(broken, deployment); },
            testing::ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("broken.json"), HasSubstr(key))));
    }
    EXPECT_THAT((std::vector{deployment.liveUrl, deployment.testUrl, deployment.analyticsUrl, deployment.contentUrl}),
                testing::ElementsAre("https://live/", "https://test/", "", ""));
}

} // namespace pw
