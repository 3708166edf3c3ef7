#include "core/mvc/ModuleRow.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/model/AuctionModel.h"

void defineAuctionModule(ModuleRow& row) {
    row.controller<AuctionController>();
}
