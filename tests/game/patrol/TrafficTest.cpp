#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"
#include "game/common/save/GameBuckets.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/patrol/drivers/CharacterManager.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/RoadManager.h"
#include "game/patrol/traffic/CarBrain.h"
#include "game/patrol/traffic/CarManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>
#include <set>

namespace pw {

namespace {

const std::vector<Ref<Car>>& Traffic() {
    return CarManager::GetCurrentPlayerCar()->GetComponentInParent<CarManager>()->SpawnedCars();
}

float Ahead(const Car& car) {
    return car.Object().Position().z - CarManager::GetCurrentPlayerCar()->Object().Position().z;
}

/// Drives on from the start screen and holds the scanner on the sky, so that no car is locked and the traffic is left
/// alone.
void AimAtTheSky(TestGame& game) {
    game->Tap({0.5f, 0.42f});
    game->Down({0.5f, 0.42f});
    game->Step();
    game->Move({0.5f, 0.9f});
}

/// The same at the start of that level.
void PatrolAimingAtTheSky(TestGame& game, int level) {
    game.StartLevel(level);
    AimAtTheSky(game);
}

constexpr float CAR_LENGTH = 4.4f;
constexpr float CAR_WIDTH = 2;

TEST(Traffic, KeepsItsDistanceAndAppearsOnlyOutOfSight) {
    TestGame game;
    for (const int level : {0, 13, 27}) {
        PatrolAimingAtTheSky(game, level);
        std::vector<Ref<Car>> known = Traffic();
        for (int frame = 0; frame < 90 * Time::TICKS_PER_SECOND; frame += 5) {
            game->Step(5);
            for (const Ref<Car>& car : Traffic()) {
                ASSERT_TRUE(std::ranges::count(known, car) > 0 || Ahead(*car) > 180 || Ahead(*car) < -15)
                    << "level " << level << ": a car appeared " << Ahead(*car) << " ahead";
                for (const Ref<Car>& other : Traffic()) {
                    const Vec3 gap = glm::abs(car->Object().Position() - other->Object().Position());
                    const bool isInView = Ahead(*car) > -10 && Ahead(*car) < 150;
                    ASSERT_TRUE(car == other || !isInView || gap.x > CAR_WIDTH * 0.9f || gap.z > CAR_LENGTH * 0.9f)
                        << "level " << level << ": two cars overlap at frame " << frame;
                }
            }
            known = Traffic();
        }
        game->Up();
    }
}

/// On an empty road but for these cars, one behind the other in a lane beside the patrol car's, this far ahead of it.
std::vector<Ref<Car>> Column(TestGame& game, const std::vector<std::pair<const char*, float>>& cars) {
    PatrolAimingAtTheSky(game, 0);
    const PlayerCar& patrol = *CarManager::GetCurrentPlayerCar();
    for (const Ref<Car>& car : Traffic()) {
        car->Object().Destroy();
    }
    game->Step(2);
    const int lane = (patrol.GetCurrentLane() + 1) % RoadManager::Instance()->NumberOfLanes();
    std::vector<Ref<Car>> column;
    for (const auto& [driver, ahead] : cars) {
        const Vec3 at{RoadManager::Instance()->GetLanePos(lane), 0, patrol.Object().Position().z + ahead};
        Car& car = *Instantiate<Car>("Prefabs/Cars/Sedan", {at, NO_ROTATION, patrol.Object().Parent()});
        car.ConfigCar(Resources::Load<DriverData>(driver), lane);
        column.emplace_back(car);
    }
    return column;
}

/// As the scanner does while it reads a plate; the cars of a column are not the spawner's, so they are told too.
void HoldThePace(const std::vector<Ref<Car>>& column) {
    const float pace = LocalTuning().defaultPlayerSpeed;
    GameplayEvents::SendForceCarsToSameSpeed(true, pace);
    for (const Ref<Car>& car : column) {
        car->ForceSpeedToMatchPlayer(true, pace);
    }
}

/// Fails on the first frame where a car of the column is in the one ahead of it.
void ExpectNoneDrivesIntoAnother(TestGame& game, const std::vector<Ref<Car>>& column, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game->Step();
        for (std::size_t front = 0; front + 1 < column.size(); ++front) {
            const Vec3 apart = glm::abs(column[front]->Object().Position() - column[front + 1]->Object().Position());
            ASSERT_TRUE(apart.x > CAR_WIDTH * 0.9f || apart.z > CAR_LENGTH * 0.9f)
                << "car " << front + 1 << " drove into the one ahead at frame " << frame;
        }
    }
}

constexpr const char* SOBER = "Drivers/Good/AlwaysFiveMinsEarly";
constexpr const char* DRUNK = "Drivers/Special/DrunkAtTheWheel";

TEST(Traffic, HeldToOnePaceKeepsItsPlaceInTheColumnButBrakesForACarThatStops) {
    const struct {
        const char* how;
        const char* driver;
        void (*stop)(Car&);
    } cases[] = {{"let go", SOBER, [](Car& car) { car.ScanComplete(); }},
                 // A drunk driver pulls over where it is, in the lane.
                 {"pulled over", DRUNK, [](Car& car) {
                      car.GoToLane(car.GetCurrentLane());
                      car.OrderCarToStop();
                  }}};
    for (const auto& [how, driver, stop] : cases) {
        SCOPED_TRACE(how);
        TestGame game;
        const std::vector<Ref<Car>> column = Column(game, {{driver, 60}, {SOBER, 40}, {SOBER, 32}});
        HoldThePace(column);
        game->Step(2 * Time::TICKS_PER_SECOND);
        const auto gap = [&](int front, int back) {
            return column[front]->Object().Position().z - column[back]->Object().Position().z;
        };
        EXPECT_NEAR(gap(1, 2), 8, 0.01f) << "the column closed up while the pace was held";

        stop(*column[0]);
        ExpectNoneDrivesIntoAnother(game, column, 15 * Time::TICKS_PER_SECOND);
        EXPECT_LT(column[1]->Pace(), 1) << "it should wait behind the stopped car";
    }
}

TEST(Traffic, ThePatrolCarStaysBehindASuspectThatWaitsBehindAStoppedCarAndCanRamIt) {
    TestGame game;
    const std::vector<Ref<Car>> column = Column(game, {{SOBER, 45}, {"Drivers/Medium/SkippedAToll", 25}});
    HoldThePace(column);
    PlayerCar& patrol = *CarManager::GetCurrentPlayerCar();
    Car& suspect = *column[1];
    const auto gap = [&] { return suspect.Object().Position().z - patrol.Object().Position().z; };
    const auto expectBehind = [&](int seconds) {
        for (int frame = 0; frame < seconds * Time::TICKS_PER_SECOND; ++frame) {
            ExpectNoneDrivesIntoAnother(game, column, 1);
            ASSERT_GT(gap(), CAR_LENGTH) << "the patrol car drew level with the suspect at frame " << frame;
        }
    };

    // The car ahead is let go as the suspect is read, and the suspect has to wait behind it.
    column[0]->ScanComplete();
    patrol.SetTargetCar(suspect);
    expectBehind(5);
    EXPECT_LT(suspect.Pace(), 1);

    patrol.MoveToTargetLaneAndFollowTarget();
    expectBehind(5);
    EXPECT_EQ(patrol.GetCurrentLane(), suspect.GetCurrentLane());
    EXPECT_FALSE(suspect.Crashed());

    // This driver takes two rams, so that the first one only knocks.
    patrol.StartRam();
    game->Step();
    float closest = gap();
    while (patrol.GetCurrentState() == PlayerCar::CopCarState::RAM) {
        game->Step();
        closest = std::min(closest, gap());
    }
    EXPECT_LT(closest, CAR_LENGTH + 0.5f) << "the ram never reached the suspect";
    EXPECT_FALSE(suspect.Crashed());
}

TEST(Traffic, ADrunkDriverWeavesButNeverTurnsAcrossTheRoad) {
    TestGame game;
    const std::vector<Ref<Car>> column = Column(game, {{SOBER, 40}, {DRUNK, 20}});
    column[0]->ScanComplete();
    float widest = 0;
    for (int frame = 0; frame < 20 * Time::TICKS_PER_SECOND; ++frame) {
        ExpectNoneDrivesIntoAnother(game, column, 1);
        widest = std::max(widest, std::abs(Angle(column[1]->Object().Forward(), Axis::FORWARD)));
    }
    EXPECT_LE(widest, LocalTuning().rotLaneChangeAngle + 0.01f);
}

TEST(Traffic, MakesWayForTheRobberThatOvertakesIt) {
    struct Case {
        std::uint64_t seed;
        /// Seed 4 has the robber appear just behind a car whose one way aside is the robber's one way past.
        bool isAlwaysPassable;
    };
    for (const auto [seed, isAlwaysPassable] : {Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        TestGame game(seed);
        // The robber's level, the thirtieth of the list, once six stories have been played among the levels.
        Brelvo::SetInt(BucketGameplay::POLICE_STORY_LEVELS_COMPLETE, 6);
        PatrolAimingAtTheSky(game, 35);
        const Ref<PlayerCar> patrol = CarManager::GetCurrentPlayerCar();
        const auto robber = std::ranges::find_if(Traffic(), [](const Car* car) { return car->IsChaseCar(); });
        ASSERT_NE(robber, Traffic().end()) << "the level's robber comes from behind";
        const Ref<Car> chaser = *robber;
        for (int frame = 0; frame < 8 * Time::TICKS_PER_SECOND && chaser && Ahead(*chaser) < 60; ++frame) {
            game->Step();
            const Vec3 fromPatrol = glm::abs(chaser->Object().Position() - patrol->Object().Position());
            ASSERT_TRUE(fromPatrol.x > CAR_WIDTH || fromPatrol.z > CAR_LENGTH)
                << "seed " << seed << ": through the patrol";
            for (const Ref<Car>& other : Traffic()) {
                // A car that moves aside late can be brushed, but none is driven through.
                const Vec3 gap = glm::abs(chaser->Object().Position() - other->Object().Position());
                ASSERT_TRUE(!isAlwaysPassable || other == chaser || gap.x > CAR_WIDTH / 2 || gap.z > CAR_LENGTH * 0.9f)
                    << "seed " << seed << ": the robber drove into a car " << Ahead(*other) << " ahead";
            }
        }
        game->Up();
    }
}

/// Where a traffic car would stand, with its bumper about two units short of the car ahead, a car stopped a little
/// behind in the next lane would box the patrol car in for good. It edges up instead, and gets by: out into the next
/// lane once that is clear, or, with no lane to take, by touching the stopped car, which knocks it aside.
TEST(Traffic, ThePatrolCarEdgesUpToACarThatStandsInItsWayAndGetsBy) {
    TestGame game;
    const std::vector<Ref<Car>> column = Column(game, {{SOBER, 21}});
    game->Up(); // the scanner no longer holds the patrol car's pace
    PlayerCar& patrol = *CarManager::GetCurrentPlayerCar();
    const int lane = patrol.GetCurrentLane();
    Car& ahead = *Instantiate<Car>(
        "Prefabs/Cars/Sedan", {Vec3(RoadManager::Instance()->GetLanePos(lane), 0, patrol.Object().Position().z + 30),
                               NO_ROTATION, patrol.Object().Parent()});
    ahead.ConfigCar(Resources::Load<DriverData>(SOBER), lane);
    for (Car* stopping : {&ahead, &*column[0]}) {
        stopping->ScanComplete();
    }
    const auto gap = [&] { return ahead.Object().Position().z - patrol.Object().Position().z; };
    float closest = INFINITY;
    for (int frame = 0; frame < 20 * Time::TICKS_PER_SECOND && gap() > 0; ++frame) {
        game->Step();
        closest = std::min(closest,
                           std::abs(ahead.Object().Position().x - patrol.Object().Position().x) < 1 ? gap() : closest);
    }
    EXPECT_LT(closest, 5) << "the patrol car stood short of the car ahead";
    EXPECT_LT(gap(), 0) << "the patrol car was boxed in";
}

/// Whatever waits for it to stop, such as the patrol car following it to the roadside, reads its speed.
TEST(Traffic, ACarHitOutsideARamStopsDeadAndSaysSo) {
    TestGame game;
    Car& car = *Column(game, {{SOBER, 30}}).front();
    car.SetSpeed(10);
    game->Step(30);
    car.HandleBeingHit(true, true, false);
    const float z = car.Object().Position().z;
    game->Step(2 * Time::TICKS_PER_SECOND);
    EXPECT_TRUE(car.Crashed());
    EXPECT_EQ(car.GetCurrentSpeed(), 0);
    EXPECT_EQ(car.Object().Position().z, z);
}

/// Far faster than the patrol car, a runner or robber that comes from behind starts in a lane of its own.
TEST(Traffic, ACarFromBehindStartsInAnotherLaneThanThePatrolCar) {
    int met = 0;
    for (const int level : {10, 15, 21, 25, 28}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            TestGame game(seed);
            game.StartLevel(level);
            // Without the pursuit, a runner is placed as any other driver.
            Brelvo::SetList<std::string>("tools_unlocked", {"PA", "Arrest", "Pursuit"});
            game.Relaunch();
            const int start = LevelManager::Instance()->GetLevelData<PathwardenLevelData>()->playerStartLane;
            for (const Ref<Car>& car : Traffic()) {
                if (car->GetDriverData()->speedFromBehind && std::abs(Ahead(*car) + 10) < 1) {
                    ++met;
                    // The patrol car may already have begun a lane change of its own, so its lane is taken from where
                    // it began.
                    EXPECT_NE(car->GetCurrentLane(), start) << "level " << level << ", seed " << seed;
                }
            }
        }
    }
    EXPECT_GE(met, 10) << "the levels' cars from behind were not spawned";
}

TEST(Traffic, ThatAppearedDuringAPursuitDrivesOnAfterTheNextPullOver) {
    TestGame game;
    game.StartLevel(5);
    const auto stageIs = [](MinigameType stage) {
        return [stage] { return LevelManager::Instance()->GetCurrentStage() == stage; };
    };
    game.Player().PlayUntil(stageIs(MinigameType::CHASE));
    game.Player().PlayUntil(stageIs(MinigameType::PATROL));
    ProgressionManager::Instance()->AddToProgress(-1);
    game.Player().PlayUntil(stageIs(MinigameType::INTERROGATION));
    game.Player().PlayUntil(&Bot::IsAtStartScreen);
    game->Tap({0.5f, 0.42f});
    game->Step(60);

    const Ref<Car> farthest = *std::ranges::max_element(Traffic(), {}, [](const Car* car) { return Ahead(*car); });
    const float before = farthest->Object().Position().z;
    game->Step(30);
    EXPECT_NE(farthest->Object().Position().z, before);
}

/// The traffic far ahead dawdles for the patrol car to catch up, and the patrol car is often held up behind a car in
/// its lane. Once the patrol drives on after a stop, the cars ahead still keep room between them in each lane, rather
/// than back into one another until the road stands bumper to bumper.
TEST(Traffic, KeepsRoomInEachLaneAfterAStop) {
    for (const int level : {0, 1, 3, 7}) {
        TestGame game;
        game.StartLevel(level);
        game.Player().PlayUntil(
            [] { return LevelManager::Instance()->GetCurrentStage() == MinigameType::INTERROGATION; });
        game.Player().PlayUntil(&Bot::IsAtStartScreen);
        AimAtTheSky(game);
        // Between two cars in the middle of one lane: one that is changing lanes may cut in closer for a moment.
        const auto isInLane = [](const Car& car) {
            return std::abs(car.Object().Position().x - RoadManager::Instance()->GetLanePos(car.GetCurrentLane())) <
                   0.5f;
        };
        float closest = INFINITY;
        for (int frame = 0; frame < 40 * Time::TICKS_PER_SECOND; frame += 5) {
            game->Step(5);
            for (const Ref<Car>& car : Traffic()) {
                for (const Ref<Car>& other : Traffic()) {
                    const float apart = other->Object().Position().z - car->Object().Position().z;
                    const bool isFarAhead = Ahead(*car) > LocalTuning().maxDistanceAhead && Ahead(*car) < 200;
                    if (isFarAhead && apart > 0 && car->GetCurrentLane() == other->GetCurrentLane() && isInLane(*car) &&
                        isInLane(*other)) {
                        closest = std::min(closest, apart);
                    }
                }
            }
        }
        game->Up();
        // Room for one more car between them, with the gap that a car keeps when it stands behind another on each side.
        constexpr float ROOM_FOR_A_CAR = 2 * (CAR_LENGTH / 2 + 4);
        EXPECT_GT(closest, ROOM_FOR_A_CAR) << "level " << level + 1 << ": two cars in a lane closed up";
    }
}

TEST(Traffic, ALevelWithNoDriversHasAnEmptyRoad) {
    TestGame game;
    const auto level = LevelManager::Instance()->GetLevelData<PathwardenLevelData>();
    level->drivers.clear();
    GameManager::Instance()->LevelCompleteReset();
    game->Step(120);
    game->Tap({0.5f, 0.42f});
    game->Step(1200);
    EXPECT_THAT(Traffic(), testing::IsEmpty());
}

TEST(Drivers, AreAllMetBeforeAnyComesAgainAndThenTheSavedListStartsAfresh) {
    TestGame game;
    RandomDriverManager& pools = *RandomDriverManager::Instance();
    std::set<std::string> met;
    const auto saved = [] { return Brelvo::GetList<std::string>(BucketGameplay::RANDOM_DRIVERS_USED, "BAD"); };
    for (bool isNew = true; isNew;) {
        ASSERT_EQ(saved().size(), met.size());
        const Driver driver(*pools.GetRandomDriver(RandomDriverEnum::BAD), *Traffic().front());
        pools.MarkDriverAsUsed(driver);
        isNew = met.insert(driver.clientID).second;
    }
    EXPECT_GE(met.size(), 25);
    EXPECT_THAT(saved(), testing::SizeIs(1));
}

/// For each element, how many places back the same one last came; none for a first.
template <class T>
std::vector<std::size_t> GapsToRepeats(const std::vector<T>& sequence) {
    std::vector<std::size_t> gaps;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        for (std::size_t back = 1; back <= i; ++back) {
            if (sequence[i - back] == sequence[i]) {
                gaps.push_back(back);
                break;
            }
        }
    }
    return gaps;
}

