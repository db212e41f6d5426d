#pragma once

#include "base/Ref.h"
#include "base/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

#include <functional>
#include <memory>
#include <vector>

namespace pw {

class Lifecycle;
class SceneStack;
class Scheduler;
class UpdateList;

/// Everything that exists in one run of the game, and the frame that moves it. There is one at a time. Destroying it
/// frees its objects without running any hook, and then clears the statics.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Runs one frame. Draw is called between the cameras and the end-of-frame routines, and changes nothing.
    void Tick(const std::function<void()>& draw = {});

    /// These reach every created component of an active object, in order of creation.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();
    bool IsQuitting() const { return m_quitting; }

    /// The world's one system of this type.
    template <std::derived_from<System> T>
    static T& Get() {
        static Static<T*> s_system;
        if (!*s_system) {
            *s_system = static_cast<T*>(&Current().Install(std::make_unique<T>()));
        }
        return **s_system;
    }

    /// The root objects of all scenes, those kept across loads first.
    static std::vector<SceneObject*> Roots();
    static int ObjectCount();

    /// These search the whole world, which is slow: keep what they find.
    static Ref<SceneObject> Find(std::string_view name);

    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::SKIP) {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : Roots()) {
            if (root->IsActive() || inactive == Inactive::INCLUDE) {
                std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(found));
            }
        }
        return found;
    }

    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::SKIP) {
        const std::vector<Ref<T>> found = FindComponents<T>(inactive);
        return found.empty() ? Ref<T>() : found.front();
    }

    Scheduler& Routines() { return *m_routines; }
    SceneStack& Stack() { return *m_scenes; }

private:
    friend class Lifecycle;

    System& Install(std::unique_ptr<System> system);
    void Enlist(Component& component);
    void ForgetDestroyed();
    void Run(Phase phase);
    void RunPhysics(float scale);
    void Broadcast(const std::function<void(Component&)>& hook);

    std::vector<std::unique_ptr<System>> m_systems;
    std::unique_ptr<Lifecycle> m_lifecycle;
    std::unique_ptr<SceneStack> m_scenes;
    std::unique_ptr<Scheduler> m_routines;
    std::unique_ptr<UpdateList> m_physicsSteps;
    std::unique_ptr<UpdateList> m_updates;
    std::unique_ptr<UpdateList> m_lateUpdates;
    bool m_quitting = false;
};

} // namespace pw
