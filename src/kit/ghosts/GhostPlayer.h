#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "kit/ghosts/GhostData.h"

#include <memory>
#include <span>

namespace pw {

/// Whatever acts out a recording.
class IGhostPlayer {
public:
    using MetadataList = std::span<const GhostData::Metadata>;

    virtual ~IGhostPlayer() = default;
    /// The metadata is that of the last frame that was passed in this step, if any was.
    virtual void SetRecordData(Vec3 position, Quat rotation, MetadataList metadata) = 0;
    virtual void TriggerEvent(int recordedEvent, MetadataList metadata) = 0;
    virtual void Finish() = 0;
    /// Playback waits while this is false.
    virtual bool IsMoving() const = 0;
    /// The speed of playback, where rubber-banding is on.
    virtual float RubberbandingValue() const = 0;
};

/// Replays a recording to a controller, easing from where its object stands onto the recorded path.
class GhostPlayer : public Component {
public:
    /// Sends every ghost back to the start of its recording.
    PW_EVENT(GhostReset, SendGhostResetEvent);

    static void Describe(Fields<GhostPlayer>& fields);

    void RegisterAIController(Ref<IGhostPlayer> ai) { m_aiController = ai; }
    /// The clock runs on from where it was.
    void StartPlayback(std::shared_ptr<const GhostData> ghostData) { m_ghostData = std::move(ghostData); }
    /// Ghosts keep their recorded pace, whatever is asked.
    void SetSpeedModifier(float /*modifier*/) { m_topSpeedModifier = 1; }
    /// Events that have been raised are not raised again.
    void Rewind(float timeToRewind) { m_time = std::max(m_time - timeToRewind, 0.0f); }
    float LerpTime() const { return m_lerpTime; }

private:
    void OnCreate() override;
    void OnStart() override { Reset(); }
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

    void Reset();
    void Advance();
    IGhostPlayer::MetadataList RaiseEventsUpTo(const GhostData& data, int lastFrame);
    void Pose(const GhostData::Frame& from, const GhostData::Frame& to, float share,
              IGhostPlayer::MetadataList metadata);

    float m_lerpTime = 3; // seconds to reach the recorded path
    bool m_fixedUpdate = true;

    Ref<IGhostPlayer> m_aiController;
    std::shared_ptr<const GhostData> m_ghostData;
    Vec3 m_initialPos{0};
    float m_time = 0;
    int m_lastFrame = 0;
    float m_topSpeedModifier = 1;
    bool m_doRubberBanding = false;
};

} // namespace pw
