#pragma once

#include <cstdint>

namespace pw {

/// A key of the keyboard; ESCAPE is also a phone's back button. A printable key has the value of its lower-case ASCII
/// character, so `Key{'p'}` names one that has no name here.
enum class Key : std::uint8_t {
    BACKSPACE = '\b',
    TAB = '\t',
    RETURN = '\r',
    ESCAPE = 27,
    SPACE = ' ',
    MINUS = '-',
    EQUALS = '=',
    LEFT = 128,
    RIGHT,
    UP,
    DOWN,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
};

} // namespace pw
