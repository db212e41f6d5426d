#include "engine/timeline/TimelinePlayer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/timeline/Timeline.h"

#include <fmt/format.h>

namespace pw {

/// Runs the clocks of the players that are playing, in the animation phase: after the frame's updates and routines,
/// so that a pause in the frame after a play still finds the first frame.
class TimelineSystem final : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::ANIMATION) {
            players.ForEach([](TimelinePlayer& player) {
                if (player.IsPlaying()) {
                    Guard(player,
                          [&] { player.Advance(std::exchange(player.m_isFresh, false) ? 0 : Time::DeltaTime()); });
                }
            });
        }
    }

    Roster<TimelinePlayer> players;
};

PW_REGISTER(TimelinePlayer);

void TimelinePlayer::Describe(Fields<TimelinePlayer>& fields) {
    fields.Add("timeline", &TimelinePlayer::m_timeline);
    fields.Action("Play", &TimelinePlayer::Play);
    fields.Action("Pause", &TimelinePlayer::Pause);
    fields.Action("Resume", &TimelinePlayer::Resume);
    fields.Action("Stop", &TimelinePlayer::Stop);
}

SceneObject& FindTarget(const TimelineTrack& track, TimelinePlayer& player) {
    SceneObject* found = track.target.empty() ? &player.Object() : FindNearest(player.Object(), track.target);
    if (!found) {
        throw AssetError(fmt::format("the timeline of {} finds no \"{}\"", player.Object().Path(), track.target));
    }
    return *found;
}

void TimelinePlayer::SetTimeline(std::shared_ptr<Timeline> timeline) {
    Stop();
    Unbind();
    m_timeline = std::move(timeline);
}

void TimelinePlayer::Play() {
    if (m_state == State::PAUSED) {
        Resume();
        return;
    }
    if (m_state == State::PLAYING || !m_timeline || !IsActiveAndEnabled()) {
        return;
    }
    Bind();
    m_state = State::PLAYING;
    m_time = 0;
    m_isFresh = true;
    ++m_run;
    Show(-1, 0);
}

void TimelinePlayer::Pause() {
    if (m_state == State::PLAYING) {
        m_state = State::PAUSED;
    }
}

void TimelinePlayer::Resume() {
    if (m_state == State::PAUSED) {
        m_state = State::PLAYING;
    }
}

void TimelinePlayer::Stop() {
    if (m_state == State::STOPPED) {
        return;
    }
    m_state = State::STOPPED;
    m_time = 0;
    ++m_run;
    for (const std::unique_ptr<BoundTrack>& track : m_tracks) {
        track->Stop();
    }
}

double TimelinePlayer::Duration() const {
    return m_timeline ? m_timeline->Duration() : 0;
}

std::vector<OutputTrack> TimelinePlayer::OutputTracks() {
    Bind();
    std::vector<OutputTrack> outputs;
    std::ranges::transform(m_tracks, std::back_inserter(outputs), &BoundTrack::Output);
    return outputs;
}

void TimelinePlayer::OnCreate() {
    // What the timeline names must be in the scene: a mistake shows when the scene is loaded, not when it plays.
    if (m_timeline) {
        Bind();
    }
}

void TimelinePlayer::OnEnable() {
    World::Get<TimelineSystem>().players.Add(*this);
}

void TimelinePlayer::OnDisable() {
    World::Get<TimelineSystem>().players.Remove(*this);
    Stop();
    Unbind();
}

void TimelinePlayer::Bind() {
    if (m_isBound || !m_timeline) {
        return;
    }
    std::vector<std::unique_ptr<BoundTrack>> tracks;
    for (const std::unique_ptr<TimelineTrack>& track : m_timeline->Tracks()) {
        tracks.push_back(track->Bind(*this, m_timeline->Duration()));
    }
    m_tracks = std::move(tracks);
    m_boundTimeline = m_timeline;
    m_isBound = true;
}

void TimelinePlayer::Unbind() {
    for (const std::unique_ptr<BoundTrack>& track : m_tracks) {
        track->Release();
    }
    m_retired.emplace_back(std::move(m_boundTimeline), std::move(m_tracks));
    m_tracks.clear();
    m_isBound = false;
    if (m_showing == 0) {
        m_retired.clear();
    }
}

void TimelinePlayer::Advance(double seconds) {
    const double duration = Duration();
    const double before = m_time;
    m_time += seconds;
    if (m_time == before) {
        // Held at the end, or on a frame without time: what was shown stays, and code may take it over.
        return;
    }
    if (m_time <= duration) {
        Show(before, m_time);
    } else if (m_timeline->End() == Timeline::EndMode::HOLD || duration <= 0) {
        m_time = duration;
        if (before < duration) {
            Show(before, duration);
        }
    } else {
        // Each pass that the step completes fires its signals once.
        const std::uint64_t run = m_run;
        for (double from = before; m_time > duration && run == m_run; m_time -= duration, from = -1) {
            Show(from, duration);
        }
        if (run == m_run) {
            Show(-1, m_time);
        }
    }
}

void TimelinePlayer::Show(double from, double to) {
    const std::uint64_t run = m_run;
    ++m_showing;
    // A signal may stop the player, replay it, or take its object out of the scene.
    for (std::size_t index = 0; index < m_tracks.size() && run == m_run && m_isBound; ++index) {
        m_tracks[index]->Evaluate(from, to);
    }
    if (--m_showing == 0) {
        m_retired.clear();
    }
}

} // namespace pw
