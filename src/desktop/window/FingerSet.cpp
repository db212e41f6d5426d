/*
 * Gives each finger a small id and tells the listener when it goes down, moves or lifts. Device
 * fingers and the two of a mouse pinch share one map, so two fingers down at once never have the
 * same id. A source has to go down first: moves and lifts of an unknown one do nothing.
 */
#include "desktop/window/FingerSet.h"

namespace pw {

void FingerSet::Down(std::int64_t source, Vec2 position, Window::Listener& listener) {
    if (!m_ids.contains(source)) {
        const int id = FreeId();
        m_ids[source] = {id, position};
        listener.OnFingerDown(id, position);
    }
}

void FingerSet::Move(std::int64_t source, Vec2 position, Window::Listener& listener) {
    if (const auto finger = m_ids.find(source); finger != m_ids.end()) {
        finger->second.second = position;
        listener.OnFingerMove(finger->second.first, position);
    }
}

void FingerSet::Up(std::int64_t source, Vec2 position, Window::Listener& listener) {
    if (const auto finger = m_ids.find(source); finger != m_ids.end()) {
        const int id = finger->second.first;
        m_ids.erase(finger);
        listener.OnFingerUp(id, position);
    }
}

void FingerSet::UpAll(Window::Listener& listener) {
    while (!m_ids.empty()) {
        // Up erases the entry, which is what ends the loop; the finger lifts where it was last
        // seen.
        Up(m_ids.begin()->first, m_ids.begin()->second.second, listener);
    }
}

void FingerSet::BeginPinch(Vec2 center, Window::Listener& listener) {
    // A pinch still under way lifts around its old centre, before that changes.
    EndPinch(listener);
    m_pinchCenter = center;
    m_pinchDistance = PINCH_START;
    Down(PINCH_LEFT, center - PinchOffset(), listener);
    Down(PINCH_RIGHT, center + PinchOffset(), listener);
}

void FingerSet::SetPinchDistance(float distance, Window::Listener& listener) {
    if (IsPinching()) {
        m_pinchDistance = std::max(distance, PINCH_CLOSEST);
        Move(PINCH_LEFT, m_pinchCenter - PinchOffset(), listener);
        Move(PINCH_RIGHT, m_pinchCenter + PinchOffset(), listener);
    }
}

void FingerSet::EndPinch(Window::Listener& listener) {
    Up(PINCH_LEFT, m_pinchCenter - PinchOffset(), listener);
    Up(PINCH_RIGHT, m_pinchCenter + PinchOffset(), listener);
}

int FingerSet::FreeId() const {
    int id = 0;
    // With ids 0 and 2 down, the next finger gets 1.
    while (std::ranges::any_of(m_ids, [&](const auto& finger) { return finger.second.first == id; })) {
        ++id;
    }
    return id;
}

} // namespace pw
