#pragma once

#include "base/Callback.h"
#include "engine/fields/Described.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace pw {

class Collider;

/// One behaviour of a scene object. The engine calls its hooks; an exception that leaves one is logged, and the frame
/// goes on. A type that appears in files lists its fields in `Describe` and is registered with PW_REGISTER.
class Component : public Tracked, public Described {
public:
    /// A type may hide this with its own value: lower priorities update first, and equal ones in order of creation.
    static constexpr int UPDATE_PRIORITY = 0;

    SceneObject& Object() const { return *m_object; }
    const std::string& Name() const { return m_object->Name(); }
    bool HasTag(std::string_view tag) const { return m_object->HasTag(tag); }
    const TypeInfo& Type() const { return *m_type; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True from its enable hook to its disable hook.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Destroys the component, and not its object, at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_object->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::SKIP) const {
        return m_object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::SKIP) const {
        return m_object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine up to its first wait. On an inactive object it does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Called after an animator has written to this component's fields.
    virtual void OnFieldsChanged() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Runs only when OnCreate has.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Lifecycle;
    friend class Scheduler;
    friend class UpdateList;
    friend class World;

    // These three do nothing but take the type off the list that called them, so overrides never call them.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    SceneObject* m_object = nullptr;
    const TypeInfo* m_type = nullptr;
    std::uint64_t m_serial = 0;
    int m_routineCount = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_dying = false;
};

} // namespace pw
