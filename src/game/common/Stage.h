#pragma once

#include "base/Ref.h"

namespace pw {

template <class T>
class Fields;
class TimelinePlayer;

/// One step of a story level: the cut-scenes around one decision. The scene holds one for each decision of the level.
struct Stage {
    /// What a decision asks of the story. `NONE` and `COUNT` are never sent.
    enum class StagePassStates { NONE, NEXT_STAGE, FAIL, TASER, RESTART, COUNT };

    static void Describe(Fields<Stage>& fields);

    /// The opening of stage 0, played to its end before the first choice; at a later stage what plays while the
    /// choice stands. Required for stage 0 only.
    const Ref<TimelinePlayer>& IdleTimeline() const { return m_idleTimeline; }
    const Ref<TimelinePlayer>& PassTimeline() const { return m_passTimeline; }
    const Ref<TimelinePlayer>& FailTimeline() const { return m_failTimeline; }
    /// Optional: plays after the taser is chosen, before the player aims.
    const Ref<TimelinePlayer>& TaserTimeline() const { return m_taserTimeline; }
    /// Optional: plays when the taser hits.
    const Ref<TimelinePlayer>& TaserEndTimeline() const { return m_taserEndTimeline; }

private:
    Ref<TimelinePlayer> m_idleTimeline;
    Ref<TimelinePlayer> m_passTimeline;
    Ref<TimelinePlayer> m_failTimeline;
    Ref<TimelinePlayer> m_taserTimeline;
    Ref<TimelinePlayer> m_taserEndTimeline;
};

} // namespace pw
