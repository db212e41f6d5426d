#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Pops a group of buttons onto the screen, and shrinks it away. Author it at scale 0.
///
/// A group that comes on while the player is tapping away takes no taps for a moment, and each tap in that moment
/// starts the moment again: a finger still hammering at the button that was there before cannot make the choice that
/// has taken its place. Meanwhile the group shows faded, so that it is plain that it does not answer yet. A group that
/// comes on to a still screen answers as soon as it has grown to its size.
class ButtonGroupController : public Component {
public:
    static void Describe(Fields<ButtonGroupController>& fields);

    void ScaleOnScreen();
    void ScaleOffScreen();
    /// False while the group is off the screen, or has only just come on.
    bool TakesTaps() const;

private:
    void OnUpdate() override;
    void SetTakingTaps(bool taking);

    float m_scaleTime = 0.2f;  // seconds
    float m_settleTime = 0.6f; // seconds without a tap, from the start of the scaling, before the buttons answer
    bool m_isScaledDown = true;
    double m_settledAt = 0; // unscaled time
    bool m_isSettling = false;
    double m_lastTapAt = -1e9; // unscaled time of the latest press anywhere
};

} // namespace pw
