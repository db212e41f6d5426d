#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/TimelineTrack.h"

namespace pw {

class Timeline;

/// Plays a Timeline against the objects around it, on the game's scaled clock. It never plays by itself: code, a
/// signal or a button calls Play. Play shows the first frame at once, and time starts to run with the next evaluation,
/// after that frame's routines. While the time stands still (paused, or held at the end) nothing is written again.
/// Stop goes back to the start and leaves every pose as it was last written; deactivating the object stops the player
/// and lets go of what it had bound, so that animators run by themselves again.
class TimelinePlayer : public Component {
public:
    enum class State { STOPPED, PLAYING, PAUSED };

    static void Describe(Fields<TimelinePlayer>& fields);

    const std::shared_ptr<Timeline>& GetTimeline() const { return m_timeline; }
    /// Stops the one that was playing.
    void SetTimeline(std::shared_ptr<Timeline> timeline);

    /// From the start when stopped, on from where it stands when paused, and nothing when already playing or when the
    /// player is not active and enabled. Throws when the scene lacks what the timeline names.
    void Play();
    void Pause();
    /// Only a paused player resumes.
    void Resume();
    void Stop();

    State GetState() const { return m_state; }
    bool IsPlaying() const { return m_state == State::PLAYING; }
    /// Seconds since the start of the timeline.
    double Time() const { return m_time; }
    double Duration() const;
    /// Changes with every play and stop, so that a track can tell that what it set off has ended its evaluation.
    std::uint64_t PlayCount() const { return m_run; }

    /// The tracks in their order, bound to the objects of the scene. Binds them when they are not.
    std::vector<OutputTrack> OutputTracks();

private:
    friend class TimelineSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void Unbind();
    /// Moves the clock on by that many seconds, and shows the new time.
    void Advance(double seconds);
    void Show(double from, double to);

    std::shared_ptr<Timeline> m_timeline;

    /// What the tracks were bound from, which they read.
    std::shared_ptr<Timeline> m_boundTimeline;
    std::vector<std::unique_ptr<BoundTrack>> m_tracks;
    /// Tracks let go of during an evaluation, kept with their timeline until it ends.
    std::vector<std::pair<std::shared_ptr<Timeline>, std::vector<std::unique_ptr<BoundTrack>>>> m_retired;
    int m_showing = 0;
    bool m_isBound = false;
    State m_state = State::STOPPED;
    double m_time = 0;
    /// Played, and not yet evaluated by the frame.
    bool m_isFresh = false;
    /// Counts plays and stops, so that a signal that stops or replays the player ends the evaluation that fired it.
    std::uint64_t m_run = 0;
};

} // namespace pw
