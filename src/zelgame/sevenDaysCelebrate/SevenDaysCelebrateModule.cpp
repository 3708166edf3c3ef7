/*
 * Registers the celebration's controller with its protocol, and the window classes that the
 * controller opens by type.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/SevenDaysCelebrateProtocol.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaycelebrationPreview.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateAwardView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateView.h"

void defineSevenDaysCelebrateModule(ModuleRow& row) {
    row.controller<SevenDaysCelebrateController>().protocol<SevenDaysCelebrateProtocol>();
    row.view<SevenDaysCelebrateView>({.style = UIDefine::MODAL});
    // The preview, link-way and award windows take the tip order, while the main window sets none.
    row.view<SevenDaycelebrationPreview>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
    // Of these windows only this one sets touchClose.
    row.view<SevenDaysCelebrateLinkWayView>(
        {.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<SevenDaysCelebrateAwardView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
