/*
 * Runs movements as a chain: Play starts the current one with OnMovementEnded as its callback,
 * which stores the overshoot as the next time offset and calls PlayNext. Carrying the overshoot
 * over keeps the chain from falling behind by part of a frame at each change.
 */
#include "kit/paths/Pattern.h"

#include "engine/fields/Fields.h"
#include "kit/helpers/ListExtensions.h"
#include "kit/paths/PatternMovement.h"

namespace pw {
namespace {

float TimeTakenBy(const PatternMovement* movement) {
    return movement ? std::max(movement->Duration(), 0.0f) : 0;
}

} // namespace

PW_REGISTER(Pattern);

void Pattern::Describe(Fields<Pattern>& fields) {
    fields.Add("speedMultiplier", &Pattern::m_speedMultiplier);
    fields.Add("timeOffset", &Pattern::m_timeOffset);
    fields.Add("pingpong", &Pattern::m_pingpong);
    fields.Add("playOnStart", &Pattern::m_playOnStart);
    fields.Action("PlayPattern", &Pattern::PlayPattern);
    fields.Action("StopPattern", &Pattern::StopPattern);
}

void Pattern::OnCreate() {
    m_movements = Object().GetComponents<PatternMovement>();
}

void Pattern::OnStart() {
    if (m_playOnStart) {
        PlayNext();
    }
}

void Pattern::PlayNext() {
    // The index begins at -1, so the first call lands on movement 0.
    Advance();
    Play();
}

void Pattern::Play() {
    // Guarantees a movement that takes time; without one the first loop in SkipTimeOffset would
    // never end.
    if (CycleDuration() <= 0) {
        return;
    }
    m_current = std::max(m_current, 0);
    SkipTimeOffset();
    const auto play = m_backWards ? &PatternMovement::PlayBackwards : &PatternMovement::Play;
    (*m_movements[m_current].*play)({this, &Pattern::OnMovementEnded}, m_timeOffset, m_speedMultiplier);
}

void Pattern::StopPattern() {
    if (ListExtensions::IsValidIndex(m_movements, m_current) && m_movements[m_current]) {
        // A stopped movement does not call back, so the chain ends here.
        m_movements[m_current]->Stop(false);
    }
}

void Pattern::Advance() {
    const int last = static_cast<int>(m_movements.size()) - 1;
    m_current += m_backWards ? -1 : 1;
    if (m_current < 0) {
        m_current = 0;
        m_backWards = false;
    } else if (m_current > last) {
        // With three movements, there and back runs 0, 1, 2, 2, 1, 0, 0, 1: each end plays twice,
        // once each way, which is why CycleDuration doubles the sum.
        m_current = m_pingpong ? last : 0;
        m_backWards = m_pingpong;
    }
}

void Pattern::SkipTimeOffset() {
    while (TimeTakenBy(m_movements[m_current]) == 0) {
        Advance();
    }
    // A negative offset counts back from the end of the movement; whole cycles change nothing.
    m_timeOffset = m_timeOffset < 0 ? Repeat(m_timeOffset, TimeTakenBy(m_movements[m_current]))
                                    : std::fmod(m_timeOffset, CycleDuration());
    // With durations 2 and 3 and an offset of 4, the second movement starts 2 seconds in.
    // Movements that are gone or take no time are passed over too, so Play never calls one that is
    // null.
    while (m_timeOffset >= TimeTakenBy(m_movements[m_current])) {
        m_timeOffset -= TimeTakenBy(m_movements[m_current]);
        Advance();
    }
}

void Pattern::OnMovementEnded(float leftOver) {
    m_timeOffset = leftOver;
    PlayNext();
}

float Pattern::CycleDuration() const {
    float oneWay = 0;
    for (const PatternMovement* movement : m_movements) {
        oneWay += TimeTakenBy(movement);
    }
    return m_pingpong ? 2 * oneWay : oneWay;
}

} // namespace pw
