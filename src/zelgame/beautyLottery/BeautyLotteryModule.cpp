/*
 * Registers the controller with its packet protocol, and the five windows that the controller
 * opens. The entrance and the two box windows fill the screen, hide the HUD and turn off the
 * fullscreen master currency UI.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/DrawProtocol.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/BeautyLotteryDrawAwardView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryEnterView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryLogView.h"
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"
#include "zelgame/beautyLottery/view/SuperLotteryView.h"

void defineBeautyLotteryModule(ModuleRow& row) {
    row.controller<BeautyLotteryController>().protocol<DrawProtocol>();
    row.view<BeautyLotteryEnterView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<BeautyLotteryView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<SuperLotteryView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    // The result and log windows are modal and leave the HUD and currency options at their
    // defaults.
    row.view<BeautyLotteryDrawAwardView>({.style = UIDefine::MODAL});
    row.view<BeautyLotteryLogView>({.style = UIDefine::MODAL});
}
