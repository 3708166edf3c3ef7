/*
 * Turns VIP levels into badge picture names and widget states.
 */
#include "zelgame/vip/VipDefine.h"

#include <algorithm>

std::string VipDefine::VipIcons(int level) {
    return level < 0 || level > VipMaxLv ? std::string() : "img_vip" + std::to_string(level) + ".png";
}

// Levels 0 and 1 share state 0, and 15 gives 11.
int VipDefine::VipLvToState(int level) {
    return std::clamp(level, 1, VipMaxLv) - 1;
}
