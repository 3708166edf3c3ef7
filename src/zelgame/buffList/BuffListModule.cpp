#include "core/mvc/ModuleRow.h"
#include "zelgame/buffList/BuffListController.h"
#include "zelgame/buffList/model/BuffListModel.h"

void defineBuffListModule(ModuleRow& row) {
    row.controller<BuffListController>();
}
