#pragma once

#include "base/Callback.h"
#include "base/Statics.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace pw {

/// The part of an event that does not depend on its arguments: an immutable list, swapped on every change. A change
/// builds the next list from the one it read and swaps it in only if that one is still current, or tries again, so
/// that any thread may add and remove while others raise. No lock is taken.
class HandlerList {
    struct Node;

public:
    using MethodId = std::array<std::uintptr_t, 2>;

    struct Handler {
        Lifetime receiver;
        MethodId method;
        std::shared_ptr<const void> callback;
    };

    /// Keeps the list that was current when it was taken, for as long as it exists.
    class View {
    public:
        View() = default;
        View(View&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)) {}
        View& operator=(View&& other) noexcept {
            std::swap(m_node, other.m_node);
            return *this;
        }
        ~View();

        explicit operator bool() const { return m_node != nullptr; }
        const std::vector<Handler>& operator*() const;

    private:
        friend class HandlerList;
        explicit View(const Node* node) : m_node(node) {}

        const Node* m_node = nullptr;
    };

    HandlerList() = default;
    /// A copy starts with the handlers that the original has at that moment.
    HandlerList(const HandlerList& other);
    HandlerList& operator=(const HandlerList& other);
    ~HandlerList();

    void Add(Handler handler);
    void RemoveLast(Lifetime receiver, MethodId method);
    void RemoveAll(Lifetime receiver);
    bool HasLiving() const;
    /// None while there is nothing to call.
    View Snapshot() const;

private:
    View Hold() const;
    /// False when another change came first.
    bool Replace(const Node* expected, Node* next);
    /// Edits a copy of the living handlers; the edit answers false when it changes nothing.
    template <class Edit>
    void Change(Edit edit);
    static void Release(const Node* node, std::int64_t references = 1);

    /// The address of the current list, and in the top 16 bits the number of readers that are taking hold of it.
    mutable std::atomic<std::uintptr_t> m_word = 0;
};

/// Calls its handlers in the order in which they were added. A raise walks the list that it started with. A receiver
/// that is gone is skipped and forgotten, so there is no need to unsubscribe on destruction.
template <class... Args>
class Event {
public:
    /// The handler is a method of the receiver, or a lambda that lives as long as the receiver does. It takes all of
    /// the arguments or none. Adding it twice calls it twice.
    template <class Receiver, class Handler>
    void Add(Receiver* receiver, Handler handler) {
        const HandlerList::MethodId id = IdOf(handler);
        m_handlers.Add({receiver->Life(), id, std::make_shared<Callback<Args...>>(receiver, std::move(handler))});
    }

    /// Removes the last match.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* receiver, Method method) {
        m_handlers.RemoveLast(receiver->Life(), IdOf(method));
    }

    void RemoveAll(const Tracked* receiver) { m_handlers.RemoveAll(receiver->Life()); }
    bool HasHandlers() const { return m_handlers.HasLiving(); }

    void Raise(Args... args) const {
        if (const auto handlers = m_handlers.Snapshot()) {
            for (const HandlerList::Handler& handler : *handlers) {
                (*static_cast<const Callback<Args...>*>(handler.callback.get()))(args...);
            }
        }
    }

private:
    template <class Handler>
    static HandlerList::MethodId IdOf(const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return std::bit_cast<HandlerList::MethodId>(handler);
        } else {
            return {};
        }
    }

    HandlerList m_handlers;
};

/// An event of a static hub: `static inline StaticEvent<int> ScoreChanged;`. Its handlers last for one run.
template <class... Args>
class StaticEvent {
public:
    void Add(auto* receiver, auto handler) { m_event->Add(receiver, std::move(handler)); }
    void Remove(const Tracked* receiver, auto method) { m_event->Remove(receiver, method); }
    void RemoveAll(const Tracked* receiver) { m_event->RemoveAll(receiver); }
    bool HasHandlers() { return m_event->HasHandlers(); }
    void Raise(Args... args) { m_event->Raise(args...); }

private:
    Static<Event<Args...>> m_event;
};

/// A name of its own for raising one static event.
template <class... Args>
struct Raiser {
    void operator()(Args... args) const { event.Raise(args...); }

    StaticEvent<Args...>& event;
};

/// Declares an event of a hub together with its raiser: `PW_EVENT(ScoreChanged, SendScoreChanged, int);`.
#define PW_EVENT(Name, Send, ...)                                                                                      \
    static inline StaticEvent<__VA_ARGS__> Name;                                                                       \
    static constexpr Raiser<__VA_ARGS__> Send {                                                                        \
        Name                                                                                                           \
    }

} // namespace pw
