// The holder of the account's star pulse.
#pragma once

#include "zelgame/pet/model/vo/PetStarVo.h"

// Passes star entries, fight previews and total attributes on to the one star record it owns.
// Clearing assigns a fresh value to that same record, so references handed out before show the
// cleared state.
class PetStarPulse {
public:
    PetStarVo& getPetStarVo() { return _petStarVo; }
    void updatePetStarInfo(const std::vector<StarPulseEntry>& list) { _petStarVo.updateStarInfo(list); }
    void updateFightPreview(int starId, std::int64_t curFight, std::int64_t nextFight) {
        _petStarVo.updateFightInfo(starId, curFight, nextFight);
    }
    void updateStarTotalAttr(std::int64_t power, const std::vector<AttrEntry>& attrList) {
        _petStarVo.updateStarTotalAttr(power, attrList);
    }

protected:
    void clearStarPulse() { _petStarVo = {}; }

private:
    PetStarVo _petStarVo;
};
