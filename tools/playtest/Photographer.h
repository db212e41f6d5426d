#pragma once

#include "engine/render/FramePainter.h"
#include "engine/render/OffscreenContext.h"
#include "playtest/Session.h"

#include <map>
#include <set>

namespace pw {

/// Draws a session off screen: every frame to measure it, or now and then to keep a picture.
class Photographer : public Tracked {
public:
    explicit Photographer(Session& session) : m_session(session) {}

    void DrawEveryFrame();
    /// Saves each screen and pop-up, under its name, the first time that it has settled, and again as it is first
    /// tapped after that, as NAME-Settled.
    void CollectScreens(std::filesystem::path folder);
    /// Saves a picture of a moment under its name, the first time that it comes.
    void KeepMoment(const std::string& name);
    /// Throws when the file cannot be written.
    void Shoot(const std::filesystem::path& file);

private:
    /// Graphics start on first use, so that a run without pictures needs none.
    FramePainter& Painter();
    void LookForNewScreen();
    void ShootBeforeTap();
    /// The moments of the helicopter chase that no screen change marks.
    void WatchHelicopter();
    /// Once a run for each name, so many frames from now.
    void ShootLater(std::string name, int frames);
    void ShootDue();
    /// The moments of a story that no screen change marks: a decision, the wasted panel, the taser's view.
    void LookForStoryMoments();

    Session& m_session;
    std::optional<OffscreenContext> m_context;
    std::optional<FramePainter> m_painter;

    std::filesystem::path m_folder;
    std::vector<Ref<SceneObject>> m_popUps;
    std::set<std::string> m_collected;
    Ref<SceneObject> m_foremost;
    int m_framesInFront = 0;
    std::vector<std::pair<std::string, std::int64_t>> m_due;
    std::map<std::string, int> m_momentFrames;
    std::string m_story; // the one whose moments are being counted

    static constexpr int SETTLING_FRAMES = 40;
};

} // namespace pw
