#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace pw {

class PatternMovement;

/// Plays the movements on its object one after another without end, round and round or there and back. A pattern that
/// would take no time does not play.
class Pattern : public Component {
public:
    static void Describe(Fields<Pattern>& fields);

    void PlayPattern() { PlayNext(); }
    void PlayNext();
    /// Plays the current movement, or the later one in which the time offset falls.
    void Play();
    /// Leaves the target where it is.
    void StopPattern();

private:
    void OnCreate() override;
    void OnStart() override;

    void Advance();
    void SkipTimeOffset();
    void OnMovementEnded(float leftOver);
    float CycleDuration() const;

    float m_speedMultiplier = 1;
    float m_timeOffset = 0; // as authored at first, and then what each movement leaves over
    bool m_pingpong = false;
    bool m_playOnStart = true;

    std::vector<Ref<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
};

} // namespace pw
