/*
 * Registers the speed ranks' controller, protocol and seven windows. All are modal, and those
 * other than the main window take the tip order. The controller opens six of them by class name as
 * a string, so a renamed class has to be changed there too.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/OpenServerRankProtocol.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"
#include "zelgame/openServerRank/view/OpenServerRankAwardTipsView.h"
#include "zelgame/openServerRank/view/OpenServerRankView.h"
#include "zelgame/openServerRank/view/SpeedRankDetailsViews.h"

void defineOpenServerRankModule(ModuleRow& row) {
    row.controller<OpenServerRankController>().protocol<OpenServerRankProtocol>();
    row.view<OpenServerRankView>({.style = UIDefine::MODAL});
    row.view<OpenServerRankAwardTipsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<RankDetailsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<GirlRankDetailsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<GuildRankDetailsView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<FightPowerRiseRankView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<NewFightPowerRiseRankView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
