/*
 * Plays the helicopter level from its offer onwards and checks the aiming lock, the road block,
 * the sounds and the terms of the offer. HelicopterGame stages the level: WaitForOffer brings up
 * the offer, Accept goes on into the chase, and Aim and AimUntil then steer it frame by frame.
 * Accept has to come before aiming, because the camera rig that the aiming tests read is not there
 * until the offer is taken. Channel and Playing find the audio sources by object name, to tell
 * what is heard where.
 */
#include "playtest/Helicopter.h"
#include "Staging.h"
#include "core/Ruzevore.h"
#include "desktop/adverts/LocalAdNetwork.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/graphics/Image.h"
#include "game/common/LevelFlow.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/minigames/helicopter/CameraController.h"
#include "game/minigames/helicopter/GameAudio.h"
#include "settings/GameSettingsEvents.h"
#include "settings/flow/VIPSettings.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

constexpr int HELICOPTER_LEVEL = 3; // the fourth of the built-in list offers it

/// The level with the helicopter, up to its offer.
class HelicopterGame : public StagedGame {
public:
    HelicopterGame() : StagedGame(HELICOPTER_LEVEL) {}

    // Leaves the offer unanswered, so that a test can accept it, decline it or look at it.
    void WaitForOffer() {
        (*this)->Tap(Vec2(0.5f, 0.42f));
        ASSERT_TRUE((*this)->StepUntil([] { return Session::ButtonFor("OnStartChopperPressed") != nullptr; }));
    }

    void Accept() {
        WaitForOffer();
        Press("OnStartChopperPressed");
        // The rig is null until the chase has been set up, and its camera has to be enabled as
        // well before the aiming can start.
        ASSERT_TRUE((*this)->StepUntil([] { return Rig() && Rig()->GetCamera()->IsEnabled(); }));
    }

    /// Aims for so many seconds of lock, or of no lock; the time is the game's.
    void Aim(bool onCar, float seconds) {
        float counted = 0;
        // Only frames whose lock is as asked are counted, so the time spent swinging onto or off
        // the car is left out. The limit of 3600 frames ends a wait that cannot succeed.
        for (int frame = 0; counted < seconds && frame < 3600; ++frame) {
            Helicopter::Aim(**this, onCar);
            if (Rig()->IsLocked() == onCar) {
                counted += Time::DeltaTime();
            }
        }
        ASSERT_GE(counted, seconds) << (onCar ? "never held the car" : "never got off the car");
    }

    // Asks before each frame, so nothing is stepped if the condition already holds. Unlike Aim it
    // does not care whether the lock was gained, only whether the condition came true.
    void AimUntil(const std::function<bool()>& isDone, bool onCar = true) {
        for (int frame = 0; !isDone(); ++frame) {
            ASSERT_LT(frame, 3600);
            Helicopter::Aim(**this, onCar);
        }
    }

    // Searched for afresh at each call, and null while there is no chase.
    static Ref<CameraController> Rig() { return World::FindComponent<CameraController>(); }
    static Ref<SceneObject> RoadBlockButton() { return Session::ButtonFor("OnRoadBlockPressed"); }
};

/// The audio manager names each channel's object after its mixer group and number.
AudioSource& Channel(int channel) {
    // The position in the list is the channel's number, so the order must not change: channel 7
    // gives "SFX2 Channel (7)". A number past the end throws.
    constexpr std::array GROUPS{"Master", "Music", "SFX", "UI", "Event", "Driving", "Background", "SFX2"};
    return *World::Find(fmt::format("{} Channel ({})", GROUPS.at(channel), channel))->GetComponent<AudioSource>();
}

// Gives an empty name when the source is silent or has no clip, so callers can compare without
// looking for null.
std::string Playing(int channel) {
    const AudioSource& source = Channel(channel);
    return source.IsPlaying() && source.GetClip() ? std::string(source.GetClip()->Name()) : std::string();
}

