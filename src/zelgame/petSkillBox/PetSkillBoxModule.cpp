#include "core/mvc/ModuleRow.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"

void definePetSkillBoxModule(ModuleRow& row) {
    row.controller<PetSkillBoxController>();
}
