// What the chat reports.
#pragma once

#include "zelgame/sociality/model/vo/ChatVo.h"

namespace Event {

/// A public line was stored: once for its channel, then once as its copy in the mixed channel.
struct NewChannelMessage {
    ChatVo data{};
};
/// A private line joined its conversation.
struct NewPrivateMessage {
    ChatVo data{};
};
struct ReadChannelAllMessage {
    ChannelType channel{};
};
/// A line for the HUD's marquee.
struct RunningNotice {
    ChatVo data{};
    /// 6 the common strip, 7 the brief one, 8 the strong one.
    int location = 0;
};

}  // namespace Event
