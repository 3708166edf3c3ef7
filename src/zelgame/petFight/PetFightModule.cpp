/*
 * Registers the battle's controller and its two views: the battle screen is fullscreen, hides the
 * HUD and leaves other windows open, while the result banner takes the tip order.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/model/PetFightModel.h"
#include "zelgame/petFight/view/PetFightReportEndView.h"
#include "zelgame/petFight/view/PetFightView.h"

void definePetFightModule(ModuleRow& row) {
    row.controller<PetFightController>();
    row.view<PetFightView>({.style = UIDefine::FULLSCREEN,
                            .disableFullScreenMasterCurrencyUI = true,
                            .hideHud = true,
                            .noCloseOther = true});
    row.view<PetFightReportEndView>({.style = UIDefine::NONE, .order = UIDefine::UI_ORDER_TIP});
}
