#pragma once

#include <optional>

namespace pw {

/// Turns a sideways drag into a position of the steering wheel, and into a lean of the car's body.
class PursuitSteering {
public:
    /// The stretch of x that the car may be steered within.
    struct Bounds {
        float minPos = 0;
        float maxPos = 0;
    };

    PursuitSteering() = default;
    explicit PursuitSteering(Bounds road) : m_road(road) {}

    /// `finger` is a share of the screen's width, or none while nothing touches it.
    void Step(std::optional<float> finger, float carX, float seconds);
    /// Throws the wheel over, to the left for -1 and the right for 1, and keeps it there.
    void HardTurn(std::optional<float> side);

    bool IsHardTurn() const { return m_hardTurn; }
    float RotationAmount() const { return m_rotationAmount; }
    /// Degrees about the car's forward axis.
    float Roll() const { return m_yaw; }

private:
    void Drag(float distance, float carX, float seconds);

    Bounds m_road;
    std::optional<float> m_pressPos;
    float m_rotationAmount = 0;
    /// Where the wheel stood when the finger went down.
    float m_residualRotation = 0;
    float m_previousDiff = 0;
    float m_yaw = 0;
    bool m_hardTurn = false;
};

} // namespace pw
