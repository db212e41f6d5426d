/*
 * Collects raw input in queues between frames and plays it out in BeginFrame into a snapshot that
 * the getters read. The pointer, each finger and the keys have queues of their own, and playback
 * stops early where two changes would hide each other. Whatever is left waits for the next frame,
 * so the getters give the same answer all through a frame.
 */
#include "engine/input/Input.h"

#include "base/Statics.h"

#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>

namespace pw {
namespace {

struct PointerChange {
    Vec2 position;
    // Empty for a plain move, which leaves the pressed state alone.
    std::optional<bool> down;
};

struct KeyChange {
    std::size_t key;
    bool down;
};

struct Finger {
    Pointer state;
    std::deque<PointerChange> changes;
    /// The order in which it went down.
    std::uint64_t pressed = 0;
    // Decided at the press and kept until the next one, so a hidden finger stays hidden even when
    // the others lift or multi-touch is turned back on.
    bool isHidden = false;
};

struct InputState {
    Pointer pointer;
    std::map<int, Finger> fingers;
    std::vector<Touch> touches;
    std::uint64_t presses = 0;
    bool isMultiTouchEnabled = true;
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
    // For a queued press, move and release, the first frame takes the press alone, and the next
    // takes the move and the release together. The entry that changes the state is removed before
    // the loop stops.
    for (; !changes.empty() && pointer.isDown == wasDown; changes.pop_front()) {
        pointer.position = changes.front().position;
        pointer.isDown = changes.front().down.value_or(wasDown);
    }
    pointer.wentDown = pointer.isDown && !wasDown;
    pointer.wentUp = wasDown && !pointer.isDown;
    // A finger may land far from where the pointer last was, and that jump is not a movement.
    pointer.delta = pointer.wentDown ? Vec2(0) : pointer.position - before;
}

TouchPhase PhaseOf(const Pointer& state) {
    if (state.wentDown) {
        return TouchPhase::BEGAN;
    }
    // Tested before the movement, so a finger that moves and lifts in one frame reports ENDED.
    if (state.wentUp) {
        return TouchPhase::ENDED;
    }
    return state.delta == Vec2(0) ? TouchPhase::STATIONARY : TouchPhase::MOVED;
}

void AdvanceFingers(InputState& input) {
    // Runs before the queues advance, so a finger that lifted in the last frame has had its one
    // frame as an ENDED touch. One with changes still queued is kept, as it may be about to go
    // down again.
    std::erase_if(input.fingers, [](const auto& entry) {
        const Finger& finger = entry.second;
        return !finger.state.isDown && finger.changes.empty();
    });
    std::vector<std::pair<std::uint64_t, Touch>> touches;
    // Taken from the state before this frame's changes, so a finger that lifts in this frame still
    // counts as down for one that lands in it.
    bool isAnyShown = std::ranges::any_of(
        input.fingers, [](const auto& entry) { return entry.second.state.isDown && !entry.second.isHidden; });
    for (auto& [id, finger] : input.fingers) {
        AdvancePointer(finger.state, finger.changes);
        if (finger.state.wentDown) {
            finger.pressed = ++input.presses;
            finger.isHidden = isAnyShown && !input.isMultiTouchEnabled;
            // With multi-touch off, two fingers landing in the same frame are settled here: the
            // one with the lower id is shown, and the other then finds this true and is hidden.
            isAnyShown = isAnyShown || !finger.isHidden;
        }
        if ((finger.state.isDown || finger.state.wentUp) && !finger.isHidden) {
            touches.push_back({finger.pressed, {id, finger.state.position, finger.state.delta, PhaseOf(finger.state)}});
        }
    }
    // The map runs by finger id, so the touches are put back in order of their press numbers.
    std::ranges::sort(touches, {}, &std::pair<std::uint64_t, Touch>::first);
    input.touches.clear();
    std::ranges::transform(touches, std::back_inserter(input.touches), &std::pair<std::uint64_t, Touch>::second);
}

void AdvanceKeys(InputState& input) {
    input.keysChanged.reset();
    auto& changes = input.keyChanges;
    // Stops at a second change of the same key, so a quick tap shows as down in one frame and up
    // in the next. Changes of other keys behind it wait too, which keeps the order of typing.
    for (; !changes.empty() && !input.keysChanged[changes.front().key]; changes.pop_front()) {
        const auto [key, down] = changes.front();
        // A repeated report of a key already down is no change, so KeyWentDown does not fire again
        // while it is held.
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

int Input::TouchCount() {
    return static_cast<int>(s_input->touches.size());
}

const Touch& Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range(fmt::format("there is no touch {}", index));
    }
    return s_input->touches[index];
}

bool Input::IsMultiTouchEnabled() {
    return s_input->isMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    s_input->isMultiTouchEnabled = enabled;
}

void Input::FeedTouchDown(int finger, Vec2 position) {
    s_input->fingers[finger].changes.push_back({position, true});
}

void Input::FeedTouchMove(int finger, Vec2 position) {
    // A move for a finger that is not down makes an entry too, but shows no touch, and the entry
    // is dropped at a later BeginFrame.
    s_input->fingers[finger].changes.push_back({position, std::nullopt});
}

void Input::FeedTouchUp(int finger, Vec2 position) {
    s_input->fingers[finger].changes.push_back({position, false});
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
    // Adds up between frames; BeginFrame takes the sum and sets it back to zero, so each notch
    // shows in one frame only.
    s_input->scroll += notches;
}

void Input::FeedKey(Key key, bool down) {
    s_input->keyChanges.push_back({static_cast<std::size_t>(key), down});
}

void Input::BeginFrame() {
    InputState& input = *s_input;
    AdvancePointer(input.pointer, input.pointerChanges);
    input.pointer.scroll = std::exchange(input.scroll, 0);
    AdvanceFingers(input);
    AdvanceKeys(input);
}

} // namespace pw
