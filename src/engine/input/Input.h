#pragma once

#include "base/math/Math.h"
#include "platform/Key.h"

namespace pw {

/// The one pointer, mouse or finger, as it stands in this frame. Positions are pixels from the bottom left.
struct Pointer {
    Vec2 position{0};
    /// The movement since the last frame; zero in the frame of a press.
    Vec2 delta{0};
    bool isDown = false;
    bool wentDown = false;
    bool wentUp = false;
    /// Notches of the mouse wheel, positive away from the user.
    float scroll = 0;
};

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

/// One finger on the screen, as it stands in this frame.
struct Touch {
    /// Small numbers, each kept by its finger while it is down, and given again once it is up.
    int fingerId = 0;
    Vec2 position{0};
    /// The movement since the last frame; zero in the frame of a press.
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::BEGAN;
};

/// The player's input. What is fed in shows in the next frame, and a press and its release never share one.
///
/// Beside the one pointer there are the fingers: each that is down, and each that came up in this frame, as a touch, in
/// the order in which they went down. The first finger also moves the pointer; a mouse moves the pointer alone. With
/// multi-touch off, a finger that goes down while another is down is not seen at all.
class Input {
public:
    static const Pointer& GetPointer();
    static bool IsKeyDown(Key key);
    static bool KeyWentDown(Key key);

    static int TouchCount();
    /// Throws when there is no touch of that index.
    static const Touch& GetTouch(int index);
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static void FeedPointerDown(Vec2 position);
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerUp(Vec2 position);
    static void FeedScroll(float notches);
    static void FeedKey(Key key, bool down);
    static void FeedTouchDown(int finger, Vec2 position);
    static void FeedTouchMove(int finger, Vec2 position);
    static void FeedTouchUp(int finger, Vec2 position);

private:
    friend class World;

    static void BeginFrame();
};

} // namespace pw
