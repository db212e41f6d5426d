#pragma once

#include "base/Tracked.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

namespace pw {

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A pointer that reads as none once its target is destroyed. T is a Tracked type, or an interface that one
/// implements. Dereferencing an empty Ref throws; otherwise it converts to, and compares as, a plain pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : m_target(target), m_life(target ? LifeOf(*target) : Lifetime()) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Get()), m_life(other.Life()) {}

    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_life.IsAlive()) {
            ThrowEmptyRef(__PRETTY_FUNCTION__);
        }
        return *m_target;
    }

    /// The target as another type, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Lifetime Life() const { return m_life; }

private:
    static Lifetime LifeOf(T& target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target.Life();
        } else {
            return dynamic_cast<const Tracked&>(target).Life();
        }
    }

    T* m_target = nullptr;
    Lifetime m_life;
};

} // namespace pw
