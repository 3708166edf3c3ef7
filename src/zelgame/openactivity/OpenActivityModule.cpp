#include "core/mvc/ModuleRow.h"
#include "protocol/OpenActivityProtocol.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"

void defineOpenActivityModule(ModuleRow& row) {
    row.controller<OpenActivityController>().protocol<OpenActivityProtocol>();
}
