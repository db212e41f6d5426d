/*
 * Owns the scenes and queues what is asked of them, so that scenes come and go only inside
 * ApplyPending and not in the middle of a caller's work.
 */
#pragma once

#include "engine/scene/Scenes.h"

namespace pw {

class Template;

/// The loaded scenes and the pending requests behind `Scenes`. Internal to the engine.
class SceneStack {
public:
    static std::string PathOf(std::string_view name) { return "Scenes/" + std::string(name); }

    std::shared_ptr<SceneLoad> RequestLoad(std::string name, LoadMode mode, bool inBackground);
    void RequestUnload(Ref<Scene> scene) { m_unloads.push_back(scene); }
    void ApplyPending();

    Ref<Scene> Find(std::string_view name) const;
    Scene& Active();
    void SetActive(Scene& scene) { m_active = scene; }
    Scene& Persistent() { return m_persistent; }
    std::vector<SceneObject*> Roots() const;

private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        bool inBackground;
        std::shared_ptr<SceneLoad> status;
        // Null until the files are read, which is how Advance tells a new request from one that
        // waits to activate.
        std::shared_ptr<Template> content;
    };

    /// True when the request is finished with.
    bool Advance(PendingLoad& load);
    void Activate(const PendingLoad& load);
    void Unload(Scene& scene);

    // Kept out of m_scenes, so a SINGLE load does not unload it and Find does not return it.
    Scene m_persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Ref<Scene> m_active;
    std::vector<PendingLoad> m_loads;
    std::vector<Ref<Scene>> m_unloads;
};

} // namespace pw
