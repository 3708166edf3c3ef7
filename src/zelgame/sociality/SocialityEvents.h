// What the chat reports.
#pragma once

#include "zelgame/sociality/model/ChatVo.h"

namespace Event {

struct NewChannelMessage {
    ChatVo data{};
};
struct ReadChannelAllMessage {};
struct RunningNotice {
    ChatVo data{};
    /// 6 the common strip, 7 the weak one, 8 the strong one.
    int location = 0;
};

}  // namespace Event
