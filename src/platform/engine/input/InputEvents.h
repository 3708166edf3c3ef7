// What fingers, the mouse and the keyboard report. Locations are in window space, y up.
#pragma once

#include <string_view>

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

namespace engine {

/// A finger, or the mouse while its left button is down.
struct Touch {
    static constexpr int MOUSE_ID = 0;

    int id = MOUSE_ID;
    Vec2 location{};
    Vec2 previousLocation{};
    Vec2 startLocation{};

    Vec2 delta() const { return location - previousLocation; }
};

struct Wheel {
    Vec2 location{};
    /// In notches; y is positive away from the user.
    Vec2 delta{};
};

/// For a node that takes touches without a class of its own. `began` answers whether it takes the touch.
struct TouchListener {
    Callback<bool(const Touch&)> began{};
    Callback<void(const Touch&)> moved{};
    Callback<void(const Touch&)> ended{};
    Callback<void(const Touch&)> cancelled{};
};

/// A key that prints has the value of its unshifted character: `Key{'w'}`, `Key{'1'}`.
enum class Key : int {
    Unknown = 0,
    Backspace = '\b',
    Tab = '\t',
    Enter = '\r',
    /// Also a phone's back key.
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

struct KeyEvent {
    Key key = Key::Unknown;
    bool pressed = true;
    /// Sent again because the key is held.
    bool repeat = false;
    bool shift = false;
    /// Or the command key.
    bool control = false;
    bool alt = false;
};

/// The receiver of typed text. While there is one, key presses go to it alone.
struct TextInputListener {
    Callback<void(std::string_view text)> text{};
    /// The input method's unfinished text, and its caret counted in characters; empty when it ends.
    Callback<void(std::string_view text, int caret)> composition{};
    Callback<void(const KeyEvent&)> key{};
    /// Text input was stopped, or another receiver took it.
    Callback<void()> ended{};
};

}  // namespace engine
