#include "core/mvc/ModuleRow.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/model/LoginModel.h"

void defineLoginModule(ModuleRow& row) {
    row.controller<LoginController>();
}
