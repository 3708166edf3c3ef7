// One line of the chat.
#pragma once

#include <string>

#include "zelgame/sociality/model/constData/SocialityDefine.h"

struct ChatVo {
    ChannelType channel = ChannelType::SYSTEM;
    /// Of a copy in the mixed channel: where it was sent.
    ChannelType oldChannel = ChannelType::SYSTEM;
    /// Rich text, in which what a player wrote is already escaped.
    std::string content{};
    /// Among notices, a higher one is shown earlier.
    int priority = 0;
};
