/*
 * Registers the dreamland boss with the framework: one controller, one protocol and eight modal
 * windows, all on the module's row. The main window is the one entry that asks for the HUD to be
 * hidden; the others leave that option at its default.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PetDreamlandProtocol.h"
#include "zelgame/petDreamland/PetDreamlandController.h"
#include "zelgame/petDreamland/model/PetDreamlandModel.h"
#include "zelgame/petDreamland/view/PetDreamlandFightViews.h"
#include "zelgame/petDreamland/view/PetDreamlandFormationView.h"
#include "zelgame/petDreamland/view/PetDreamlandListViews.h"
#include "zelgame/petDreamland/view/PetDreamlandView.h"

void definePetDreamlandModule(ModuleRow& row) {
    row.controller<PetDreamlandController>().protocol<PetDreamlandProtocol>();
    row.view<PetDreamlandView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<PetDreamlandFormationView>({.style = UIDefine::MODAL});
    row.view<PetDreamlandAwardView>({.style = UIDefine::MODAL});
    row.view<PetDreamlandRankView>({.style = UIDefine::MODAL});
    // The four windows of an attack's course and outcome set the tip order; the windows above
    // leave the order at its default.
    row.view<PetDreamlandBreakView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetDreamlandFightResultView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetDreamlandDamageListView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetDreamlandOverResultView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
