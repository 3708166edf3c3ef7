#include "core/mvc/ModuleRow.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"

void defineDestinyGiftBoxModule(ModuleRow& row) {
    row.controller<DestinyGiftBoxController>();
}
