// Refining the equipment that pets wear: feeding it pet equipment and equipment experience books from the bag, for
// copper, up to the piece's own level.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetRefining : public Topic {
public:
    explicit PetRefining(Server& server);

    /// What the refine levels of the pet's pieces add to an attribute, and to its fight.
    static std::int64_t refinedValue(const PetRecord& pet, int attribute);
    static std::int64_t refinedFight(const PetRecord& pet);

private:
    struct Feed {
        std::int64_t exp = 0;
        std::int64_t copper = 0;
    };

    void onRefine(Session& session, const CS_PET_EQUIP_REFINE& request);
    /// What the named items give, or nothing when one is not held, is named twice, is the worn piece or is of another
    /// kind.
    std::optional<Feed> feedOf(Session& session, const CS_PET_EQUIP_REFINE& request, const ItemRecord& worn) const;
    void takeFeed(Session& session, const CS_PET_EQUIP_REFINE& request);
};

}  // namespace dev
