// What the older windows and nodes tell their listeners. Nothing in play listens to the bus events among them.
#pragma once

#include <string>
#include <vector>

namespace Event {

/// Of an older sprite, when the picture that it asked for last has landed and shows.
struct TextureLoadEnd {
    std::string textureUrl;
};

/// Of an older skeletal animation's listener: the time shown, in whole hundredths, and the frame counted before.
struct PlayFrame {
    std::string etype = "PlayFrame";
    double time = 0;
    int frame = 0;
};
struct PlayEnd {
    std::string etype = "PlayEnd";
    double time = 0;
    int frame = 0;
};

}  // namespace Event
