#pragma once

#include "engine/resources/Template.h"
#include "kit/helpers/ListExtensions.h"

#include <deque>
#include <vector>

namespace pw {

/// A shuffled queue of ready-made pieces of road, which are lent from the front and handed back at the rear. Piece is
/// the component at the root of each.
template <std::derived_from<Component> Piece>
class RoadPool {
public:
    /// Shuffles the caller's list too.
    RoadPool(std::vector<std::shared_ptr<Template>>& templates, Ref<SceneObject> defaultParent)
        : m_defaultParent(defaultParent) {
        ListExtensions::Shuffle(templates);
        for (const std::shared_ptr<Template>& source : templates) {
            ReturnElement(*Instantiate<Piece>(source, defaultParent));
        }
    }

    /// None when the pool is empty, or when the next piece is no T; that piece leaves the queue all the same.
    template <class T = Piece>
    Ref<T> GetElement(SceneObject* newParent = nullptr, bool worldPositionStays = true) {
        if (m_elements.empty()) {
            return {};
        }
        const Ref<T> element = m_elements.front().template As<T>();
        m_elements.pop_front();
        if (element) {
            element->Object().SetParent(newParent ? newParent : m_defaultParent.Get(),
                                        worldPositionStays ? Keep::WORLD_POSE : Keep::LOCAL_POSE);
            element->Object().SetActive(true);
        }
        return element;
    }

    void ReturnElement(Piece& component) {
        component.Object().SetParent(m_defaultParent);
        m_elements.emplace_back(component);
        component.Object().SetActive(false);
    }

    /// Destroys the pieces that are not out on loan.
    void Clear() {
        for (const Piece* piece : std::exchange(m_elements, {})) {
            if (piece) {
                piece->Object().Destroy();
            }
        }
    }

private:
    std::deque<Ref<Piece>> m_elements;
    Ref<SceneObject> m_defaultParent;
};

} // namespace pw
