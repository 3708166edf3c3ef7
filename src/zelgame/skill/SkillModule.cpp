/*
 * Registers the skill controller and its protocol on the module's row.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/SkillProtocol.h"
#include "zelgame/skill/SkillController.h"
#include "zelgame/skill/model/SkillModel.h"

void defineSkillModule(ModuleRow& row) {
    row.controller<SkillController>().protocol<SkillProtocol>();
}
