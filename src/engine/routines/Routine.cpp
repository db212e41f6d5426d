/*
 * Links awaiting routines into a chain under one RunningRoutine, whose innermost frame is the one
 * at work, and records there what that frame waits for.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/Scheduler.h"
#include "engine/scene/Time.h"

namespace pw {

void Routine::await_suspend(Frame caller) const {
    promise_type& callee = m_frame.promise();
    callee.caller = &caller.promise();
    callee.running = callee.caller->running;
    // Control goes back to whoever resumed the caller, with the callee now in its place as the
    // innermost frame.
    callee.running->innermost = &callee;
}

void Routine::await_resume() const {
    if (m_frame.promise().fault) {
        // A fault in the callee surfaces at the caller's co_await, where it can be caught.
        std::rethrow_exception(m_frame.promise().fault);
    }
}

void Wait::await_suspend(Routine::Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    // The Wait lives in the suspended frame, so the pointer holds until the routine resumes or is
    // destroyed.
    running.wait = this;
    running.waitingSince = Time::Frame();
}

Wait Seconds(float seconds) {
    // The clock starts at the call, not at the co_await: made at time 10, Seconds(2) ends at 12
    // however late it is awaited.
    return {Wait::Kind::SCALED_TIME, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::REAL_TIME, Time::UnscaledNow() + seconds};
}

bool RoutineHandle::IsRunning() const {
    return m_routine && m_routine->owner;
}

void RoutineHandle::Stop() const {
    if (m_routine) {
        Scheduler::Stop(*m_routine);
    }
}

Wait RoutineHandle::operator co_await() const {
    // The handle is captured by value, as the original may be gone before the wait ends. An empty
    // or finished one meets the condition at once and does not suspend.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

} // namespace pw
