/*
 * Registers the hall's controller with its protocol, and the hall's views. The three tab pages are
 * registered with default options, while the hall and the notice are modal windows.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PlayHallProtocol.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/playhall/view/BattleFieldTabView.h"
#include "zelgame/playhall/view/DailyTabView.h"
#include "zelgame/playhall/view/PlayHallView.h"
#include "zelgame/playhall/view/TimeTableView.h"

void definePlayHallModule(ModuleRow& row) {
    row.controller<PlayHallController>().protocol<PlayHallProtocol>();
    row.view<PlayHallView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<DailyTabView>();
    row.view<TimeTableView>();
    row.view<BattleFieldTabView>();
    // Only the notice is given an order of its own, UI_ORDER_TIP.
    row.view<ActivityNoticeView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
