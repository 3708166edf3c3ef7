// The player menu of the arenas' lists: nothing for the main player himself.
#pragma once

#include <string>

struct ArenaPlayer {
    std::string playerId;
    std::string playerName;
    int level = 0;
    std::string guildName;
    int avatar = 0;
};

namespace ArenaPlayerMenu {

void show(const ArenaPlayer& player);
bool isMainPlayer(const std::string& playerId);

}  // namespace ArenaPlayerMenu
