#include "core/mvc/ModuleRow.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

void defineSocialityModule(ModuleRow& row) {
    row.controller<SocialityController>();
}
