/*
 * Registers the peak competition with the framework: its controller with the packet and map
 * handlers, its protocol, and the window options of each view. The controller's open and close
 * operations name these view types, so a new window needs its row here as well as its operation
 * there. The options decide how a window stacks, whether a touch closes it and whether it outlives
 * the closing of the top windows when the player dies.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/topics/PeakKnockoutPackets.h"
#include "zelgame/peakCompetition/topics/PeakMapHook.h"
#include "zelgame/peakCompetition/topics/PeakPreparePackets.h"
#include "zelgame/peakCompetition/topics/PeakRoyalePackets.h"
#include "zelgame/peakCompetition/view/award/PeakCompetitionAwardViews.h"
#include "zelgame/peakCompetition/view/enter/PeakCompetitionEnterView.h"
#include "zelgame/peakCompetition/view/knockout/PeakCompetitionKnockoutViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionNoticeViews.h"
#include "zelgame/peakCompetition/view/notice/PeakCompetitionWarningView.h"
#include "zelgame/peakCompetition/view/rank/PeakCompetitionRankViews.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionMultiCombatTraceView.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionRoyalePanels.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionPrepareTraceView.h"
#include "zelgame/peakCompetition/view/trace/PeakCompetitionStageTraceView.h"

void definePeakCompetitionModule(ModuleRow& row) {
    // The packet handlers and the map hook are bound together with the controller, which leaves
    // the controller class itself with requests and windows only.
    row.controller<PeakCompetitionController, PeakPreparePackets, PeakRoyalePackets, PeakKnockoutPackets, PeakMapHook>()
        .protocol<PeakCompetitionProtocol>();
    row.view<PeakCompetitionEnterView>({.style = UIDefine::MODAL});
    row.view<PeakCompetitionAwardView>({.style = UIDefine::MODAL});
    // The award pages take the default options. The controller opens the award window with a page
    // name, by default that of the single combat page, so renaming a page class means changing
    // that string too.
    row.view<PeakCompetitionMultiCombatAwardView>();
    row.view<PeakCompetitionSingleCombatAwardView>();
    // The preview and the box window are props over the other windows, and touchClose lets a touch
    // dismiss them without a call to the controller.
    row.view<PeakCompetitionAwardPreviewView>(
        {.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<PeakCompetitionBoxAwardView>(
        {.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<PeakCompetitionRankView>({.style = UIDefine::MODAL});
    row.view<PeakCompetitionMultiCombatRankView>();
    row.view<PeakCompetitionSingleCombatRankView>();
    // The panels of the HUD's trace slot.
    row.view<PeakCompetitionPrepareTraceView>({.order = UIDefine::UI_ORDER_HUD});
    // The trace panels are opened by view name through the HUD controller, not by PeakViews, and
    // sit at the HUD's order.
    row.view<PeakCompetitionStageTraceView>({.order = UIDefine::UI_ORDER_HUD});
    row.view<PeakCompetitionMultiCombatTraceView>({.order = UIDefine::UI_ORDER_HUD});
    // Those that a death's closing of the top windows spares: the battle goes on under them.
    row.view<PeakCompetitionPoisonCircleView>({.order = UIDefine::UI_ORDER_HUD, .allwayAlive = true});
    // Warnings, announcements and eliminations use the tip order, so they show above the HUD
    // panels that stay alive with them.
    row.view<PeakCompetitionWarningView>({.order = UIDefine::UI_ORDER_TIP, .allwayAlive = true});
    row.view<PeakCompetitionForeshowView>({.order = UIDefine::UI_ORDER_TIP, .allwayAlive = true});
    row.view<PeakCompetitionEliminationView>({.order = UIDefine::UI_ORDER_TIP, .allwayAlive = true});
    // The result window is modal and also marked as awaiting an answer, like the two knockout
    // result windows below.
    row.view<PeakCompetitionMultiCombatResultView>(
        {.style = UIDefine::MODAL, .allwayAlive = true, .awaitsAnswer = true});
    // The reborn window has no allwayAlive, so it is not among the windows spared by a death's
    // closing.
    row.view<PeakCompetitionRebornView>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<PeakCompetitionBeginCountDownView>({.order = UIDefine::UI_ORDER_TIP});
    row.view<PeakCompetitionBuffListView>();
    row.view<PeakCompetitionSingleCombatBattleView>({.order = UIDefine::UI_ORDER_HUD, .allwayAlive = true});
    // The knock-out animation carries the callback that leads to the result window, so it has to
    // be spared as well.
    row.view<PeakCompetitionSingleCombatKoView>({.order = UIDefine::UI_ORDER_TIP, .allwayAlive = true});
    row.view<PeakCompetitionSingleCombatSuccessView>(
        {.style = UIDefine::MODAL, .allwayAlive = true, .awaitsAnswer = true});
    row.view<PeakCompetitionSingleCombatFailView>(
        {.style = UIDefine::MODAL, .allwayAlive = true, .awaitsAnswer = true});
}
