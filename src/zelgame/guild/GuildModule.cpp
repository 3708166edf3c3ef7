/*
 * Fills the module's row with the guild's controller and protocol, and then with its windows and
 * their display options. The code that opens a window names only its type, as openGuildDonateView
 * does, so the style, order and closing behaviour are settled here. Windows fall into three
 * groups: pages of the guild frame, modal windows, and panels that lie at the HUD's order.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/GuildProtocol.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/ChangeGuildDutyView.h"
#include "zelgame/guild/view/GuildJoinView.h"
#include "zelgame/guild/view/GuildKickMasterView.h"
#include "zelgame/guild/view/GuildListView.h"
#include "zelgame/guild/view/GuildMemberView.h"
#include "zelgame/guild/view/GuildNotJoinView.h"
#include "zelgame/guild/view/GuildView.h"
#include "zelgame/guild/view/GuildWelfareView.h"
#include "zelgame/guild/view/boss/GuildBossPopups.h"
#include "zelgame/guild/view/boss/GuildBossView.h"
#include "zelgame/guild/view/dig/GuildDigChestPopups.h"
#include "zelgame/guild/view/dig/GuildDigChestView.h"
#include "zelgame/guild/view/donate/GuildDonateView.h"
#include "zelgame/guild/view/trace/GuildBossTask.h"
#include "zelgame/guild/view/trace/GuildTask.h"
#include "zelgame/guild/view/warehouse/GuildWareHouse.h"
#include "zelgame/guild/view/warehouse/WarehouseApplyViews.h"
#include "zelgame/guild/view/warehouse/WarehouseLogView.h"

void defineGuildModule(ModuleRow& row) {
    row.controller<GuildController>().protocol<GuildProtocol>();
    row.view<GuildView>({.style = UIDefine::MODAL, .hideHud = true});
    // The frame's pages.
    row.view<GuildJoinView>();
    // The frame's pages pass no options of their own, unlike the windows that open by themselves.
    row.view<GuildMemberView>();
    row.view<GuildListView>();
    // Hides the HUD just as GuildView does, so the HUD stays hidden when the model swaps this
    // window for the guild window after joining.
    row.view<GuildNotJoinView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<GuildKickMasterView>({.style = UIDefine::MODAL});
    row.view<ChangeGuildDutyView>({.style = UIDefine::MODAL});
    row.view<GuildWelfareView>({.style = UIDefine::MODAL});
    row.view<GuildDonateView>({.style = UIDefine::MODAL});
    row.view<GuildBossView>({.style = UIDefine::MODAL});
    row.view<GuildBossLvUpView>({.style = UIDefine::MODAL});
    // Placed at the HUD's order and without the modal style, unlike the other boss windows.
    row.view<GuildBossCutDownView>({.order = UIDefine::UI_ORDER_HUD});
    // The home map's two panels of the HUD's trace slot.
    row.view<GuildTask>({.order = UIDefine::UI_ORDER_HUD});
    row.view<GuildBossTask>({.order = UIDefine::UI_ORDER_HUD});
    row.view<GuildDigChestView>({.style = UIDefine::MODAL});
    row.view<GuildDigChestPopupView>({.style = UIDefine::MODAL});
    // The one window here that also asks for touchClose.
    row.view<GuildDigChestTipsView>({.style = UIDefine::MODAL, .touchClose = true});
    row.view<GuildWareHouse>({.style = UIDefine::MODAL});
    row.view<GuildWareHouseApply>({.style = UIDefine::MODAL});
    row.view<GuildWareHouseApplyList>({.style = UIDefine::MODAL});
    row.view<GuildMyWareHouseApply>({.style = UIDefine::MODAL});
    row.view<GuildWareHouseLogView>({.style = UIDefine::MODAL});
}
