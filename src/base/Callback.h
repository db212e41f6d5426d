#pragma once

#include "base/Tracked.h"

#include <concepts>
#include <functional>
#include <utility>

namespace pw {

/// A function to call later. Bound to an owner, as `{this, &Car::Stop}` or `{this, [this] { ... }}`, it is skipped
/// once that owner is gone. Only a function that captures nothing but values and Refs may go without an owner.
/// Calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
        requires(!std::same_as<Function, Callback>)
    Callback(Function function) : m_function(std::move(function)) {}

    /// The function or method may take all of the arguments or none of them.
    template <std::derived_from<Tracked> Owner, class Function>
    Callback(Owner* owner, Function function) : m_owner(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if constexpr (std::invocable<Function, Owner*, Args...>) {
                m_function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
            } else {
                m_function = [owner, function](Args...) { (owner->*function)(); };
            }
        } else if constexpr (std::invocable<Function, Args...>) {
            m_function = std::move(function);
        } else {
            m_function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_function); }
    /// True when it had an owner, and that owner is gone.
    bool IsOrphaned() const { return m_owner.IsSet() && !m_owner.IsAlive(); }
    Lifetime Owner() const { return m_owner; }

    void operator()(Args... args) const {
        if (m_function && !IsOrphaned()) {
            m_function(std::forward<Args>(args)...);
        }
    }

    /// Empties the callback and then calls it, so that the call is free to store a new one.
    void CallOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

private:
    std::function<void(Args...)> m_function;
    Lifetime m_owner;
};

} // namespace pw
