#pragma once

#include "core/localisation/TextManager.h"
#include "engine/scene/SceneObject.h"
#include "preview/PreviewOptions.h"

namespace pw {

class Application;

/// Puts a subject into an empty world, with whatever it lacks to be seen: a canvas, a sun, a camera.
class Stage {
public:
    Stage(Application& application, const PreviewOptions& options) : m_application(application), m_options(options) {}

    /// Runs the world up to the subject's time. Throws when something that is named is not there.
    void Set(const Subject& subject);

private:
    SceneObject& Place(const std::string& resource) const;
    void PlaceExtra(const std::string& description) const;
    void Play(SceneObject& root, const Subject& subject) const;
    void PlayTimeline(SceneObject& root) const;
    void Run(float seconds);

    Application& m_application;
    const PreviewOptions& m_options;
    TextManager m_texts;
};

} // namespace pw