TEST(Helicopter, FillsTheCrossHairWithLockedTimeAloneAndOffersTheRoadBlockOnce) {
    HelicopterGame game;
    game.Accept();
    game.AimUntil([] { return HelicopterGame::Rig()->LookAtTime() >= 3; });
    EXPECT_FALSE(game.RoadBlockButton());
    EXPECT_FALSE(Session::Showing("LockedOn")) << "the lock is not full yet";
    // The lock can outlast the change of aim by some frames, which still add to the time, so the
    // time is noted only once the lock is off.
    game.AimUntil([] { return !HelicopterGame::Rig()->IsLocked(); }, false);
    const float held = game.Rig()->LookAtTime();
    // More than a second is still missing, so there is room for a wrong gain to show while the aim
    // is off the car.
    EXPECT_LT(held, game.Rig()->LookAtDuration() - 1);
    game.Aim(false, 2);
    EXPECT_FLOAT_EQ(game.Rig()->LookAtTime(), held) << "looking away neither adds nor takes away";
    EXPECT_FALSE(game.RoadBlockButton());

    int appearances = 0;
    bool wasShowing = false;
    // Counts changes from hidden to shown: a button that stays up for many frames counts once, and
    // one that went and came back would count twice.
    const auto count = [&] {
        const bool showing = game.RoadBlockButton() != nullptr;
        appearances += showing && !wasShowing;
        wasShowing = showing;
    };
    for (int frame = 0; frame < 6 * Time::TICKS_PER_SECOND; ++frame) {
        Helicopter::Aim(*game, true);
        count();
    }
    // The time stops at the duration, so aiming on after the lock is full leaves the two equal.
    EXPECT_FLOAT_EQ(game.Rig()->LookAtTime(), game.Rig()->LookAtDuration());
    EXPECT_EQ(appearances, 1);
    EXPECT_TRUE(GameAudio::HasTicked());
    EXPECT_TRUE(Session::Showing("LockedOn"));
    EXPECT_EQ(Session::Showing("LockFill")->GetComponent<Image>()->GetColor(), Color::Parse("#3fca4c"));

    // The street starts over under the car, and the rig goes back with it.
    const Ref<SceneObject> car = game.Rig()->GetFollowTarget();
    float lastZ = car->Position().z;
    bool startedOver = false;
    for (int frame = 0; frame < 20 * Time::TICKS_PER_SECOND && !startedOver; ++frame) {
        Helicopter::Aim(*game, true);
        // A drop of more than 100 along z in a single frame is no driving but the jump back to the
        // start of the street.
        startedOver = car->Position().z < lastZ - 100;
        lastZ = car->Position().z;
    }
    ASSERT_TRUE(startedOver);
    // A rig that had stayed behind would be about as far off as the jump was long, which is over
    // 100.
    EXPECT_LT(glm::distance(game.Rig()->Object().Position(), car->Position()), 10);
}

TEST(Helicopter, RoadBlockSpinsTheCarOutThenCrashesItOnAChannelOfItsOwnAndEndsTheLoop) {
    HelicopterGame game;
    game.Accept();
    game.AimUntil([] { return HelicopterGame::RoadBlockButton() != nullptr; });
    // Kept from here on, because the checks below ask about the player after its object has been
    // switched off.
    const Ref<TimelinePlayer> loop = World::Find("LoopScene")->GetComponent<TimelinePlayer>();
    EXPECT_TRUE(loop->IsPlaying());
    game.Press("OnRoadBlockPressed");
    game->Step();
    // Only the beginning of the name is fixed, so the full name is kept to tell later that the
    // very same clip is still on the channel.
    const std::string spinOut = Playing(ProjectAudioChannels::CHANNEL_DRIVING);
    EXPECT_TRUE(spinOut.starts_with("CarSpinout")) << spinOut;

    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_FALSE(loop->Object().IsActive()) << "the end switched it off";
    // Noted right after the press, to measure how far the convoy still rolls.
    const Vec3 stopped = World::Find("Convoy")->Position();

    // The crash waits its 65000 samples on a channel of its own, so the spin-out is not cut off to make room for it.
    EXPECT_TRUE(Playing(ProjectAudioChannels::CHANNEL_SFX2).starts_with("CarCrash"));
    // At 44100 samples a second, 65000 samples last about 1.47 seconds; the six ticks more carry
    // the check just past the start of the crash.
    game->Step(static_cast<int>(GameAudio::CRASH_DELAY_SAMPLES / 44100.0f * Time::TICKS_PER_SECOND) + 6);
    // Asks for the clip and not for what is playing, so the check holds even if the spin-out has
    // run to its end by now.
    EXPECT_EQ(Channel(ProjectAudioChannels::CHANNEL_DRIVING).GetClip()->Name(), spinOut);
    EXPECT_TRUE(Playing(ProjectAudioChannels::CHANNEL_SFX2).starts_with("CarCrash"));

    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("OnContinuePressed") != nullptr; }, 300));
    EXPECT_LT(glm::distance(World::Find("Convoy")->Position(), stopped), 25) << "the convoy stopped at the block";
    EXPECT_FALSE(loop->IsPlaying());
    game.Press("OnContinuePressed");
    ASSERT_TRUE(game->StepUntil([&] { return game->Results().Levels() == 1; }, 600));
    game.Player().Play(0);
    EXPECT_EQ(CurrentLevel(), HELICOPTER_LEVEL + 1);
}

