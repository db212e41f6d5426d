#pragma once

#include <utility>

namespace pw {

/// The owner of all state that lasts for one run of the game. Clearing it lets a process quit and launch again.
class Statics {
public:
    /// While one of these exists, events are not raised.
    class Teardown {
    public:
        Teardown() { ++s_teardowns; }
        ~Teardown() { --s_teardowns; }
        Teardown(const Teardown&) = delete;
        Teardown& operator=(const Teardown&) = delete;
    };

    /// Destroys the value of every slot, the newest first.
    static void Clear();
    static bool IsTearingDown() { return s_teardowns > 0; }

private:
    template <class T>
    friend class Static;

    static void Adopt(void* slot, void (*clear)(void*));

    static inline int s_teardowns = 0;
};

/// A slot for one value with static lifetime: value-initialised on first use and gone after Statics::Clear.
/// Main thread only.
template <class T>
class Static {
public:
    constexpr Static() = default;
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() { return m_value ? *m_value : Create(); }
    T* operator->() { return &**this; }

private:
    [[gnu::noinline]] T& Create() {
        m_value = new T();
        Statics::Adopt(this, [](void* slot) { delete std::exchange(static_cast<Static*>(slot)->m_value, nullptr); });
        return *m_value;
    }

    T* m_value = nullptr;
};

} // namespace pw
