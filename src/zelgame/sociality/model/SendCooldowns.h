// The pause that must pass between two sends on one channel, on the device clock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "zelgame/sociality/model/constData/SocialityDefine.h"

class SendCooldowns {
public:
    /// Takes the channel's stamp and allows, or tells the seconds left and refuses.
    bool checkSendMsgCD(ChannelType channel);
    /// Puts back the stamp from before the last accepted send.
    void undoSendMsgCD(ChannelType channel);
    void reset();

private:
    struct Stamps {
        std::int64_t last = 0;
        std::optional<std::int64_t> before;
    };
    std::map<ChannelType, Stamps> _stamps;
};
