// The player menu on a team member, or on the leader of a team in the hall.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"

class TeamModel;

class TeamMenu : public Topic<TeamMenu, TeamModel> {
public:
    struct Player {
        std::string id;
        std::string name;
        int level = 0;
        int avatar = 0;
        std::string guildName;
    };

    void showTeamerOperate(const Player& player);
};
