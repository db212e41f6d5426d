#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/math/Math.h"

#include <vector>

namespace pw {

class CityElement;

/// Every live element of the map, of all kinds, so that a new one can be placed clear of the others.
class ActiveTransforms : public Tracked {
public:
    template <class Manager>
    void AddCityManager(Manager& manager) {
        manager.RegisterCallbacks({this, &ActiveTransforms::NewElement}, {this, &ActiveTransforms::ElementReturned},
                                  *this);
    }

    void NewElement(CityElement& element);
    void ElementReturned(CityElement& element);
    /// The first of the nearest; none when nothing is live.
    Ref<CityElement> GetNearest(Vec3 position) const;
    /// Zero when nothing is live.
    Vec3 GetNearestPosition(Vec3 position) const;
    const std::vector<Ref<CityElement>>& Elements() const { return m_activeElements; }

private:
    std::vector<Ref<CityElement>> m_activeElements;
};

/// The first of the nearest of these to a point; none for an empty list.
template <class T>
Ref<T> NearestOf(const std::vector<Ref<T>>& elements, Vec3 position) {
    Ref<T> nearest;
    float best = 0;
    for (const Ref<T>& element : elements) {
        if (!element) {
            continue;
        }
        const float distance = glm::distance(element->Object().Position(), position);
        if (!nearest || distance < best) {
            nearest = element;
            best = distance;
        }
    }
    return nearest;
}

} // namespace pw
