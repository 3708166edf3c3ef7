// What monsters drop, and its way from the ground into the bag.
#pragma once

#include "devserver/server/Server.h"
#include "devserver/topics/world/Actor.h"

namespace dev {

class Loot : public Topic {
public:
    explicit Loot(Server& server);

private:
    void onKilled(Session& session, Actor& monster);
    /// A piece that the player can wear; 0 when there is none.
    int pickEquipment(int level);
};

}  // namespace dev
