#pragma once

#include "base/Event.h"
#include "engine/scene/Scene.h"

namespace pw {

enum class LoadMode {
    SINGLE,   ///< replaces every loaded scene, and becomes the active one
    ADDITIVE, ///< joins them
};

/// A scene on its way in.
class SceneLoad {
public:
    static constexpr float READY = 0.9f;

    /// 0, then READY once the files are read, then 1 once its objects exist.
    float Progress() const { return m_progress; }
    bool IsDone() const { return m_progress == 1; }
    /// While this is false, the load waits at READY.
    void AllowActivation(bool allow) { m_mayActivate = allow; }
    /// None until it is done, and also after a load that failed.
    Ref<Scene> Result() const { return m_result; }

private:
    friend class SceneStack;

    float m_progress = 0;
    bool m_mayActivate = true;
    Ref<Scene> m_result;
};

/// Loads and unloads the files in "Scenes/", by name. Requests take effect at the top of the next frame, unloads first.
class Scenes {
public:
    static inline StaticEvent<Scene&, LoadMode> Loaded;
    /// Raised with the name, after the scene's objects are destroyed.
    static inline StaticEvent<const std::string&> Unloaded;

    static bool Exists(std::string_view name);
    static void Load(std::string name, LoadMode mode = LoadMode::SINGLE);
    /// Reads the files in one frame and activates in a later one.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string name, LoadMode mode = LoadMode::SINGLE);
    /// Harmless for a scene that is gone or going.
    static void Unload(Ref<Scene> scene);

    static Ref<Scene> Find(std::string_view name);
    /// Where new root objects go.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Holds the objects that are kept across loads.
    static Scene& Persistent();
};

} // namespace pw
