/*
 * Registers the awakening dungeon's controller, protocol and four views in the given module row.
 * The elite list and both result views are modal, and the result views also take the tip order.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PetAwakenDupProtocol.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupEliteView.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupResultViews.h"
#include "zelgame/petAwakenDup/view/PetAwakenDupView.h"

void definePetAwakenDupModule(ModuleRow& row) {
    row.controller<PetAwakenDupController>().protocol<PetAwakenDupProtocol>();
    row.view<PetAwakenDupView>();
    row.view<PetAwakenDupEliteView>({.style = UIDefine::MODAL});
    row.view<PetAwakenDupSuccessView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetAwakenDupFailedView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
