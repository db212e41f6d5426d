#pragma once

#include "base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace pw {

struct RunningRoutine;

/// Work that is spread over frames: a coroutine that a component runs with `StartRoutine`. It can `co_await` the waits
/// below, another routine (which adds no frame) or a RoutineHandle. Parameters go by value, and a capturing lambda is
/// never a routine. A routine that is a method of a Tracked object ends when that object does, whoever runs it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        template <std::derived_from<Tracked> Self, class... Args>
        explicit promise_type(Self& self, Args&...) : subject(self.Life()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        Lifetime subject;
        RunningRoutine* running = nullptr;
        promise_type* caller = nullptr;
        std::exception_ptr fault;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) {
            m_frame.destroy();
        }
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a suspended routine is waiting for.
struct [[nodiscard]] Wait {
    enum class Kind { NEXT_FRAME, END_OF_FRAME, SCALED_TIME, REAL_TIME, CONDITION };

    bool await_ready() const { return kind == Kind::CONDITION && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    Kind kind = Kind::NEXT_FRAME;
    double until = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
/// After this frame's drawing; from there, after the next frame's.
inline Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME};
}
/// Zero seconds end in the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::CONDITION, 0, std::move(condition)};
}

/// Names a started routine. It is safe to keep, and to use, after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class Scheduler;

    Ref<RunningRoutine> m_routine;
};

} // namespace pw
