// Reincarnation: the attempts that fill a pet's progress to its next count, paid with material or, on request, with
// gold; the pet dans used within each count's limit; and the reborn equipment that a count lets a pet wear.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetRebirth : public Topic {
public:
    explicit PetRebirth(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// What reincarnation and pet dans add to a pet grown to these base values.
    static std::vector<AttrEntry> gainsOf(const PetRecord& pet, std::int64_t attack, std::int64_t defense,
                                          std::int64_t hp);
    /// The aptitude that its reincarnations give a pet, which raises the share that it gives the player when fitted.
    static AttrEntry aptitudeOf(const PetRecord& pet);
    /// Puts a reborn piece on, and the piece of its kind that the pet wore back into the bag.
    void wear(Session& session, PetRecord& pet, std::int64_t itemId);
    /// Pet dans, reincarnation material and a set of reborn equipment.
    void giveSet(Session& session);

private:
    void onReincarnation(Session& session, const CS_REINCARNATION& request);
    void onUseDan(Session& session, const CS_USE_PET_DAN& request);
    void onPreview(Session& session, const CS_PRE_VIEW_USE_DAN& request);
    /// Takes the material of one attempt, buying what is missing through the shop when asked; a refusal code otherwise.
    int payAttempt(Session& session, std::int64_t tid, std::int64_t needed, bool autoBuy);
    static PetDanRecord danRecordOf(const PetRecord& pet);
    void sendStrength(Session& session, PetRecord& pet, std::vector<AttrUpdateEntry> changed = {});
};

}  // namespace dev
