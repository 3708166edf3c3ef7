// The medals of the seven places of a character's pets: worn by using their item, raised in level and in stars. What
// a medal gives at its level and star goes to the pet that stands in its place.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

struct ItemDataRow;

namespace dev {

class PetMedalPlaces : public Topic {
public:
    explicit PetMedalPlaces(Server& server);

    /// What the medals of the pet's place give it: the fighting pet's place, or its fit slot; nothing for a pet in
    /// neither.
    static std::vector<AttrEntry> gainsOf(Character& character, const PetRecord& pet);

private:
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    void onLevelUp(Session& session, const CS_MEDAL_UP_LV& request);
    void onStarUp(Session& session, const CS_MEDAL_UP_STAR_LV& request);
    /// Takes a cost from the bag; false, and nothing is taken, when there is less.
    bool pay(Session& session, int tid, std::int64_t count);
    static void workOutFights(MedalRecord& medal);
    /// Works the pets' figures out again, and tells what the medal has added to the player's and its pet's power.
    void tellGain(Session& session, const MedalRecord& medal);
};

}  // namespace dev
