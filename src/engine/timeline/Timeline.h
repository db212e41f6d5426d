#pragma once

#include "engine/fields/FieldList.h"
#include "engine/resources/Asset.h"
#include "engine/timeline/TimelineTrack.h"

namespace pw {

/// An authored sequence of tracks over time, which a TimelinePlayer plays against the objects of its scene. A file in
/// `Timelines/`, or written in place; `docs/content.md` gives its form.
class Timeline : public Asset {
public:
    /// What happens at the end: `HOLD` stays on the last frame, still playing, and `LOOP` starts over.
    enum class EndMode { HOLD, LOOP };

    static void Describe(Fields<Timeline>& fields);

    /// Seconds: the authored length, or the end of the last track when that is later.
    float Duration() const { return m_duration; }
    EndMode End() const { return m_end; }
    const std::vector<std::unique_ptr<TimelineTrack>>& Tracks() const { return m_tracks; }

private:
    struct Deferred {
        friend void ReadValue(Deferred&, const DataNode&, const ReadScope&) {}
    };

    void OnLoaded(const DataNode& source) override;

    float m_duration = 0;
    EndMode m_end = EndMode::HOLD;
    std::vector<std::unique_ptr<TimelineTrack>> m_tracks;
    Deferred m_deferred;
};

} // namespace pw
