/*
 * Reads the held keys each frame and turns its object at a fixed speed.
 */
#include "game/patrol/themes/SunControl.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace pw {
namespace {

constexpr float SUN_TURN_SPEED = 5; // degrees each second

// Gives 1, -1 or 0, the last also when both keys are held.
float HeldDirection(Key forwards, Key backwards) {
    return static_cast<float>(Input::IsKeyDown(forwards)) - static_cast<float>(Input::IsKeyDown(backwards));
}

} // namespace

PW_REGISTER(SunControl);

void SunControl::OnUpdate() {
    if (Input::KeyWentDown(Key::F1)) {
        Object().SetEulerAngles(Vec3(0));
    }
    const Vec3 turn(HeldDirection(Key::F2, Key::F3), HeldDirection(Key::F4, Key::F5), HeldDirection(Key::F6, Key::F7));
    // With the frame time as a factor, F2 held for 2 seconds turns 10 degrees at any frame rate.
    Object().Rotate(turn * SUN_TURN_SPEED * Time::DeltaTime());
}

} // namespace pw
