#include "core/mvc/ModuleRow.h"
#include "protocol/DrawProtocol.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"

void defineBeautyLotteryModule(ModuleRow& row) {
    row.controller<BeautyLotteryController>().protocol<DrawProtocol>();
}
