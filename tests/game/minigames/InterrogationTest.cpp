/*
 * Plays the roadside stop from the moment the window's screen opens until the patrol has its car
 * back, and checks what the player sees and what is credited. Most tests let StagedGame put a
 * stopped car at the window, press buttons by the name of their action, and step the game frame by
 * frame with a condition that also samples the scene as it goes. The outcome is then read from the
 * session's results, the bank and the progress bar. The bribe formula and the choice of set are
 * checked on their own, without playing a stop. Where a test ends a stop, it runs on to the start
 * screen before it reads the totals, so that late effects are counted too.
 */
#include "Staging.h"
#include "base/EnumNames.h"
#include "core/Brelvo.h"
#include "engine/render/Camera.h"
#include "engine/render/lighting/Light.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/minigames/interrogation/InterrogationGameScreen.h"
#include "game/minigames/interrogation/SetVariants.h"
#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/rewards/coins/SimpleBank.h"

#include <gtest/gtest.h>

#include <set>

namespace pw {
namespace {

// The expected sums fit a last argument that counts levels from zero: 100 + 10 * (4 + 1) is 150 a
// level, and ten levels make 1500. With index 0 it is 110 a level and 1100 in all.
TEST(Interrogation, BribeIsTenLevelsOfEarningsRoundedUpToHundreds) {
    EXPECT_EQ(InterrogationGameScreen::BribeAmount(100, 10, 4), 1500);
    EXPECT_EQ(InterrogationGameScreen::BribeAmount(100, 10, 0), 1100);
    // Here 2.5 * 3 * 10 gives 75, which goes up to the next hundred.
    EXPECT_EQ(InterrogationGameScreen::BribeAmount(0, 2.5f, 2), 100);
    // A sum far beyond the range of an integer must still come out positive, not wrapped round to
    // a negative price.
    EXPECT_GT(InterrogationGameScreen::BribeAmount(100, 1e30f, 2), 0);
}

TEST(Interrogation, WalksClearOfEveryBodyStyleAndFramesTheDriver) {
    StagedGame game;
    for (const std::string_view style : ENUM_NAMES<Car::CarTypes>) {
        // Entries without a name are passed over before they reach ParseEnum, whose result is
        // unwrapped without a check.
        if (style.empty()) {
            continue;
        }
        SCOPED_TRACE(style);
        Car& car = game.PullOver(ParseEnum<Car::CarTypes>(style).value());
        // Starts at infinity so that the first frame's distance always replaces it.
        float nearest = INFINITY;
        ASSERT_TRUE(game->StepUntil([&] {
            // Sampled on each frame of the camera's walk, not just at its end, so a path that cuts
            // through the bodywork fails even if it finishes in the right place. The difference is
            // signed: a camera that crossed to the car's other side would make it negative.
            nearest = std::min(nearest, car.Object().Position().x - Camera::Main()->Object().Position().x);
            return Session::ButtonFor("SendLetGoButtonPress") != nullptr;
        }));
        EXPECT_GT(nearest, 2);
        EXPECT_TRUE(car.Object().Find("Shell")->IsActive());
        EXPECT_FALSE(car.CarHolder()->IsActive());

        // In viewport coordinates 0.5, 0.5 is the middle of the screen and z is the distance in
        // front of the camera, so the driver's head must be centred about 2.5 units away.
        const Vec3 head = Camera::Main()->WorldToViewportPoint(car.Character()->Head()->Position());
        EXPECT_NEAR(head.x, 0.5f, 0.05f);
        EXPECT_NEAR(head.y, 0.5f, 0.05f);
        EXPECT_NEAR(head.z, 2.5f, 0.1f);
        // PullOver works from the start screen, so the next style needs a freshly launched game.
        game.Relaunch();
    }
}

/// From the moment the window's screen shows, until its buttons take taps, the player is told to wait.
TEST(Interrogation, SaysToWaitUntilTheButtonsTakeTaps) {
    StagedGame game;
    game.PullOver();
    EXPECT_TRUE(Session::Showing("Waiting"));
    // Stays true only if no frame had a gap. Checking the two ends alone would miss a moment with
    // neither the wait text nor the choices on screen.
    bool waitedThroughout = true;
    ASSERT_TRUE(game->StepUntil([&] {
        const bool takesTaps = Session::ButtonFor("SendTicketButtonPress") != nullptr;
        // The choices may be on show for some frames before they take taps, so showing them counts
        // as well as the wait text does.
        waitedThroughout =
            waitedThroughout && (takesTaps || Session::Showing("Waiting") || Session::Showing("Decisions"));
        return takesTaps;
    }));
    EXPECT_TRUE(waitedThroughout);
    EXPECT_FALSE(Session::Showing("Waiting"));
}

TEST(Interrogation, PlaysOutTheFirstDecisionOnlyAndReturnsToThePatrol) {
    // One row for each choice: the button's action, the decision it must record, how full the bar
    // is afterwards, and whether the car leaves by itself. An arrested driver's car stays where it
    // is.
    const struct {
        const char* action;
        PlayerChoice choice;
        float progress;
        bool drivesOff;
    } cases[] = {{"SendLetGoButtonPress", PlayerChoice::LET_GO, 0.2f, true},
                 {"SendTicketButtonPress", PlayerChoice::FINE, 0.34f, true},
                 {"SendArrestButtonPress", PlayerChoice::ARREST, 0.34f, false}};
    for (const auto& [action, choice, progress, drivesOff] : cases) {
        SCOPED_TRACE(action);
        StagedGame game;
        // Held as a Ref, not a plain reference, because the car is destroyed before the test ends
        // and the Ref then tests as empty.
        const Ref<Car> car = game.PullOver();
        game.Press(action);
        // Press has already tapped the button. It is still there straight afterwards, and this
        // second tap must not count as a second decision.
        ASSERT_TRUE(Session::ButtonFor(action));
        game->Tap(*Session::ButtonFor(action));

        game->Step(200);
        // Read while the stage is still up, since the car no longer exists once the patrol is
        // back.
        EXPECT_EQ(car->Object().LocalPosition().z > 1, drivesOff);
        ASSERT_TRUE(game.RunUntilStartScreen());
        EXPECT_EQ(game->Results().Decisions(choice), 1);
        EXPECT_FLOAT_EQ(ProgressionManager::Instance()->ProgressionBarPercent(), progress);
        EXPECT_FALSE(car);
        EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), game.PatrolCar().Object().Position()), 20);
    }
}

