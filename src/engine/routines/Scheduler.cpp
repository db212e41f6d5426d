/*
 * Runs coroutines on behalf of components. Start gives each one a heap entry whose address stays
 * put, and runs it at once up to its first wait; ResumeDue and ResumeAtEndOfFrame later walk the
 * list and hand what is ready to Resume. Stopping only clears the owner, so it can happen in the
 * middle of a walk or from within the routine itself, and the entry is erased at the end of
 * ResumeAtEndOfFrame.
 */
#include "engine/routines/Scheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace pw {
namespace {
// A wait of a whole number of ticks must not last one more because its length was rounded to a float.
constexpr double TIME_SLACK = 1e-5;
} // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RunningRoutine& running = *m_routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.innermost = &running.routine.m_frame.promise();
    running.innermost->running = &running;
    // Counted before it runs, because the routine may end inside this first Resume, and Stop then
    // takes the count back down.
    ++owner.m_routineCount;
    Guard(owner, [&] { Resume(running); });

    RoutineHandle handle;
    handle.m_routine = running;
    return handle;
}

void Scheduler::Stop(RunningRoutine& routine) {
    // The exchange makes a second Stop harmless: the count drops once per routine.
    if (Component* owner = std::exchange(routine.owner, nullptr)) {
        --owner->m_routineCount;
    }
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& routine : m_routines) {
        if (routine->owner == &owner) {
            Stop(*routine);
        }
    }
}

void Scheduler::ResumeDue() {
    const std::int64_t frame = Time::Frame();
    // The count is fixed up front, so routines started during the walk, which have already run to
    // their first wait, are left for the next one.
    for (std::size_t index = 0, count = m_routines.size(); index < count; ++index) {
        RunningRoutine& routine = *m_routines[index];
        if (!routine.owner || routine.waitingSince == frame) {
            continue;
        }
        if (HasLostSubject(routine)) {
            Stop(routine);
            continue;
        }
        // Taken now because Stop clears routine.owner, and the report still needs the component.
        const Component& owner = *routine.owner;
        try {
            if (IsDue(routine)) {
                Resume(routine);
            }
        } catch (const std::exception& fault) {
            Stop(routine);
            ReportFault(owner, fault);
        }
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t index = 0, count = m_routines.size(); index < count; ++index) {
        RunningRoutine& routine = *m_routines[index];
        if (routine.owner && routine.wait->kind == Wait::Kind::END_OF_FRAME) {
            Guard(*routine.owner, [&] { Resume(routine); });
        }
    }
    // Frames are freed only here, where none of them can be executing.
    std::erase_if(m_routines, [](const auto& routine) { return !routine->owner; });
}

bool Scheduler::IsDue(const RunningRoutine& routine) {
    const Wait& wait = *routine.wait;
    switch (wait.kind) {
    case Wait::Kind::NEXT_FRAME: return true;
    case Wait::Kind::END_OF_FRAME: return false;
    // With a slack of 0.00001, a wait until 2.0 is over at 1.999995 but not yet at 1.99998.
    case Wait::Kind::SCALED_TIME: return Time::Now() + TIME_SLACK >= wait.until;
    case Wait::Kind::REAL_TIME: return Time::UnscaledNow() + TIME_SLACK >= wait.until;
    case Wait::Kind::CONDITION: return wait.condition();
    }
    return false;
}

bool Scheduler::HasLostSubject(const RunningRoutine& routine) {
    for (const Routine::promise_type* frame = routine.innermost; frame; frame = frame->caller) {
        if (frame->subject.IsSet() && !frame->subject.IsAlive()) {
            return true;
        }
    }
    return false;
}

/// Steps into and out of nested routines until one of them waits or the outermost ends.
void Scheduler::Resume(RunningRoutine& routine) {
    routine.wait = nullptr;
    while (routine.owner && !routine.wait) {
        if (HasLostSubject(routine)) {
            Stop(routine);
            return;
        }
        Routine::promise_type& promise = *routine.innermost;
        const auto frame = Routine::Frame::from_promise(promise);
        frame.resume();
        // The caller goes on in the next turn of this loop, without waiting for a frame.
        if (frame.done() && promise.caller) {
            routine.innermost = promise.caller;
        } else if (frame.done()) {
            // Stopped first, so that an exception out of await_resume leaves the routine already
            // ended.
            Stop(routine);
            routine.routine.await_resume();
        }
    }
}

} // namespace pw
