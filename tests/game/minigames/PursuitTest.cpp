/*
 * Plays car chases to a win or a loss and checks what each does to the reward, the level bar and
 * the patrol that follows. StagedGame::GiveChase starts a chase, after which the helpers steer it
 * by moving cars directly on each frame. A catch is recognised by the helicopter's sound and a
 * loss by the Escaped text or by the chase component switching itself off. Tests that go on
 * afterwards first return to the start screen, because a new chase can only be started from there.
 */
#include "Staging.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/flow/GameManager.h"
#include "game/minigames/pursuit/PlayerChaseCar.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/scanner/ScannerController.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

Vec3 OwnPosition() {
    return StagedGame::PatrolCar().Object().Position();
}

// Hides the cars without destroying them, so a test can switch one back on as a bystander. Traffic
// leaves out the stored car, so the suspect stays on the road. One call reaches only the cars
// spawned so far, which is why the chases repeat it on each frame.
void ClearTheRoad() {
    for (const Ref<Car>& car : StagedGame::Traffic()) {
        car->Object().SetActive(false);
    }
}

bool IsHeard(std::string_view clip) {
    // A source without a clip is passed over before its name is read, and a clip that is loaded
    // but not playing does not count as heard.
    return std::ranges::any_of(World::FindComponents<AudioSource>(), [&](const AudioSource* source) {
        return source->IsPlaying() && source->GetClip() && source->GetClip()->Name() == clip;
    });
}

/// False when the suspect got away.
bool CatchOnAnEmptyRoad(StagedGame& game, float besideSuspect, Ref<Car> suspect = nullptr) {
    // Without a suspect the helper starts the chase itself. A test that already has one running
    // passes its car, since GiveChase expects to begin at the start screen.
    if (!suspect) {
        suspect = game.GiveChase();
    }
    game->StepUntil([&] {
        ClearTheRoad();
        // Moves by the difference in x, so the player ends up exactly besideSuspect away. With the
        // suspect at 3, the player at 1 and an offset of 4, the move is 6 and the player lands on
        // 7. An offset of 0 lines the cars up for a ram, and 4 leaves room to pass.
        game.PatrolCar().Object().Move(Axis::RIGHT *
                                       (suspect->Object().Position().x + besideSuspect - OwnPosition().x));
        return IsHeard("Helicopter") || Session::Showing("Escaped");
    });
    return IsHeard("Helicopter");
}

// The chase must leave nothing behind: speed, camera, roof and sounds all have to be back as on
// patrol. A failed ASSERT returns from this helper only, and the calling test goes on.
void ExpectPatrolUnderWay(StagedGame& game) {
    ASSERT_TRUE(game.RunUntilStartScreen());
    game->Step(120);
    EXPECT_NEAR(game.PatrolCar().GetCurrentSpeed(), LocalTuning().defaultPlayerSpeed, 1);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), OwnPosition()), 20);
    EXPECT_TRUE(game.PatrolCar().Object().Find("Roof")->IsActive());
    EXPECT_TRUE(IsHeard("NormalDriving3"));
    EXPECT_FALSE(IsHeard("Helicopter"));
    EXPECT_FALSE(IsHeard("CarSirens"));
}

TEST(Pursuit, IsWonByPassingAndThenBySmashingInOneLevel) {
    StagedGame game;
    ASSERT_TRUE(CatchOnAnEmptyRoad(game, 4));
    ExpectPatrolUnderWay(game);
    EXPECT_FLOAT_EQ(ProgressionManager::Instance()->ProgressionBarPercent(), 0.5f);

    // The first catch filled half the bar, so this second one, by ramming, has to complete the
    // level.
    ASSERT_TRUE(CatchOnAnEmptyRoad(game, 0));
    EXPECT_TRUE(game->StepUntil([&] { return game->Results().Levels() == 1; }));
}

/// The player sees how to catch the car, and how far there is still to go.
TEST(Pursuit, CountsDownTheGapToTheCatchUnderAHintOfHowToCatch) {
    StagedGame game;
    Car& suspect = game.GiveChase();
    game->Step(60);
    EXPECT_TRUE(Session::Showing("CatchHint"));
    int widest = 0;
    int last = -1;
    ASSERT_TRUE(game->StepUntil([&] {
        ClearTheRoad();
        game.PatrolCar().Object().Move(Axis::RIGHT * (suspect.Object().Position().x + 4 - OwnPosition().x));
        if (const Ref<SceneObject> label = Session::Showing("Gap")) {
            // The gap is read only while its label shows, because it is an optional value that is
            // unwrapped without a check.
            const float gap = *game.PatrolCar().GetComponent<PlayerChaseCar>()->GapToCatch();
            last = std::stoi(label->GetComponent<Text>()->GetText());
            // The label holds a whole number and may lag the live value a little, so the two may
            // differ by up to 2.5.
            EXPECT_NEAR(last, gap, 2.5f);
            widest = std::max(widest, last);
        }
        return IsHeard("Helicopter");
    }));
    // The countdown must have begun near the distance at which the chase opens and run down almost
    // to zero, so a label stuck at one value fails one of these two checks.
    EXPECT_GE(widest, RemoteTuning().chaseSettings->distanceBeforeAcceleration - 10);
    EXPECT_LE(last, 2);
    EXPECT_FALSE(Session::Showing("Gap"));
    EXPECT_FALSE(Session::Showing("CatchHint"));
}

