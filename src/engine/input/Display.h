#pragma once

#include "base/Statics.h"
#include "base/math/Geometry.h"

namespace pw {

/// The surface that the game is laid out on, in pixels. It is never smaller than one pixel each way.
class Display {
public:
    static Vec2 Size() { return s_state->size; }
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static float Aspect() { return Width() / Height(); }
    /// What no notch or system bar covers.
    static Rect SafeArea() { return s_state->safeArea; }

    static void Resize(Vec2 size) { Resize(size, {Vec2(0), glm::max(size, Vec2(1))}); }
    static void Resize(Vec2 size, Rect safeArea) { *s_state = {glm::max(size, Vec2(1)), safeArea}; }

private:
    struct State {
        Vec2 size{540, 960};
        Rect safeArea{Vec2(0), size};
    };

    static inline Static<State> s_state;
};

} // namespace pw