TEST(Drivers, NoneComesBackWithinHalfItsPoolWhicheverAreScanned) {
    TestGame game;
    RandomDriverManager& pools = *RandomDriverManager::Instance();
    for (const RandomDriverEnum type : {RandomDriverEnum::GOOD, RandomDriverEnum::MEDIUM, RandomDriverEnum::BAD}) {
        Random::Seed(11 + static_cast<int>(type));
        std::vector<std::string> drawn;
        for (int draw = 0; draw < 240; ++draw) {
            const Driver driver(*pools.GetRandomDriver(type), *Traffic().front());
            drawn.push_back(driver.clientID);
            if (draw % 3 != 1) { // the player scans some of the drivers and drives past the rest
                pools.MarkDriverAsUsed(driver);
            }
        }
        const std::size_t poolSize = std::set(drawn.begin(), drawn.end()).size();
        const std::vector<std::size_t> gaps = GapsToRepeats(drawn);
        ASSERT_FALSE(gaps.empty());
        EXPECT_GT(std::ranges::min(gaps), poolSize / 2) << "pool " << static_cast<int>(type) << ", of " << poolSize;
    }
}

TEST(Drivers, ALevelDrawsItsPoolPlacesAfreshEachTimeItsListComesRound) {
    TestGame game;
    const auto level = LevelManager::Instance()->GetLevelData<PathwardenLevelData>();
    const auto pool = [](const char* name) { return Resources::Load<DriverData>(std::string("Drivers/Any/") + name); };
    level->drivers = {level->drivers.front(), pool("Good"), pool("Medium"), pool("Good"), pool("Medium")};
    GameManager::Instance()->LevelCompleteReset();
    game->Step(120);
    game->Tap({0.5f, 0.42f});
    game->Step(60);
    std::vector<std::string> records;
    for (const Ref<Car>& car : Traffic()) {
        records.push_back(car->GetDriverData()->clientID);
    }
    ASSERT_GT(records.size(), 2 * (level->drivers.size() - 1)) << "the first traffic should go round the list";
    EXPECT_THAT(GapsToRepeats(records), testing::IsEmpty()) << "the same driver twice in the first traffic";
}

