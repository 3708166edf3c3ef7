// The god pets of each character: which pet each god template holds and how far it has come. A level or an advance
// takes its items, raises the pet's attributes and fight, and is told to the client.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class GodPets : public Topic {
public:
    explicit GodPets(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;

    /// A pet of quality 5 and one of quality 6 that meet every condition, and the materials for every step.
    void giveKit(Session& session);
    /// What the pet's god levels and states have given it: every step level's attributes and the god attribute.
    static std::vector<AttrEntry> gainsOf(Character& character, const PetRecord& pet);

private:
    void onSelect(Session& session, const CS_GOD_PET_SELECT& request);
    void onStep(Session& session, const CS_GOD_PET_STEP& request);
    void onUpgrade(Session& session, const CS_GOD_PET_UPGRADE& request);
    void onPreview(Session& session, const CS_PREVIEW_GOD_PET& request);

    /// Takes the costs when all are held; false, and nothing is taken, when some are not.
    bool takeCosts(Session& session, const std::vector<IntList>& costs);
    /// Adds the gains to the pet's attributes and fight and tells the client, then the player's fight and the record.
    void applyGains(Session& session, PetRecord& pet, const GodPetRecord& record, const std::vector<AttrEntry>& gains);
};

}  // namespace dev
