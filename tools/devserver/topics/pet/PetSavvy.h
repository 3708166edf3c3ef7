// The savvy of a character's six fit slots: a level and a step each, raised with materials while a pet is fitted there.
// What the slot's level gives goes to the pet fitted there.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"
#include "protocol/PetSavvyProtocol.h"

namespace dev {

class PetSavvy : public Topic {
public:
    explicit PetSavvy(Server& server);

    void onCreate(Character& character) override;
    void onEntry(Session& session) override;
    void onResume(Session& session) override { onEntry(session); }

    /// What the savvy level of its slot gives a fitted pet; nothing for a pet that is not fitted.
    static std::vector<AttrEntry> gainsOf(Character& character, const PetRecord& pet);

private:
    void onAsked(Session& session, const CS_PET_SAVVY& request);
    void onLevelUp(Session& session, const CS_PET_SAVVY_LVUP& request);
    void onStepUp(Session& session, const CS_PET_SAVVY_STEPUP& request);
    void giveMaterials(Session& session);

    /// Takes the material of the change that the request asks for; a result code of refusal otherwise.
    int levelUpRefusal(Session& session, const SavvyRecord& record) const;
    int stepUpRefusal(Session& session, const SavvyRecord& record) const;
    /// The record of a slot whose values follow from its level, its step and the quality of the pet fitted there.
    static void recount(Session& session, SavvyRecord& record);
    void tell(Session& session, const SavvyRecord& record);
};

}  // namespace dev
