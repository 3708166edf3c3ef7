// The medals of the seven places of a character's pets: worn by using their item, raised in level and in stars.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

struct ItemDataRow;

namespace dev {

class PetMedalPlaces : public Topic {
public:
    explicit PetMedalPlaces(Server& server);

private:
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    void onLevelUp(Session& session, const CS_MEDAL_UP_LV& request);
    void onStarUp(Session& session, const CS_MEDAL_UP_STAR_LV& request);
    /// Takes a cost from the bag; false, and nothing is taken, when there is less.
    bool pay(Session& session, int tid, std::int64_t count);
    static void workOutFights(MedalRecord& medal);
};

}  // namespace dev