TEST(Pursuit, IsLostOnTheLastAllowedCrashAndCanThenBeWon) {
    StagedGame game;
    game.GiveChase();
    game->Step(120);
    for (int crash = 0; crash < RemoteTuning().chaseSettings->failHits; ++crash) {
        // Checked before each crash, the last one included, so a chase that ends one crash too
        // early is caught.
        EXPECT_FALSE(Session::Showing("Escaped"));
        ClearTheRoad();
        // Each crash uses a different car, since the earlier ones have already been hit. It has to
        // be switched on again because ClearTheRoad has just hidden it, and it is set down 5 units
        // ahead of the player.
        SceneObject& bystander = game.Traffic().at(crash)->Object();
        bystander.SetActive(true);
        bystander.SetPosition(OwnPosition() + Axis::FORWARD * 5.0f);
        game->Step(20);
    }
    game->Step(30);
    EXPECT_TRUE(Session::Showing("Escaped"));
    ExpectPatrolUnderWay(game);
    EXPECT_EQ(ProgressionManager::Instance()->ProgressionBarPercent(), 0);

    EXPECT_TRUE(CatchOnAnEmptyRoad(game, 0));
}

TEST(Pursuit, IsLostWhenTimeRunsOut) {
    StagedGame game;
    Car& suspect = game.GiveChase();
    const double start = Time::Now();
    ASSERT_TRUE(game->StepUntil([&] {
        ClearTheRoad();
        // Set again on each frame, so that the suspect keeps drawing away and the time limit alone
        // decides the chase.
        suspect.SetSpeed(80);
        return Session::Showing("Escaped") != nullptr;
    }));
    EXPECT_NEAR(Time::Now() - start, RemoteTuning().chaseSettings->failTime, 0.5);
    ExpectPatrolUnderWay(game);
}

/// Until the escape has been seen and the patrol has the car back.
void LoseTheChase(StagedGame& game, Car& suspect, const std::function<void()>& eachFrame = [] {}) {
    // The chase component is switched off when the pursuit is over but stays on the car, so it can
    // be watched until then. That comes later than the Escaped text, which appears while the chase
    // is still winding down.
    const PlayerChaseCar& pursuit = *game.PatrolCar().GetComponent<PlayerChaseCar>();
    ASSERT_TRUE(game->StepUntil([&] {
        ClearTheRoad();
        suspect.SetSpeed(80);
        eachFrame();
        return !pursuit.IsEnabled();
    }));
}

TEST(Pursuit, OnlyACaughtRobberTriplesTheLevelsReward) {
    for (const bool caught : {true, false}) {
        StagedGame game;
        Car& suspect = game.GiveChase();
        GameManager::Instance()->SetRobberChase(true); // as the robber's button would have it
        if (caught) {
            ASSERT_TRUE(CatchOnAnEmptyRoad(game, 4, suspect));
        } else {
            LoseTheChase(game, suspect);
        }
        ASSERT_TRUE(game.RunUntilStartScreen());
        // Arrests are sent as events instead of being played. There are enough of them to fill the
        // bar even after a lost chase, which adds nothing to it.
        for (int arrest = 0; arrest < 4; ++arrest) {
            GameplayEvents::SendPlayerChoiceEvent(PlayerChoice::ARREST, true, MinigameType::PATROL);
        }
        ASSERT_TRUE(ProgressionManager::Instance()->CheckLevelComplete());
        ASSERT_TRUE(game->StepUntil([] { return Session::Showing("LevelCompleteScreen") != nullptr; }));
        game->Step(150);
        // The sixth level's 170, doubled, and tripled for the robber.
        EXPECT_EQ(Session::Showing("Reward")->GetComponentInChildren<Text>()->GetText(), caught ? "1,020" : "340");
    }
}

