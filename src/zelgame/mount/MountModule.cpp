#include "core/mvc/ModuleRow.h"
#include "protocol/MountProtocol.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/MountModel.h"
#include "zelgame/mount/view/MountContent.h"

void defineMountModule(ModuleRow& row) {
    row.controller<MountController>().protocol<MountProtocol>();
    row.view<MountContent>();
}
