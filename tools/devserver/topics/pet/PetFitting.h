// Fitting pets to the player's six fit slots: which slots are open, what the fitted pets give the player.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

struct Strength;

class PetFitting : public Topic {
public:
    explicit PetFitting(Server& server);

    /// A new player takes part of its fighting pet's attributes.
    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    /// A client that has reconnected has built its pet store anew, and the count of skills with it.
    void onResume(Session& session) override { onEntry(session); }

    /// Slots 1 to 5 open by the player's level; the sixth also by the skills of the fighting and fitted pets.
    static bool isSlotOpen(Character& character, int slot);
    /// The talent skills of the fighting and the fitted pets.
    static int fightAndFitSkillCount(Character& character);
    /// Tells the client the count, after a change of which pets fight or are fitted.
    static void tellSkillCount(Session& session);
    /// Takes a fitted pet out of its slot; nothing for any other.
    void unfit(Session& session, PetRecord& pet);

private:
    void onFit(Session& session, const CS_PET_COMBI& request);
    void onUnfit(Session& session, const CS_PET_COMBI_BREAK& request);
    /// Empty when it may go there.
    std::optional<int> refusal(Session& session, const PetRecord& pet, int slot) const;
    void fit(Session& session, PetRecord& pet, int slot);
    void tellSlot(Session& session, const PetRecord& pet, int slot, int operate);
    static void addShares(Character& character, Strength& strength);
};

}  // namespace dev
