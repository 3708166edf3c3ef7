/*
 * Registers the merge celebration's controller with its protocol, its main window as a modal view,
 * and its day preview in the PROP style at the tip order.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/CombSerCelebrateProtocol.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebratePreView.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebrateView.h"

void defineCombSerCelebrateModule(ModuleRow& row) {
    row.controller<CombSerCelebrateController>().protocol<CombSerCelebrateProtocol>();
    row.view<CombSerCelebrateView>({.style = UIDefine::MODAL});
    row.view<CombSerCelebratePreView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
}
