/*
 * Registers the task module in its row: the controller with its packet and continuation topics,
 * the protocol, and then each window with the options it opens under. Windows that share a look
 * share one of two constants, and those that differ spell out their own options.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/TaskProtocol.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/topics/TaskContinuation.h"
#include "zelgame/task/topics/TaskPackets.h"
#include "zelgame/task/topics/TeamTaskPackets.h"
#include "zelgame/task/trace/HudGuideTaskView.h"
#include "zelgame/task/trace/HudTaskView.h"
#include "zelgame/task/trace/HudTeamPage.h"
#include "zelgame/task/view/ChainTaskViews.h"
#include "zelgame/task/view/ChapterDescView.h"
#include "zelgame/task/view/DailyTaskView.h"
#include "zelgame/task/view/ModuleNoticeView.h"
#include "zelgame/task/view/SectionAwardViews.h"
#include "zelgame/task/view/ShowTaskAwardView.h"
#include "zelgame/task/view/TaskAwardLogView.h"
#include "zelgame/task/view/TaskDialogs.h"
#include "zelgame/task/view/TaskSubmitBountyView.h"
#include "zelgame/task/view/TeamTaskSpecViews.h"

void defineTaskModule(ModuleRow& row) {
    // Options that an entry does not name keep the defaults of ViewListEntry, so a new default
    // there reaches all of these windows.
    constexpr ViewListEntry ON_HUD{.order = UIDefine::UI_ORDER_HUD};
    constexpr ViewListEntry DIALOG{.style = UIDefine::MODAL};
    row.controller<TaskController, TaskPackets, TeamTaskPackets, TaskContinuation>().protocol<TaskProtocol>();
    // A part of the HUD, which windows neither count among theirs nor close.
    row.view<HudTaskView>({.order = UIDefine::UI_ORDER_HUD, .allwayAlive = true});
    // Unlike its two HUD neighbours, this one does not set allwayAlive and so keeps the default.
    row.view<HudGuideTaskView>(ON_HUD);
    row.view<HudTeamPage>({.order = UIDefine::UI_ORDER_HUD, .allwayAlive = true});
    row.view<TaskAcceptView>(DIALOG);
    row.view<TaskSubmitView>(DIALOG);
    row.view<ShowTaskAwardView>();
    row.view<ShowTeamTaskAwardView>();
    row.view<TaskAwardLogView>(DIALOG);
    // DIALOG is not enough here, as this window also hides the HUD while it is modal.
    row.view<ChapterDescView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<ModuleNoticeView>({.style = UIDefine::MODAL, .touchClose = true});
    row.view<ReBornNoticeView>({.style = UIDefine::MODAL, .touchClose = true});
    row.view<TaskReBornView>(DIALOG);
    row.view<GodPetTaskView>(DIALOG);
    row.view<DailyTaskView>(DIALOG);
    row.view<GuildTaskAwardView>(DIALOG);
    row.view<TeamTaskAwardView>(DIALOG);
    row.view<TaskSubmitBountyView>();
    row.view<TaskBountyBossStartView>(DIALOG);
    // TaskController::disconnect() closes this window and GodPetTaskView by their types.
    row.view<TeamTaskSpecResultView>(DIALOG);
    row.view<TeamTaskSpecTipView>();
}
