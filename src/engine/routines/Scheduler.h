#pragma once

#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pw {

class Component;

/// A started routine, with the chain of routines that it is waiting on.
struct RunningRoutine final : Tracked {
    RunningRoutine(Component& owner, Routine routine) : owner(&owner), routine(std::move(routine)) {}

    /// None once it has ended or been stopped.
    Component* owner;
    Routine routine;
    Routine::promise_type* innermost = nullptr;
    /// Lives in the suspended frame; none while the routine is executing.
    const Wait* wait = nullptr;
    std::int64_t waitingSince = 0;
};

/// Resumes routines, in the order in which they were started. Internal to the engine.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RunningRoutine& routine);
    void StopAll(const Component& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    static bool IsDue(const RunningRoutine& routine);
    static bool HasLostSubject(const RunningRoutine& routine);
    static void Resume(RunningRoutine& routine);

    std::vector<std::unique_ptr<RunningRoutine>> m_routines;
};

} // namespace pw
