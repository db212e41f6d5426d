#pragma once

#include "base/Log.h"
#include "base/Statics.h"
#include "core/scene/BaseBehaviour.h"
#include "engine/fields/TypeInfo.h"
#include "engine/scene/World.h"

#include <utility>

namespace pw {

/// Whether a manager that no scene holds may be made without a word: only in a tool that shows one template apart
/// from the game's scenes, where every manager has its defaults.
struct SceneSingletons {
    static inline Static<bool> mayBeMadeOutsideScenes;
};

/// The base of a component that exists once. The first to be created or asked for is kept across scene loads, and any
/// other removes itself. A subclass that overrides OnCreate calls this one first. A type with authored fields belongs
/// in a scene: making one of those because no scene had it is logged as an error.
template <class T>
class MonoSingleton : public BaseBehaviour {
public:
    /// Finds the instance or makes one. None only when there is none while the game quits.
    static Ref<T> Instance() {
        if (!Exist() && !World::Current().IsQuitting()) {
            const Ref<T> found = World::FindComponent<T>();
            s_state->instance = found ? found : Make();
            InitialiseOnce();
        }
        return s_state->instance;
    }

    static bool Exist() { return s_state->instance != nullptr; }

    /// For subclasses' own use: it has no bearing on how long the instance lives.
    virtual bool PerisistBetweenScenes() const { return false; }

protected:
    /// Runs once in a run of the game: not again for an instance that replaces a destroyed one.
    virtual void Init() {}

    void OnCreate() override {
        if (Exist() && s_state->instance.Get() != this) {
            DestroyImmediate();
            return;
        }
        s_state->instance = static_cast<T*>(this);
        InitialiseOnce();
    }

private:
    struct State {
        Ref<T> instance;
        bool isInitialized = false;
    };

    /// A manager that files give values to belongs in its scene: one made here has only its defaults.
    static Ref<T> Make() {
        const TypeInfo& type = TypeInfo::Of(typeid(T));
        if (!type.Members().fields.empty() && !*SceneSingletons::mayBeMadeOutsideScenes) {
            Log::Error("{} is in no scene, so one was made without its authored fields", type.Name());
        }
        return SceneObject::Create(type.Name())->template AddComponent<T>();
    }

    static void InitialiseOnce() {
        if (Exist() && !std::exchange(s_state->isInitialized, true)) {
            MonoSingleton& instance = *s_state->instance;
            instance.Object().KeepAcrossScenes();
            instance.Init();
        }
    }

    static inline Static<State> s_state;
};

} // namespace pw