/// The cuffs close 1.1 s into the driver's clip, which lasts 2.4 s; the stage then waits its transition time and ends.
/// The officer's hands bring the cuffs up into the bottom of the view for those 2.4 s only, below the driver's face.
TEST(Interrogation, AnArrestStampsTheCuffsLightsTheSetAndHoldsUntilTheStageEnds) {
    StagedGame game;
    game.PullOver();
    const Ref<SceneObject> arms = World::Find("PatrolLights")->Parent()->Find("OfficerArms");
    ASSERT_TRUE(arms && arms->Find("Cuffs"));
    // The arms must exist but be switched off, otherwise the check below that they appear with the
    // arrest would prove nothing.
    EXPECT_FALSE(arms->IsActive()) << "the officer's hands showed before the arrest";
    game.Press("SendArrestButtonPress");
    const Ref<SceneObject> red = World::Find("Red");
    ASSERT_TRUE(red && red->GetComponent<Light>());
    // The clock starts when this lambda is created, right after Press has tapped the button, so
    // the times below count from the arrest.
    const auto seconds = [start = Time::Frame()] { return static_cast<float>(Time::Frame() - start) * Time::TICK; };
    // A value of -1 means not seen yet. The condition below fills in each time on the first frame
    // that qualifies and then keeps it, except endedAt, which is worked out anew on each frame.
    float stampAt = -1, towAt = -1, lightsAt = -1, endedAt = -1, armsFrom = -1, armsUntil = -1;
    Vec3 cuffsAsTheyClose{-1};
    ASSERT_TRUE(game->StepUntil([&] {
        const bool stamped = Session::Showing("ArrestStamp") != nullptr;
        stampAt = stampAt < 0 && stamped ? seconds() : stampAt;
        towAt = towAt < 0 && Session::Showing("TowNote") ? seconds() : towAt;
        lightsAt = lightsAt < 0 && red && red->GetComponent<Light>()->Intensity() > 0 ? seconds() : lightsAt;
        armsFrom = armsFrom < 0 && arms->IsActive() ? seconds() : armsFrom;
        // The arms are also inactive before they first appear, so their going counts only once
        // armsFrom is set.
        armsUntil = armsFrom >= 0 && armsUntil < 0 && !arms->IsActive() ? seconds() : armsUntil;
        // Taken once, on the first frame at or after 1.1 s. The negative z marks it as not taken,
        // and a point in front of the camera replaces it with a positive one.
        if (cuffsAsTheyClose.z < 0 && seconds() >= 1.1f && arms->IsActive()) {
            cuffsAsTheyClose = Camera::Main()->WorldToViewportPoint(arms->Find("Cuffs")->Position());
        }
        // The end of the stage is recognised by the stamp vanishing after it has been seen.
        // Without the check on stampAt the wait would end on its first frame, before any stamp.
        endedAt = stampAt >= 0 && !stamped ? seconds() : -1;
        return endedAt >= 0;
    }));
    EXPECT_GE(armsFrom, 0) << "the officer's hands never showed";
    EXPECT_LT(armsFrom, 0.1f);
    EXPECT_GT(armsUntil, 2.3f) << "the hands went before the driver's clip ended";
    EXPECT_LT(armsUntil, 2.6f);
    EXPECT_FALSE(arms->IsActive()) << "the hands stayed on after the moment";
    EXPECT_GT(cuffsAsTheyClose.z, 0) << "the cuffs were behind the camera";
    EXPECT_GT(cuffsAsTheyClose.x, 0.2f);
    EXPECT_LT(cuffsAsTheyClose.x, 0.9f);
    EXPECT_GT(cuffsAsTheyClose.y, 0.0f) << "the cuffs stayed below the view";
    EXPECT_LT(cuffsAsTheyClose.y, 0.4f) << "the cuffs rose over the driver's face";
    EXPECT_GE(lightsAt, 0) << "the patrol car's lights never flashed";
    EXPECT_LT(lightsAt, 0.5f);
    EXPECT_GT(stampAt, 1.0f) << "the stamp should wait for the cuffs";
    EXPECT_LT(stampAt, 1.4f);
    EXPECT_GT(towAt, 2.3f) << "the car is spoken for once the driver slumps";
    EXPECT_LT(towAt, 2.9f);
    EXPECT_GE(endedAt, 2.4f + LocalTuning().sceneTransitionTime) << "the stage ended before the driver's clip and wait";
    EXPECT_EQ(game->Results().Decisions(PlayerChoice::ARREST), 1);
}

