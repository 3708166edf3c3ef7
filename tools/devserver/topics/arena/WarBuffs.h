// The war buffs of the arenas, which the player's war buff list shows.
#pragma once

#include "devserver/server/Server.h"

namespace dev {

class WarBuffs : public Topic {
public:
    explicit WarBuffs(Server& server);

private:
    void addGmCommands();
};

}  // namespace dev
