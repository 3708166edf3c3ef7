/*
 * Overwrites the whole state at once, so shared holders see it.
 */
#include "zelgame/godPet/model/vo/GodPetVo.h"

void GodPetVo::updateData(const GodPetRecord& record, bool isBind) {
    _petId = record.pet_id;
    _petTid = record.god_tid;
    _stepLv = record.step_lv;
    _step = record.step;
    _isBind = isBind;
}
