/*
 * Runs whole game sessions against the local advert network and checks the sound, the payout and
 * the log. The first test starts a new game for each behaviour, asks for a rewarded advert, steps
 * until a callback answers, and then looks at the mixer and the time scale. The second reads the
 * log back from a temporary data folder.
 */
#include "base/Files.h"
#include "core/Brelvo.h"
#include "engine/audio/AudioMixer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace pw {

TEST(AdvertsInGame, SoundComesBackWhateverTheNetworkDoesAndOnlyAWatchedVideoPays) {
    const struct {
        LocalAdNetwork::Behaviour behaviour;
        bool tapsSkip;
        bool pays;
    } cases[] = {
        {{}, false, true}, {{}, true, false}, {{.fills = false}, false, false}, {{.errorCode = -1}, false, false}};
    for (const auto& [behaviour, tapsSkip, pays] : cases) {
        TestGame game;
        const auto mixer = Resources::Load<AudioMixer>("Audio/Mixer");
        // Empty until a callback answers, which tells "not yet" from "not paid". The callbacks
        // share ownership through their own copies.
        const auto paid = std::make_shared<std::optional<bool>>();
        game->App().Desktop().Adverts().SetBehaviour(behaviour);
        Brelvo::ShowRewardAd("test", [paid] { *paid = true; }, [paid] { *paid = false; });
        game->Step(30);
        EXPECT_EQ(mixer->GetSnapshot(), "None");
        if (tapsSkip) {
            game->Tap(*Session::Showing("SkipAdvert"));
        }
        game->StepUntil([paid] { return paid->has_value(); });
        EXPECT_EQ(*paid, pays);
        EXPECT_EQ(mixer->GetSnapshot(), "All");
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST(AdvertsInGame, TheServicesKeysStayOutOfTheLog) {
    const TempFolder folder;
    const auto config = folder.Write("config.json", R"({"mediationKey": "secret1", "attributionKey": "secret2"})");
    // The session is a temporary, so it is gone before the log is read below.
    Session(LaunchOptions{.dataFolder = folder.Path() / "data", .configFile = config}).Step(60);
    const std::string log = Files::Read(folder.Path() / "data/pathwarden.log").value_or("");
    EXPECT_THAT(log,
                testing::AllOf(testing::HasSubstr("attribution: start"), testing::Not(testing::HasSubstr("secret"))));
}

} // namespace pw
