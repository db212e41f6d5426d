/*
 * Forwards a component's requests to the lifecycle and the scheduler. The default update hooks
 * report the type as idle, which an override prevents by replacing them.
 */
#include "engine/scene/Component.h"

#include "engine/fields/TypeInfo.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/World.h"

namespace pw {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled) {
        Lifecycle::Settle(*this);
    }
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void Component::DestroyImmediate() {
    Lifecycle::DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine is dropped without running, and the caller gets an empty handle.
    if (!m_object->IsActive() || m_dying) {
        return {};
    }
    return World::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The count spares components without routines a walk over the whole list.
    if (m_routineCount > 0) {
        World::Current().Routines().StopAll(*this);
    }
}

void Component::OnPhysicsStep() {
    m_type->MarkIdle(UpdateHook::PHYSICS_STEP);
}

void Component::OnUpdate() {
    m_type->MarkIdle(UpdateHook::UPDATE);
}

void Component::OnLateUpdate() {
    m_type->MarkIdle(UpdateHook::LATE_UPDATE);
}

} // namespace pw
