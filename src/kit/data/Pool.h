#pragma once

#include "engine/resources/Template.h"

#include <deque>
#include <functional>

namespace pw {

/// Inactive copies of an object that carries a T, handed out in the order in which they came back.
template <class T>
class Pool {
public:
    /// A dynamic pool makes another copy whenever it has run out.
    Pool(bool dynamicSize, std::shared_ptr<Template> prefab, int initialSize, SceneObject* defaultParent)
        : Pool([prefab](SceneObject* parent) { return Instantiate<T>(prefab, parent); }, dynamicSize, initialSize,
               defaultParent) {}

    Pool(bool dynamicSize, Ref<T> prefab, int initialSize, SceneObject* defaultParent)
        : Pool([prefab](SceneObject* parent) { return Instantiate<T>(prefab->Object(), parent); }, dynamicSize,
               initialSize, defaultParent) {}

    /// An active element, or none when a fixed pool has run out. No parent means the default one.
    Ref<T> GetElement(SceneObject* newParent = nullptr, Keep keep = Keep::WORLD_POSE) {
        Ref<T> element = TakeOldest();
        if (!element && m_dynamicSize) {
            element = m_copyPrefab(m_defaultParent);
        }
        if (element) {
            element->Object().SetParent(newParent ? newParent : m_defaultParent.Get(), keep);
            element->Object().SetActive(true);
        }
        return element;
    }

    void ReturnElement(Ref<T> element) {
        element->Object().SetParent(m_defaultParent);
        Store(element);
    }

    /// Destroys the elements that are in the pool, and not those that were handed out.
    void Clear() {
        while (const Ref<T> element = TakeOldest()) {
            element->Object().Destroy();
        }
    }

private:
    using Copier = std::function<Ref<T>(SceneObject* parent)>;

    Pool(Copier copyPrefab, bool dynamicSize, int initialSize, SceneObject* defaultParent)
        : m_copyPrefab(std::move(copyPrefab)), m_dynamicSize(dynamicSize), m_defaultParent(defaultParent) {
        for (int count = 0; count < initialSize; ++count) {
            Store(m_copyPrefab(defaultParent));
        }
    }

    void Store(Ref<T> element) {
        m_elements.push_back(element);
        element->Object().SetActive(false);
    }

    /// Passes over any that were destroyed while they waited.
    Ref<T> TakeOldest() {
        Ref<T> element;
        for (; !element && !m_elements.empty(); m_elements.pop_front()) {
            element = m_elements.front();
        }
        return element;
    }

    std::deque<Ref<T>> m_elements;
    Copier m_copyPrefab;
    bool m_dynamicSize;
    Ref<SceneObject> m_defaultParent;
};

} // namespace pw