TEST(Interrogation, ShowsOneOfSeveralSetsAndNotTheSameOneTwiceInARow) {
    StagedGame game;
    std::vector<std::string> shown;
    // Eight sets are made directly from the theme's template, which is quicker than playing eight
    // stops and exercises the same component.
    for (int stop = 0; stop < 8; ++stop) {
        const Ref<SceneObject> set = Instantiate(ThemeManager::Instance()->ActiveThemeData()->interrogationEnvironment);
        const Ref<SetVariants> variants = set->GetComponent<SetVariants>();
        ASSERT_TRUE(variants && variants->Shown());
        int showing = 0;
        for (SceneObject* child : variants->Shown()->Parent()->Children()) {
            // Looks at each variant's own switch, whatever the state of its parents, so two
            // variants left on at once are counted even if the set as a whole were hidden.
            showing += child->IsActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(showing, 1);
        shown.push_back(variants->Shown()->Name());
        // The first set has no predecessor to differ from, hence the size check before looking one
        // back.
        EXPECT_TRUE(shown.size() < 2 || shown[shown.size() - 2] != shown.back()) << "stop " << stop;
        set->DestroyImmediate();
    }
    // Two variants taking turns would pass the check on neighbours, so at least three different
    // names are asked for.
    EXPECT_GE(std::set(shown.begin(), shown.end()).size(), 3);
}

TEST(Interrogation, BribePaysOnlyForAWatchedVideoAndLeavesTheBarAlone) {
    StagedGame game;
    const std::int64_t before = SimpleBank::Instance()->Money();
    game.PullOver(Car::CarTypes::SEDAN, true);
    // The first advert is skipped. After 300 frames no money may have come in and both answers
    // must still be on offer, so the player can try again.
    game->App().Desktop().Adverts().SetBehaviour({.isSkipped = true});
    game.Press("TakeBribe");
    game->Step(300);
    EXPECT_EQ(SimpleBank::Instance()->Money(), before);
    EXPECT_TRUE(Session::Showing("TakeBribe") && Session::Showing("NoThanks"));

    game->App().Desktop().Adverts().SetBehaviour({});
    // With the default advert behaviour restored, the bot plays the stop to its end, and the
    // checks below require that it took the bribe.
    game.Player(Policy::LENIENT).PlayUntil(&Bot::IsAtStartScreen);

    EXPECT_EQ(SimpleBank::Instance()->Money() - before, 1600);
    EXPECT_EQ(game->Results().Decisions(PlayerChoice::BRIBE), 1);
    EXPECT_EQ(ProgressionManager::Instance()->ProgressionBarPercent(), 0);
}

TEST(Interrogation, RefusedBribeGoesOnTheRecord) {
    StagedGame game;
    game.PullOver(Car::CarTypes::SEDAN, true);
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("TakeBribe") != nullptr; }));
    game->Step(60);
    // The offer can be taken at least 60 frames before it can be refused, and the ordinary choices
    // stay closed until the bribe is answered.
    EXPECT_FALSE(Session::ButtonFor("RejectBribe"));
    EXPECT_FALSE(Session::ButtonFor("SendArrestButtonPress"));

    game.Press("RejectBribe");
    game->Step(30);
    EXPECT_EQ(Session::Showing("Line3")->GetComponentInChildren<Text>()->GetText(),
              Brelvo::GetLocalisedText("Bribe.CrimeText"));
    EXPECT_FALSE(Session::ButtonFor("TakeBribe"));
    // The last argument caps the wait at 30 frames, so choices that open late fail here.
    EXPECT_TRUE(game->StepUntil([] { return Session::ButtonFor("SendArrestButtonPress") != nullptr; }, 30))
        << "the choices take taps once they have settled";
}

