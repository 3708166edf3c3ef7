#include "core/mvc/ModuleRow.h"
#include "protocol/FirstPayProtocol.h"
#include "zelgame/firstpay/FirstPayController.h"
#include "zelgame/firstpay/model/FirstPayModel.h"
#include "zelgame/firstpay/view/ChargeGiftViews.h"

void defineFirstPayModule(ModuleRow& row) {
    row.controller<FirstPayController>().protocol<FirstPayProtocol>();
    row.view<ChargeGiftView>({.style = UIDefine::MODAL});
    row.view<DailyChargeView>({.style = UIDefine::MODAL});
    row.view<ChargeGiftAdboardView>({.style = UIDefine::MODAL});
}
