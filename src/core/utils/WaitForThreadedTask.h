#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace pw {

/// Runs a task on a thread of its own, and ends in the first frame after it has returned. What the task throws is
/// thrown again in the routine that waits. Stopping that routine blocks until the task is done, so the task may use the
/// routine's locals.
Routine WaitForThreadedTask(std::function<void()> task);

} // namespace pw
