// Guild mates online and free, to fill the lists of windows that invite a player's guild.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/LongNames.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/vo/GuildMemberVo.h"

namespace GuildMates {

/// Adds `count` online members of level 50 with no team to the player's guild, each of a long name of its own and
/// weaker than the one before, their ids counting up from `firstId`.
inline void addOnline(int count, int firstId, std::size_t firstName) {
    constexpr std::int64_t STRONGEST = 19'876'543, WEAKER_BY = 300'000;
    constexpr int HEADS = 4, FIRST_HEAD = 1001;
    for (int at = 0; at < count; ++at) {
        GuildMemberVo mate;
        mate.playerId = std::to_string(firstId + at);
        mate.playerName = LongNames::player(firstName + static_cast<std::size_t>(at));
        mate.playerLevel = 50;
        mate.playerFight = STRONGEST - at * WEAKER_BY;
        mate.playerAvatar = FIRST_HEAD + at % HEADS;
        mate.onlineState = 1;
        GuildController::getModel().guildMemberList.push_back(mate);
    }
}

}  // namespace GuildMates
