/*
 * Keeps a pet's template id, body, facing and ability to fly, and emits one shared signal once a
 * setter has stored a value that differs.
 */
#include "zelgame/petFight/model/vo/PFPetVo.h"

#include "core/managers/ConfigManager.h"
#include "schema/pet_cfg.h"

namespace {

const PetCfgRow& templateOf(int petTid) {
    return *confById(table::pet_cfg, petTid);
}

}  // namespace

PFPetVo::PFPetVo(int petTid, int dress) : _petTid(petTid), _dress(dress), _canFly(templateOf(petTid).is_can_fly != 0) {}

void PFPetVo::setDir(Directions dir) {
    if (dir == _dir) return;
    _dir = dir;
    changed.emit();
}

void PFPetVo::setDress(int dress) {
    if (dress == _dress) return;
    _dress = dress;
    changed.emit();
}

// The flying flag follows the template, so both are updated before listeners hear of it.
void PFPetVo::setConfigId(int petTid) {
    if (petTid == _petTid) return;
    _canFly = templateOf(petTid).is_can_fly != 0;
    _petTid = petTid;
    changed.emit();
}
