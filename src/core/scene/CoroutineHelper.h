#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

/// Runs the routines of plain objects, and those that must outlive whoever starts them.
class CoroutineHelper : public MonoSingleton<CoroutineHelper> {
public:
    static RoutineHandle Run(Routine routine) {
        const Ref<CoroutineHelper> host = Instance();
        return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
    }

    static void Stop(const RoutineHandle& routine) { routine.Stop(); }
};

} // namespace pw
