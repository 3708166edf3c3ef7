/*
 * Registers the controller of the xinfa boxes and its six windows with the module row, each window
 * with its own options.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"
#include "zelgame/petSkillBox/view/PetSkillBoxSettingTipsView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxSuccessView.h"
#include "zelgame/petSkillBox/view/PetSkillBoxView.h"
#include "zelgame/petSkillBox/view/PetSkillGainView.h"
#include "zelgame/petSkillBox/view/PetSkillStoneShopView.h"

void definePetSkillBoxModule(ModuleRow& row) {
    row.controller<PetSkillBoxController>();
    row.view<PetSkillBoxView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<PetSkillStoneShopView>({.style = UIDefine::MODAL});
    // Both gain windows take the tip order, while the other modal windows here name no order.
    row.view<PetSkillGainView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetSkillPartGainView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    // The window's active() reads the stored super-open result, so the answer must be in the model
    // before it is shown.
    row.view<PetSkillBoxSuccessView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    row.view<PetSkillBoxSettingTipsView>({.style = UIDefine::MODAL});
}
