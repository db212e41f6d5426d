#include "engine/input/Input.h"

#include "base/Statics.h"

#include <bitset>
#include <deque>
#include <optional>

namespace pw {
namespace {

struct PointerChange {
    Vec2 position;
    std::optional<bool> down;
};

struct KeyChange {
    std::size_t key;
    bool down;
};

struct InputState {
    Pointer pointer;
    std::bitset<256> keysDown;
    std::bitset<256> keysChanged;
    std::deque<PointerChange> pointerChanges;
    std::deque<KeyChange> keyChanges;
    float scroll = 0;
};

Static<InputState> s_input;

/// Stops at a press or a release, so that each is seen where it happened.
void AdvancePointer(Pointer& pointer, std::deque<PointerChange>& changes) {
    const Vec2 before = pointer.position;
    const bool wasDown = pointer.isDown;
    for (; !changes.empty() && pointer.isDown == wasDown; changes.pop_front()) {
        pointer.position = changes.front().position;
        pointer.isDown = changes.front().down.value_or(wasDown);
    }
    pointer.wentDown = pointer.isDown && !wasDown;
    pointer.wentUp = wasDown && !pointer.isDown;
    pointer.delta = pointer.wentDown ? Vec2(0) : pointer.position - before;
}

void AdvanceKeys(InputState& input) {
    input.keysChanged.reset();
    auto& changes = input.keyChanges;
    for (; !changes.empty() && !input.keysChanged[changes.front().key]; changes.pop_front()) {
        const auto [key, down] = changes.front();
        input.keysChanged[key] = input.keysDown[key] != down;
        input.keysDown[key] = down;
    }
}

} // namespace

const Pointer& Input::GetPointer() {
    return s_input->pointer;
}

bool Input::IsKeyDown(Key key) {
    return s_input->keysDown.test(static_cast<std::size_t>(key));
}

bool Input::KeyWentDown(Key key) {
    return s_input->keysChanged.test(static_cast<std::size_t>(key)) && IsKeyDown(key);
}

void Input::FeedPointerDown(Vec2 position) {
    s_input->pointerChanges.push_back({position, true});
}

void Input::FeedPointerMove(Vec2 position) {
    s_input->pointerChanges.push_back({position, std::nullopt});
}

void Input::FeedPointerUp(Vec2 position) {
    s_input->pointerChanges.push_back({position, false});
}

void Input::FeedScroll(float notches) {
    s_input->scroll += notches;
}

void Input::FeedKey(Key key, bool down) {
    s_input->keyChanges.push_back({static_cast<std::size_t>(key), down});
}

void Input::BeginFrame() {
    InputState& input = *s_input;
    AdvancePointer(input.pointer, input.pointerChanges);
    input.pointer.scroll = std::exchange(input.scroll, 0);
    AdvanceKeys(input);
}

} // namespace pw
