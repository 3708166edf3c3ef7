// The formations in which a character's pets enter each kind of turn-based battle, five kinds and five formations.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetFormations : public Topic {
public:
    explicit PetFormations(Server& server);

    void onEntry(Session& session) override;
    /// The formation of that kind that the character fights with.
    static const FormationRecord& fightingFormation(Character& character, int type);
    /// Takes the pet out of every formation, and sends each kind that held it anew.
    void removePet(Session& session, const std::string& petId);
    /// Every kind's formation in use takes the strongest pets, the strongest on the core, as when it was made.
    void lineUpStrongest(Session& session);

private:
    void onInfo(Session& session, const CS_FORMATION_INFO& request);
    void onUpdate(Session& session, const CS_FORMATION_UPDATE& request);
    /// A pet that has come takes a free place on the grid of every kind.
    void onPetGained(Session& session, int tid);

    /// Made on first use with the pets placed, strongest on the core.
    static SC_FORMATION_INFO& formationsOf(Character& character, int type);
    /// A text id when the formation may not be used.
    std::optional<int> refusal(Character& character, const FormationRecord& formation) const;
};

}  // namespace dev