TEST(Figures, ComeRoundInTurnAndNeverAgainWithinHalfARound) {
    TestGame game;
    Random::Seed(5);
    CharacterManager& figures = *CharacterManager::Instance();
    std::vector<std::shared_ptr<Template>> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.push_back(figures.GetRandomChar());
    }
    const std::size_t round = std::set(drawn.begin(), drawn.end()).size();
    ASSERT_GE(round, 16);
    const auto isRoundStart = [&](std::size_t offset) {
        for (std::size_t start = offset; start + round <= drawn.size(); start += round) {
            if (std::set(drawn.begin() + start, drawn.begin() + start + round).size() != round) {
                return false;
            }
        }
        return true;
    };
    std::size_t offset = 0;
    while (offset < round && !isRoundStart(offset)) {
        ++offset;
    }
    EXPECT_LT(offset, round) << "the figures should come round in turn, each once a round";
    EXPECT_GT(std::ranges::min(GapsToRepeats(drawn)), round / 2);
}

TEST(Figures, AreGivenOnlyToTheDriversThatThePlayerMeets) {
    TestGame game;
    PatrolAimingAtTheSky(game, 0);
    game->Step(60);
    const auto withFaces = [] {
        return std::ranges::count_if(Traffic(),
                                     [](const Ref<Car>& car) { return car->CarDriver()->character != nullptr; });
    };
    ASSERT_GT(Traffic().size(), 5);
    EXPECT_EQ(withFaces(), 0) << "a face was spent on a car that nobody has looked at";
    game->Up();
    game.Player().Scan();
    EXPECT_EQ(withFaces(), 1) << "the card shows the face of the driver it reads";
}

} // namespace

} // namespace pw
