/*
 * Replays a recording against a clock of its own. Either the physics step or the late update
 * drives it, as the flag chooses; each advance turns the clock into a fractional frame number,
 * raises the events of the frames just passed and hands the controller a pose blended from two
 * neighbouring frames. The clock stands still unless there is a recording and a controller that
 * says it is moving.
 */
#include "kit/ghosts/GhostPlayer.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "kit/ghosts/GhostManager.h"

#include <bit>

namespace pw {

PW_REGISTER(GhostPlayer);

void GhostPlayer::Describe(Fields<GhostPlayer>& fields) {
    fields.Add("lerpTime", &GhostPlayer::m_lerpTime);
    fields.Add("fixedUpdate", &GhostPlayer::m_fixedUpdate);
}

void GhostPlayer::OnCreate() {
    GhostReset.Add(this, &GhostPlayer::Reset);
}

void GhostPlayer::OnPhysicsStep() {
    if (m_fixedUpdate) {
        Advance();
    }
}

void GhostPlayer::OnLateUpdate() {
    if (!m_fixedUpdate) {
        Advance();
    }
}

void GhostPlayer::Reset() {
    m_time = 0;
    m_lastFrame = 0;
    m_initialPos = Object().Position();
    m_doRubberBanding = GhostManager::RubberBandingOnPlay();
}

void GhostPlayer::Advance() {
    const std::shared_ptr<const GhostData> data = m_ghostData; // the controller may swap it
    if (!data || !m_aiController || !m_aiController->IsMoving()) {
        return;
    }
    const float speed = (m_doRubberBanding ? m_aiController->RubberbandingValue() : 1) * m_topSpeedModifier;
    m_time += speed * Time::DeltaTime();
    const float place = std::max(0.0f, m_time * data->m_frameRate);
    // The pose needs the frame after this one, so playback ends on reaching the last: with 10
    // frames, place 8.9 blends frames 8 and 9, and place 9 finishes. An empty recording finishes
    // at once.
    if (place >= static_cast<float>(data->m_frames.size()) - 1) {
        // Let go before Finish, so that a recording the controller starts from inside that call is
        // kept.
        m_ghostData = nullptr;
        m_aiController->Finish();
        return;
    }
    const int frame = static_cast<int>(place);
    const IGhostPlayer::MetadataList metadata = RaiseEventsUpTo(*data, frame);
    Pose(data->m_frames[frame], data->m_frames[frame + 1], place - std::trunc(place), metadata);
}

IGhostPlayer::MetadataList GhostPlayer::RaiseEventsUpTo(const GhostData& data, int lastFrame) {
    IGhostPlayer::MetadataList metadata;
    // The mark only moves forward. From mark 3 to frame 5 this visits 4 and 5; after a rewind to
    // frame 2 it visits nothing.
    for (int index = std::exchange(m_lastFrame, std::max(m_lastFrame, lastFrame)) + 1; index <= lastFrame; ++index) {
        metadata = data.m_frames[index].metadata;
        // Each round clears the lowest set bit, so 0b1010 raises event 1 and then event 3.
        for (std::uint32_t events = data.m_frames[index].events; events != 0 && m_aiController; events &= events - 1) {
            m_aiController->TriggerEvent(std::countr_zero(events), metadata);
        }
    }
    return metadata;
}

void GhostPlayer::Pose(const GhostData::Frame& from, const GhostData::Frame& to, float share,
                       IGhostPlayer::MetadataList metadata) {
    Vec3 position = Lerp(from.position, to.position, share);
    if (m_time < m_lerpTime) {
        position = Lerp(m_initialPos, position, m_time / m_lerpTime);
    }
    if (m_aiController) {
        m_aiController->SetRecordData(position, Lerp(from.rotation, to.rotation, share), metadata);
    }
}

} // namespace pw
