#pragma once

#include "platform/Window.h"

#include <cstdint>
#include <map>

namespace pw {

/// The fingers that a window reports, each by the smallest number that no other finger down has: those of the device,
/// and the two that a pinch with the mouse puts down, either side of a centre.
class FingerSet {
public:
    /// How far apart the fingers of a pinch with the mouse start, and how close they may come, in pixels.
    static constexpr float PINCH_START = 200;
    static constexpr float PINCH_CLOSEST = 20;

    void Down(std::int64_t source, Vec2 position, Window::Listener& listener);
    void Move(std::int64_t source, Vec2 position, Window::Listener& listener);
    void Up(std::int64_t source, Vec2 position, Window::Listener& listener);
    void UpAll(Window::Listener& listener);

    bool IsPinching() const { return m_ids.contains(PINCH_LEFT); }
    void BeginPinch(Vec2 center, Window::Listener& listener);
    float PinchDistance() const { return m_pinchDistance; }
    void SetPinchDistance(float distance, Window::Listener& listener);
    void EndPinch(Window::Listener& listener);

private:
    static constexpr std::int64_t PINCH_LEFT = -2;
    static constexpr std::int64_t PINCH_RIGHT = -3;

    int FreeId() const;
    Vec2 PinchOffset() const { return {m_pinchDistance / 2, 0}; }

    std::map<std::int64_t, std::pair<int, Vec2>> m_ids;
    Vec2 m_pinchCenter{0};
    float m_pinchDistance = PINCH_START;
};

} // namespace pw
