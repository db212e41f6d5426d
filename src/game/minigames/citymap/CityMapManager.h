/*
 * Draws elements from a pool, lists them while they are live, and announces each arrival and
 * return, so that a registry shared by several managers knows them all. RegisterCallbacks must run
 * before elements are handed out or placed. The pool is made in OnCreate, so a derived class that
 * overrides it has to call this one. Placement draws random points in the settings' rectangle,
 * takes the nav mesh edge found for each, and draws again while the nearest neighbour is too
 * close.
 */
#pragma once

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/navigation/NavMesh.h"
#include "game/minigames/citymap/ActiveTransforms.h"
#include "game/minigames/citymap/CityElement.h"
#include "game/minigames/citymap/CityMapSceneSettings.h"
#include "kit/data/Pool.h"

#include <algorithm>
#include <optional>

namespace pw {

/// Hands out the elements of one kind from a pool, keeps the live ones, and places new ones on the streets clear of
/// every other element of the map.
template <class T>
class CityMapManager : public Component {
public:
    static constexpr int DEFAULT_MAX_ITERATIONS = 1000;

    static void Describe(Fields<CityMapManager>& fields) { fields.Add("prefab", &CityMapManager::m_prefab); }

    void SetSettings(std::shared_ptr<const CityMapSceneSettings> settings) {
        m_settings = std::move(settings);
        // Allows one retry per unit of area, with each side cut to a whole number first: 40.5 by
        // 30 gives 1200. The default size of zero gives none. The settings are read at once, so
        // they must not be null.
        m_maxIterations = static_cast<int>(m_settings->navMeshSize.x) * static_cast<int>(m_settings->navMeshSize.y);
    }

    void RegisterCallbacks(Callback<CityElement&> newElement, Callback<CityElement&> elementReturned,
                           ActiveTransforms& activeTransforms) {
        m_newElement = std::move(newElement);
        m_elementReturned = std::move(elementReturned);
        m_activeTransforms = activeTransforms;
    }

    Ref<T> GetElement() {
        const Ref<T> element = m_pool->GetElement();
        m_activeElements.push_back(element);
        m_newElement(*element);
        return element;
    }

    /// For an element that was made elsewhere, such as a wall of the scene.
    void AddElement(T& element) {
        m_activeElements.emplace_back(&element);
        m_newElement(element);
    }

    void ReturnElement(T& element) {
        m_pool->ReturnElement(Ref<T>(&element));
        // The same sweep drops entries whose element no longer exists. The callback below runs
        // last, when this list has already forgotten the element.
        std::erase_if(m_activeElements, [&](const Ref<T>& live) { return !live || live.Get() == &element; });
        m_elementReturned(element);
    }

    const std::vector<Ref<T>>& GetActiveElements() const { return m_activeElements; }
    int GetNumActiveElements() const { return static_cast<int>(m_activeElements.size()); }
    Ref<T> GetNearestElement(Vec3 position) const { return NearestOf(m_activeElements, position); }
    int MaxIterations() const { return m_maxIterations; }

    Vec3 GetRandomPosition() const {
        const float across = Random::Range(0.0f, 1.0f);
        const float along = Random::Range(0.0f, 1.0f);
        // The offset is the centre of the area: with size 40 and offset 10 on x, a draw of 0.25
        // gives (0.25 - 0.5) * 40 + 10 = 0. The settings' y serves as the world's z.
        return {(across - 0.5f) * m_settings->navMeshSize.x + m_settings->navMeshOffset.x, 0,
                (along - 0.5f) * m_settings->navMeshSize.y + m_settings->navMeshOffset.y};
    }

    /// False when every try missed the streets; the position is then where the last query left it, which is finite.
    bool GetPositionOnNavMesh(Vec3& position) const {
        NavMeshHit hit;
        for (int retries = 0;; ++retries) {
            if (NavMesh::FindClosestEdge(GetRandomPosition(), hit, NavMesh::ALL_AREAS)) {
                position = hit.position;
                return true;
            }
            // Tested after the query, so a limit of n allows n + 1 queries, and a limit of zero
            // still makes one.
            if (retries >= m_maxIterations) {
                position = hit.position;
                return false;
            }
        }
    }

    /// Only the nearest element is tested, against its own size.
    Vec3 GetPositionAvoidingTransforms() const {
        Vec3 position{0};
        GetPositionOnNavMesh(position);
        Ref<CityElement> nearest = m_activeTransforms->GetNearest(position);
        if (!nearest) {
            return position;
        }
        // Stops at the first point that is at least the neighbour's Size away: for a Size of 5, a
        // distance of 4 is redrawn and 5 is accepted. When the tries run out, the last point is
        // returned even if it is too close.
        for (int tries = 0;
             glm::distance(position, nearest->Object().Position()) < nearest->Size && tries < m_maxIterations;) {
            ++tries;
            // Drawn into a separate variable, so that a failed query uses up a try but leaves the
            // previous point and its neighbour as they were.
            Vec3 drawn{0};
            if (GetPositionOnNavMesh(drawn)) {
                position = drawn;
                nearest = m_activeTransforms->GetNearest(position);
            }
        }
        return position;
    }

protected:
    void OnCreate() override { m_pool.emplace(true, m_prefab, 0, &Object()); }

    const CityMapSceneSettings& Settings() const { return *m_settings; }
    ActiveTransforms& Registry() const { return *m_activeTransforms; }

private:
    std::shared_ptr<Template> m_prefab;
    std::optional<Pool<T>> m_pool;
    std::vector<Ref<T>> m_activeElements;
    Callback<CityElement&> m_newElement;
    Callback<CityElement&> m_elementReturned;
    Ref<ActiveTransforms> m_activeTransforms;
    // Never null before SetSettings, so Settings() and the random draws can be used with the
    // defaults.
    std::shared_ptr<const CityMapSceneSettings> m_settings = std::make_shared<CityMapSceneSettings>();
    int m_maxIterations = DEFAULT_MAX_ITERATIONS;
};

} // namespace pw
