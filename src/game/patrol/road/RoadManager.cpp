/*
 * Keeps a fixed number of road chunks laid end to end, trading the oldest for a new one as the
 * player advances. Begin picks the chunks that fit the level's lanes and lays the first ones
 * without traffic; the update then swaps one chunk at a time. The running total length is both
 * where the next chunk goes and what the player's z is measured against.
 */
#include "game/patrol/road/RoadManager.h"

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/patrol/player/PlayerCar.h"
#include "game/patrol/road/Road.h"
#include "game/patrol/themes/ThemeManager.h"
#include "game/patrol/traffic/CarManager.h"
#include "kit/helpers/ListExtensions.h"

namespace pw {

namespace {
constexpr int NUM_ACTIVE_ROADS = 3;
constexpr float SPAWN_DISTANCE = 480;
constexpr float SAFE_CHECK_DISTANCE = 50;
} // namespace

PW_REGISTER(RoadManager);

void RoadManager::Describe(Fields<RoadManager>& fields) {
    fields.Add("carManager", &RoadManager::m_carManager);
}

void RoadManager::OnStart() {
    StartRoutine(FindPlayer());
}

Routine RoadManager::FindPlayer() {
    co_await NextFrame();
    m_player = CarManager::GetCurrentPlayerCar()->Object();
    GameplayEvents::GameStarted.Add(this, [this] { ListExtensions::Shuffle(m_roads); });
    // The laid chunks move back by the same offset, so the total must shrink with them or the next
    // chunk would leave a gap.
    GameplayEvents::TooMuchZ.Add(this, [this](float offset) { m_totalLength -= offset; });
    m_index = 0;
}

void RoadManager::Begin() {
    const auto level = LevelFlow::Get()->GetLevelData<PathwardenLevelData>();
    m_totalLength = 0;
    m_roads = level ? ThemeManager::Instance()->GetRoadChunks(level->amountOfLanes) : decltype(m_roads)();
    if (m_roads.empty()) {
        throw AssetError("the theme has no road for this level");
    }
    m_numOfLanes = m_roads.front()->Root().GetComponent<Road>()->LaneCount();
    for (int count = 0; count < NUM_ACTIVE_ROADS; ++count) {
        SpawnRoad(false);
    }
}

void RoadManager::SpawnRoad(bool addCars) {
    const Ref<Road> road = Instantiate<Road>(m_roads[m_index++ % m_roads.size()], Object());
    road->Object().SetPosition(Object().Position() + Object().Forward() * m_totalLength);
    m_totalLength += road->Length();
    m_activeRoads.push_back(road);
    // The new chunk is already in the list, so size minus 2 is the one before it: with three
    // chunks, index 1.
    if (addCars && m_activeRoads.size() >= 2) {
        m_carManager->ChunkSpawned(*m_activeRoads[m_activeRoads.size() - 2]);
    }
}

void RoadManager::RemoveRoad(int index) {
    m_activeRoads.at(index)->Object().Destroy();
    m_activeRoads.erase(m_activeRoads.begin() + index);
}

void RoadManager::TrySpawnNewRoad() {
    // With a total length of 1000, this holds once the player's z passes 570, that is, with less
    // than 430 of road ahead. Before the player is found, nothing is swapped.
    if (m_player && m_player->Position().z - SAFE_CHECK_DISTANCE > m_totalLength - SPAWN_DISTANCE) {
        RemoveRoad(0);
        SpawnRoad(true);
    }
}

float RoadManager::GetLanePos(int index) const {
    // Reads the oldest chunk, so the result fits the whole road only while every chunk has its
    // lanes at the same x. With no chunk laid, at() throws.
    return m_activeRoads.at(0)->GetLanes().at(index)->Object().Position().x;
}

std::pair<int, float> RoadManager::GetRandomLane() const {
    const int lane = Random::Range(0, m_activeRoads.at(0)->LaneCount());
    return {lane, GetLanePos(lane)};
}

} // namespace pw
