#include "core/mvc/ModuleRow.h"
#include "protocol/SettingProtocol.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"

void defineSettingModule(ModuleRow& row) {
    row.controller<SettingController>().protocol<SettingProtocol>();
}
