// Turns the system's events into calls on a director and its input.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/engine/math/Geometry.h"

union SDL_Event;

namespace engine {

class Director;

class EventTranslator {
public:
    void dispatch(const SDL_Event& event, Director& director);

private:
    void dispatchMouse(const SDL_Event& event, Director& director);
    void dispatchFinger(const SDL_Event& event, Director& director);

    /// From the device's and the finger's id to the touch's.
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
    int _lastTouchId = 0;
    Vec2 _mouse;
};

}  // namespace engine
