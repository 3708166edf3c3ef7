// What the pet window's attribute tab asks of a pet: experience books, equipment, talent levels and a new name.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

namespace dev {

class PetTraining : public Topic {
public:
    explicit PetTraining(Server& server);

    /// What every pet of a new stock needs to be tried: books, equipment of each slot and skill experience.
    void giveKit(Session& session);
    /// Adds experience and levels the pet up with it, as far as its master's level allows; false, and nothing
    /// changes, for a pet that stands at its master's level already.
    bool gainExp(Session& session, PetRecord& pet, std::int64_t gain);

private:
    void onUseBooks(Session& session, const CS_PET_USE_BY_TID& request);
    void onPutOn(Session& session, const CS_PUT_ON_EQUIP& request);
    void onTakeOff(Session& session, const CS_GET_OFF_EQUIP& request);
    void onSkillLevelUp(Session& session, const CS_PET_SKILL_LV_UP& request);
    void onRename(Session& session, const CS_PET_CH_NAME& request);
    void onGiveUpPreview(Session& session, const CS_PRE_VIEW_DROP_PET& request);
    void onGiveUp(Session& session, const CS_PET_DROP& request);

    void raiseTalent(Session& session, PetRecord& pet, const CS_PET_SKILL_LV_UP& request);
    /// The pet's combat attributes again, from its level and what it wears; reason 8 shows the differences.
    void sendStrength(Session& session, PetRecord& pet, std::vector<AttrUpdateEntry> changed = {});
    /// Takes what is missing of an amount of skill experience in gold, bound gold first.
    bool buyMissingSkillExp(Session& session, std::int64_t cost);
};

}  // namespace dev
