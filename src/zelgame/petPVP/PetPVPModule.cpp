/*
 * Registers the pet arena: its controller, its protocol and the style and order of its windows.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PetPVPProtocol.h"
#include "zelgame/petPVP/PetPVPController.h"
#include "zelgame/petPVP/model/PetPVPModel.h"
#include "zelgame/petPVP/view/PetPVPMainView.h"
#include "zelgame/petPVP/view/PetPVPRankView.h"
#include "zelgame/petPVP/view/PetPVPRecordView.h"
#include "zelgame/petPVP/view/PetPVPResultViews.h"
#include "zelgame/petPVP/view/PetPVPTipsView.h"

void definePetPVPModule(ModuleRow& row) {
    row.controller<PetPVPController>().protocol<PetPVPProtocol>();
    row.view<PetPVPMainView>({.style = UIDefine::MODAL});
    row.view<PetPVPRankView>({.style = UIDefine::MODAL});
    row.view<PetPVPRecordView>({.style = UIDefine::MODAL});
    // The tips and both results share the tip order, while the main, ranking and record windows
    // keep the default one. Only the tips set touchClose.
    row.view<PetPVPTipsView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<PetPVPSuccessView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PetPVPDefeatView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
