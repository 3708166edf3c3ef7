// What the older windows and nodes tell their listeners. Nothing in play listens to the bus events among them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

class PropsVo;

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

namespace Event {

/// One item that a flight to the bag offers for quick use: a piece of equipment, or a template with its count.
struct FastUseEntry {
    int itemTId = 0;
    std::int64_t cnt = 0;
    int step = 0;
    int strength = 0;
    Shared<PropsVo> equip;
};

/// Of an older item cell whose icon has flown to the bag. Nothing listens to it.
struct ItemFastUse {
    std::vector<FastUseEntry> fastUseItems;
};

}  // namespace Event
