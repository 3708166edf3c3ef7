// One god pet: the owned pet that a god template holds, bound by the server or only chosen on this device, and how far
// it has come.
#pragma once

#include <string>

#include "core/mvc/BaseModel.h"
#include "protocol/PetProtocol.h"

class GodPetVo : public BaseModel {
public:
    GodPetVo() = default;
    GodPetVo(const GodPetRecord& record, bool isBind) { updateData(record, isBind); }

    void updateData(const GodPetRecord& record, bool isBind);

    /// A `PetConst::GOD_PET_STATE`.
    int getStep() const { return _step; }
    int getStepLv() const { return _stepLv; }
    const std::string& getPetId() const { return _petId; }
    int getPetTid() const { return _petTid; }
    /// False for a pet that is only chosen here and not yet sent.
    bool isBind() const { return _isBind; }
    GodPetRecord record() const { return {.pet_id = _petId, .god_tid = _petTid, .step = _step, .step_lv = _stepLv}; }

private:
    std::string _petId = "0";
    int _petTid = 0;
    int _stepLv = 0;
    int _step = 0;
    bool _isBind = false;
};
