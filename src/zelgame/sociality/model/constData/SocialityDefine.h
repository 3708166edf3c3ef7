// The constants of the chat.
#pragma once

#include "platform/base/NotYetBuilt.h"

/// `RANKS` is the team, and `All` the mixed channel.
enum class ChannelType { WORLD = 1, GUILD, SCENE, RANKS, SYSTEM, All, PRIVATE };

namespace SocialityDefine {

/// A bit of a system line's display mask.
constexpr int SHOW_IN_SYSTEM_CHANNEL = 16;

inline bool checkRedPot() {
    return notYetBuilt(false);
}

}  // namespace SocialityDefine