TEST(Pursuit, EndingLanesAwayRejoinsTheNearestLaneWithoutCrossingTraffic) {
    StagedGame game(13); // on four lanes
    Car& suspect = game.GiveChase();
    const RoadManager& road = *RoadManager::Instance();
    const int start = game.PatrolCar().GetCurrentLane();
    // Picks the edge lane farther from the player. On four lanes, starting in lane 1 gives lane 3,
    // and starting in lane 2 gives lane 0, so at least one lane always lies between.
    const int end = start < road.NumberOfLanes() / 2 ? road.NumberOfLanes() - 1 : 0;
    ASSERT_GE(std::abs(end - start), 2);
    // The lane next to the end lane on the starting side: for a start in 1 and an end in 3 this is
    // lane 2.
    const int between = end + (start < end ? -1 : 1);
    const float offCentre = (road.GetLanePos(between) - road.GetLanePos(end)) / 4; // towards the start
    LoseTheChase(game, suspect, [&] {
        game.PatrolCar().Object().Move(Axis::RIGHT * (road.GetLanePos(end) + offCentre - OwnPosition().x));
    });
    EXPECT_EQ(game.PatrolCar().GetCurrentLane(), end);

    Car& bystander = *game.Traffic().at(0);
    bystander.Object().SetActive(true);
    float farthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // The bystander is held level with the player in the neighbouring lane on each frame, so a
        // swing towards the old lane would run into it.
        bystander.Object().SetPosition({road.GetLanePos(between), 0, OwnPosition().z});
        game->Step();
        farthest = std::max(farthest, std::abs(OwnPosition().x - road.GetLanePos(end)));
    }
    // The car may only close the distance it began with. The extra hundredth allows for rounding.
    EXPECT_LE(farthest, std::abs(offCentre) + 0.01f);
    EXPECT_NEAR(OwnPosition().x, road.GetLanePos(end), 0.1f);
    EXPECT_FALSE(bystander.Crashed());
}

TEST(Pursuit, AFingerLeftDownAfterAnEscapeScansNothingUntilThePatrolResumes) {
    StagedGame game;
    Car& suspect = game.GiveChase();
    // The finger goes down during the chase and stays down through the escape, so the scanner
    // never sees a fresh press.
    game->Down({0.5f, 0.4f});
    ASSERT_TRUE(game->StepUntil([&] {
        ClearTheRoad();
        suspect.SetSpeed(80);
        return Session::Showing("Escaped") != nullptr;
    }));
    // Inactive objects are searched too, because the scanner may be switched off while the chase
    // runs.
    const ScannerController& scanner = *World::FindComponent<ScannerController>(Inactive::INCLUDE);
    EXPECT_FALSE(game->StepUntil(
        [&] {
            if (const auto traffic = StagedGame::Traffic(); !traffic.empty()) {
                // Puts a car 35 units ahead along the scanner's aim, with the height zeroed, so
                // there is always something to scan. Only then does a scanner that stays idle for
                // 900 frames prove anything.
                traffic.back()->Object().SetPosition(OwnPosition() + scanner.Object().Forward() * Vec3(35, 0, 35));
            }
            return scanner.IsState(ScannerController::ScannerStates::SCANNING);
        },
        900));
    game->Up();
    EXPECT_NO_THROW(game.Player().Scan());
}

TEST(Pursuit, DragSteersButNeverOffTheRoad) {
    StagedGame game;
    game.GiveChase();
    // The condition is never true, so this runs exactly the given number of frames and clears the
    // road on each of them.
    const auto drive = [&](int frames) { game->StepUntil([] { return ClearTheRoad(), false; }, frames); };
    const float kerb = RoadManager::Instance()->GetLanePos(RoadManager::Instance()->NumberOfLanes() - 1);
    drive(90);
    EXPECT_TRUE(Session::Showing("SteeringHint"));
    EXPECT_FALSE(game.PatrolCar().Object().Find("Roof")->IsActive());

    game->Down({0.9f, 0.4f});
    drive(2);
    game->Move({0.1f, 0.4f});
    drive(90);
    EXPECT_FALSE(Session::Showing("SteeringHint"));
    // The drag to the left would carry the car much farther. It is held about 2 units beyond the
    // centre of the outermost lane.
    EXPECT_NEAR(OwnPosition().x, -kerb - 2, 1);

    // A finger put down again in mid-turn holds the wheel where it was.
    game->Down({0.1f, 0.4f});
    drive(2);
    game->Move({0.9f, 0.4f});
    drive(5);
    game->Up();
    drive(1);
    // This finger lands elsewhere and does not move. The car must still carry on to the right-hand
    // edge, so a new touch neither centres the wheel nor counts as a drag.
    game->Down({0.5f, 0.4f});
    drive(150);
    EXPECT_NEAR(OwnPosition().x, kerb + 2, 1);
}

} // namespace
} // namespace pw
