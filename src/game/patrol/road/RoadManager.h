#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

class CarManager;
class Road;
class Template;

/// Lays chunks of road in front of the patrol car and takes them up behind it. It is the one place that knows where
/// the lanes are, and it lives and dies with the patrol scene.
class RoadManager : public MonoSingleton<RoadManager> {
public:
    static void Describe(Fields<RoadManager>& fields);

    /// Lays the first chunks of the current level. When the theme has no road for its lanes, the road stays empty and
    /// the stage cannot start; that is logged as a fault of the assets.
    void Begin();
    bool HasRoad() const { return !m_roads.empty(); }
    /// Traffic goes on the chunk before the new one.
    void SpawnRoad(bool addCars);
    void RemoveRoad(int index);
    void TrySpawnNewRoad();

    float GetLanePos(int index) const;
    /// A lane and its x.
    std::pair<int, float> GetRandomLane() const;
    int NumberOfLanes() const { return m_numOfLanes; }
    /// The oldest first.
    const std::vector<Ref<Road>>& GetChunks() const { return m_activeRoads; }

private:
    void OnStart() override;
    void OnUpdate() override { TrySpawnNewRoad(); }
    Routine FindPlayer();

    Ref<CarManager> m_carManager;

    std::vector<std::shared_ptr<Template>> m_roads;
    std::vector<Ref<Road>> m_activeRoads;
    Ref<SceneObject> m_player;
    float m_totalLength = 0;
    int m_numOfLanes = 0;
    std::size_t m_index = 0;
};

} // namespace pw
