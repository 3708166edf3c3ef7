#include "core/mvc/ModuleRow.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"

void defineHolyShieldModule(ModuleRow& row) {
    row.controller<HolyShieldController>();
}
