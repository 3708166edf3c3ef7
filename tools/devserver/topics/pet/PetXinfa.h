// The xinfa that pets wear in their two sets and the depot of spare copies: putting on, taking off, raising,
// buying xinfa experience and decomposing copies into it.
#pragma once

#include "devserver/server/Server.h"
#include "protocol/PetProtocol.h"

struct ItemDataRow;

namespace dev {

class PetXinfa : public Topic {
public:
    explicit PetXinfa(Server& server);

private:
    void onPutOn(Session& session, const CS_PET_SKILL_PUT_ON& request);
    void onTakeOff(Session& session, const CS_PET_SKILL_GET_OFF& request);
    void onLevelUp(Session& session, const CS_PET_SKILL_LV_UP& request);
    /// The god slot's xinfa, which no depot holds: a god pet wears it from the god step that opens the slot.
    void raiseGodXinfa(Session& session, PetRecord& pet, const CS_PET_SKILL_LV_UP& request);
    void onBuyExp(Session& session, const CS_BUY_XINFA_EXP& request);
    void onDecompose(Session& session, const CS_PET_DECOMPOSE_SKILL& request);
    void onDecomposeList(Session& session, const CS_PET_DECOMPOSE_LIST& request);
    void onItemUsed(Session& session, const ItemDataRow& item, std::int64_t count);
    /// What decomposing the copies gives; nothing is taken unless every one is held.
    std::optional<std::int64_t> takeForDecomposing(Session& session, const std::vector<DepotSkillRecord>& copies);
    void giveSampleXinfa(Session& session);
};

}  // namespace dev