TEST(Helicopter, RotorFadesFollowTheStateThatWasAskedFor) {
    HelicopterGame game;
    // Taps without WaitForOffer, which would step past the start of the fade that this test has to
    // catch.
    game->Tap(Vec2(0.5f, 0.42f));
    ASSERT_TRUE(game->StepUntil([] { return Playing(ProjectAudioChannels::CHANNEL_SFX2) == "Helicopter"; }, 30));
    // The intro starts quiet, whatever the state before it had come to, and grows louder as it comes in.
    float last = Channel(ProjectAudioChannels::CHANNEL_SFX2).GetVolume();
    EXPECT_LT(last, 0.05f);
    for (int frame = 0; frame < 60; ++frame) {
        game->Step();
        const float volume = Channel(ProjectAudioChannels::CHANNEL_SFX2).GetVolume();
        EXPECT_GE(volume, last);
        last = volume;
    }
    EXPECT_GT(last, 0.1f);
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("OnStartChopperPressed") != nullptr; }));
    // By the time the offer stands, the fade-in has reached full volume.
    EXPECT_NEAR(Channel(ProjectAudioChannels::CHANNEL_SFX2).GetVolume(), 1, 0.05f);

    game.Press("OnNoThanksPressed");
    game->Step(6);
    // Hovering had gone round many times; the fade-out reads the way off, and starts loud.
    EXPECT_EQ(Playing(ProjectAudioChannels::CHANNEL_SFX2), "Helicopter");
    EXPECT_GT(Channel(ProjectAudioChannels::CHANNEL_SFX2).GetVolume(), 0.8f);
    ASSERT_TRUE(game->StepUntil([] { return Playing(ProjectAudioChannels::CHANNEL_SFX2).empty(); }, 400));
    // After the fade-out the channel is back at full volume, so the next sound on it is not left
    // silent.
    EXPECT_FLOAT_EQ(Channel(ProjectAudioChannels::CHANNEL_SFX2).GetVolume(), 1);
}

TEST(Helicopter, DeclinedItStaysAPatrolThroughNewSettingsAndTheLevelCanBeFinished) {
    HelicopterGame game;
    game.WaitForOffer();
    EXPECT_FALSE(Session::ButtonFor("OnNoThanksPressed")) << "the decline waits";
    game.Press("OnNoThanksPressed");
    game->Step(2);
    EXPECT_FALSE(LevelFlow::Get()->IsVIPLevel());
    // The level itself still offers the helicopter, so this update is what could bring back the
    // one just declined.
    GameSettingsEvents::SendGameSettingsUpdatedEvent();
    game->Step(2);
    EXPECT_FALSE(LevelFlow::Get()->IsVIPLevel());
    EXPECT_TRUE(Session::Showing("TopBar"));
    game.Player(Policy::HARSH).Play(1);
    EXPECT_EQ(CurrentLevel(), HELICOPTER_LEVEL + 1);
}

TEST(Helicopter, ForFreeItNeverOffersTheDeclineNorAVideo) {
    HelicopterGame game;
    // Both terms are switched on, and the free one must win: no decline and no video. They are set
    // before the offer comes up.
    RemoteTuning().vipSettings->swapForFree = true;
    RemoteTuning().vipSettings->swapForRV = true;
    game.WaitForOffer();
    // The delay is in milliseconds and is turned into ticks, then tripled, so a decline button
    // that was going to appear would be there by now.
    game->Step(static_cast<int>(RemoteTuning().vipSettings->noThanksDelay / 1000.0f * Time::TICKS_PER_SECOND) * 3);
    EXPECT_FALSE(Session::ButtonFor("OnNoThanksPressed"));
    game.Press("OnStartChopperPressed");
    EXPECT_FALSE(Ruzevore::Ads()->IsAdShowing());
    EXPECT_TRUE(game->StepUntil([] { return HelicopterGame::Rig() != nullptr; }));
}

TEST(Helicopter, ForAVideoTheOfferStandsUntilOneIsWatchedToItsEnd) {
    HelicopterGame game;
    RemoteTuning().vipSettings->swapForRV = true;
    game.WaitForOffer();
    EXPECT_TRUE(Session::Showing("Video"));
    // The skipped video has to come first: it leaves the offer standing for the second pass, whose
    // full video takes it.
    for (const auto behaviour : {LocalAdNetwork::Behaviour{.isSkipped = true}, LocalAdNetwork::Behaviour{}}) {
        game->App().Desktop().Adverts().SetBehaviour(behaviour);
        game.Press("OnStartChopperPressed");
        EXPECT_TRUE(game->StepUntil([] { return Ruzevore::Ads()->IsAdShowing(); }, 60));
        EXPECT_TRUE(game->StepUntil([] { return !Ruzevore::Ads()->IsAdShowing(); }));
        game->Step(90);
        // The two checks mirror each other: after a skip there is no rig and the button remains,
        // and after a whole video the rig is there and the button is gone.
        EXPECT_EQ(HelicopterGame::Rig() != nullptr, !behaviour.isSkipped);
        EXPECT_EQ(Session::ButtonFor("OnStartChopperPressed") != nullptr, behaviour.isSkipped);
    }
}

} // namespace
} // namespace pw
