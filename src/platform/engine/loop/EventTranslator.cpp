/*
 * Sorts the system's events: changes of the program's state go to the director, keys and text to
 * its input, and pointers through `dispatchMouse` or `dispatchFinger`. Both pointer paths turn y
 * over, since the system counts it from the top, and end in the same touch calls. The mouse has
 * touch id 0 and fingers count up from 1, so the two can't be confused.
 */
#include "platform/engine/loop/EventTranslator.h"

#include <SDL.h>

#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"

namespace engine {
namespace {

Key toKey(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> NAMED_KEYS[] = {
        {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},  {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},     {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},       {SDLK_RALT, Key::Alt},          {SDLK_KP_ENTER, Key::Enter},
        {SDLK_AC_BACK, Key::Escape}, {SDLK_KP_PLUS, Key{'+'}},       {SDLK_KP_MINUS, Key{'-'}},
    };
    // Codes up to 127 are the characters themselves and match the values of `Key`: 'w' is 119 in
    // both. Function keys lie in one run on both sides, so SDLK_F3 gives F1 + 2. The table covers
    // the rest, and folds left and right modifiers into one key.
    if (code > 0 && code <= SDLK_DELETE) return Key{code};
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key{static_cast<int>(Key::F1) + code - SDLK_F1};
    for (const auto& [named, key] : NAMED_KEYS) {
        if (named == code) return key;
    }
    return Key::Unknown;
}

KeyEvent toKeyEvent(const SDL_KeyboardEvent& event) {
    // Reads the modifiers stored with the event, not those held now, so an event that waited in
    // the queue keeps its own. A mask such as KMOD_SHIFT matches the left or the right key.
    const auto isHeld = [&](int modifiers) { return (event.keysym.mod & modifiers) != 0; };
    return {.key = toKey(event.keysym.sym),
            .pressed = event.state == SDL_PRESSED,
            .repeat = event.repeat != 0,
            .shift = isHeld(KMOD_SHIFT),
            .control = isHeld(KMOD_CTRL | KMOD_GUI),
            .alt = isHeld(KMOD_ALT)};
}

void dispatchWindowEvent(const SDL_WindowEvent& event, Director& director) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return director.setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return director.setInBackground(false);
        // The window may still be in view, so this does not count as background and drawing goes
        // on. Releases that happen elsewhere are not reported here, hence the reset.
        case SDL_WINDOWEVENT_FOCUS_LOST: director.input().cancelAllTouches(); return director.input().releaseAllKeys();
        default: return;
    }
}

}  // namespace

void EventTranslator::dispatch(const SDL_Event& event, Director& director) {
    Input& input = director.input();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return director.requestQuit();
        case SDL_APP_DIDENTERBACKGROUND: return director.setInBackground(true);
        case SDL_APP_WILLENTERFOREGROUND: return director.setInBackground(false);
        case SDL_WINDOWEVENT: return dispatchWindowEvent(event.window, director);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return input.keyChanged(toKeyEvent(event.key));
        case SDL_TEXTINPUT: return input.textTyped(event.text.text);
        case SDL_TEXTEDITING: return input.textComposed(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT:
            input.textComposed(event.editExt.text, event.editExt.start);
            // Unlike the text of the other events, this one is allocated by SDL and belongs to the
            // receiver, so it is freed once the input has had it.
            return SDL_free(event.editExt.text);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return dispatchMouse(event, director);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return dispatchFinger(event, director);
        default: return;
    }
}

void EventTranslator::dispatchMouse(const SDL_Event& event, Director& director) {
    Input& input = director.input();
    const auto moveTo = [&](int x, int y) { _mouse = {x, director.getWinSize().height - static_cast<float>(y)}; };
    if (event.type == SDL_MOUSEWHEEL) {
        // The wheel is placed where the last motion or left click left the mouse.
        input.wheelTurned({_mouse, {event.wheel.preciseX, event.wheel.preciseY}});
    } else if (event.type == SDL_MOUSEMOTION) {
        moveTo(event.motion.x, event.motion.y);
        input.mouseMoved(_mouse);
        // Sent with the button up as well, when no touch 0 has begun.
        input.touchMoved(Touch::MOUSE_ID, _mouse);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        moveTo(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input.touchBegan(Touch::MOUSE_ID, _mouse)
                                          : input.touchEnded(Touch::MOUSE_ID, _mouse);
    }
}

void EventTranslator::dispatchFinger(const SDL_Event& event, Director& director) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad moves the mouse; its fingers do not point at the window.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const Size size = director.getWinSize();
    // Finger positions run from 0 to 1: in a window of 1280 by 720, (0.25, 0.25) becomes (320,
    // 540).
    const Vec2 location{finger.x * size.width, (1 - finger.y) * size.height};
    // Adds the finger if it is unknown, and otherwise keeps the id it has. Ids are not reused
    // after a finger lifts.
    const auto [entry, isNew] = _fingers.try_emplace({finger.touchId, finger.fingerId}, _lastTouchId + 1);
    const int id = entry->second;
    if (isNew) _lastTouchId = id;

    Input& input = director.input();
    if (event.type == SDL_FINGERDOWN) return input.touchBegan(id, location);
    if (event.type == SDL_FINGERMOTION) return input.touchMoved(id, location);
    // The system may give this finger's id to a later touch, which must then count as new. `id` is
    // a copy because the entry is gone after this.
    _fingers.erase(entry);
    input.touchEnded(id, location);
}

}  // namespace engine