TEST(Interrogation, AFingerHammeringAtShoutMakesNoChoiceAtTheWindow) {
    StagedGame game;
    const auto stubborn = Resources::Load<DriverData>("Drivers/Medium/ShavesWhileDriving");
    // All traffic is given the same driver, on each frame so that newly spawned cars are caught
    // too. Whichever car the bot stops then leads to the Shout button.
    game.Player().PlayUntil([&] {
        for (const Ref<Car>& car : StagedGame::Traffic()) {
            if (car->GetDriverData() != stubborn) {
                car->OverrideCar(stubborn);
            }
        }
        return Session::ButtonFor("SendPAButtonPress") != nullptr;
    });
    // Where the pull-over button and then Shout stand, as fast as a thumb goes, until well after the window is down.
    const Vec2 shout = Session::CenterOf(*Session::ButtonFor("SendPAButtonPress"));
    int tapsAtTheWindow = 0;
    // Each round counts as 8 frames against the limit of 1200, so the loop gives up after 150
    // rounds. It ends sooner once twelve rounds have finished with the choices on show.
    for (int frame = 0; frame < 60 * 20 && tapsAtTheWindow < 12; frame += 8) {
        game->Tap(shout);
        game->Step(5);
        tapsAtTheWindow += Session::Showing("Decisions") != nullptr ? 1 : 0;
    }
    ASSERT_EQ(tapsAtTheWindow, 12) << "the window's choices never showed";
    EXPECT_EQ(game->Results().Decisions(PlayerChoice::FINE), 0);
    EXPECT_TRUE(Session::Showing("InterrogationGameScreen"));
    // The choices are visible but refuse taps for as long as the tapping goes on, which is why
    // none of the twelve was taken as a fine.
    EXPECT_FALSE(Session::ButtonFor("SendTicketButtonPress")) << "still hammered";

    // Once the finger rests for a moment, the choices answer, and one tap makes one choice.
    ASSERT_TRUE(game->StepUntil([] { return Session::ButtonFor("SendTicketButtonPress") != nullptr; }, 60));
    game->Tap(*Session::ButtonFor("SendTicketButtonPress"));
    // Another tap at the old spot right after the choice must not add a second decision. The two
    // totals below check that.
    game->Tap(shout);
    ASSERT_TRUE(game.RunUntilStartScreen());
    EXPECT_EQ(game->Results().Decisions(PlayerChoice::FINE), 1);
    EXPECT_EQ(game->Results().Decisions(PlayerChoice::ARREST) + game->Results().Decisions(PlayerChoice::LET_GO), 0);
}

} // namespace
} // namespace pw
