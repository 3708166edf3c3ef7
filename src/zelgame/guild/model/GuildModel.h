// The state of the player's guild.
#pragma once

#include <string>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class GuildModel : public BaseModel {
public:
    /// The name of a rank from 1, the master, to 5; empty for any other.
    static std::string getGuildJobStr(int job);
    bool getHasGuild() const { return notYetBuilt(false); }
    int getMyGuildJobId() const { return notYetBuilt(0); }
    std::string getMyGuildName() const { return notYetBuilt(std::string()); }
    int getBossTid() const { return notYetBuilt(0); }
    int getMyGuildLevel() const { return notYetBuilt(0); }
    int getGuildWareHouseCapacity() const { return notYetBuilt(0); }
};
