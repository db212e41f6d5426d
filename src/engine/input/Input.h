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

/// The player's input. What is fed in shows in the next frame, and a press and its release never share one.
class Input {
public:
    static const Pointer& GetPointer();
    static bool IsKeyDown(Key key);
    static bool KeyWentDown(Key key);

    static void FeedPointerDown(Vec2 position);
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerUp(Vec2 position);
    static void FeedScroll(float notches);
    static void FeedKey(Key key, bool down);

private:
    friend class World;

    static void BeginFrame();
};

} // namespace pw
