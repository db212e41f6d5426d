#pragma once

#include "base/Lists.h"
#include "base/math/Random.h"
#include "engine/scene/SceneObject.h"

#include <utility>
#include <vector>

/// Operations on lists. The random ones draw from the game's shared generator.
namespace pw::ListExtensions {

using Lists::Contains;
using Lists::IsValidIndex;

/// An empty list gives the empty value.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : Random::Pick(list);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[last], list[Random::Range(0, last + 1)]);
    }
}

/// Takes the last item off. An empty list gives the empty value.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) {
        return T{};
    }
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

inline void DestroyAllAndClear(std::vector<Ref<SceneObject>>& list) {
    while (!list.empty()) {
        if (const Ref<SceneObject> object = Pop(list)) {
            object->Destroy();
        }
    }
}

} // namespace pw::ListExtensions
