/*
 * Registers the dungeon module in a ModuleRow: the controllers with their protocol, then the
 * sub-controllers, then the windows. Nothing is opened or requested here; each window is merely
 * listed with the ViewListEntry that settles its layer, its style and how it closes. The shared
 * entries TRACE, RESULT and NOTICE keep windows of the same role alike, while a window outside
 * these roles writes its own entry or takes the default one. A change to a shared entry therefore
 * reaches each window listed with it.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/DupProtocol.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupBossFamilyController.h"
#include "zelgame/dup/subcontroller/DupBountyController.h"
#include "zelgame/dup/subcontroller/DupExpController.h"
#include "zelgame/dup/subcontroller/DupExtraterritorialBossController.h"
#include "zelgame/dup/subcontroller/DupLimitController.h"
#include "zelgame/dup/subcontroller/DupMultiController.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/dup/subcontroller/DupPushController.h"
#include "zelgame/dup/subcontroller/DupRegionController.h"
#include "zelgame/dup/subcontroller/DupStressController.h"
#include "zelgame/dup/subcontroller/DupTyroController.h"
#include "zelgame/dup/subcontroller/DupViewController.h"
#include "zelgame/dup/subcontroller/DupVipController.h"
#include "zelgame/dup/topics/DupExpDungeon.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/dup/topics/DupHandedOn.h"
#include "zelgame/dup/topics/DupRooms.h"
#include "zelgame/dup/topics/DupSinglePanels.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/dup/view/dupView/DupExpView.h"
#include "zelgame/dup/view/dupView/DupLimitView.h"
#include "zelgame/dup/view/dupView/DupMultiHelpView.h"
#include "zelgame/dup/view/dupView/DupMultiPlayerView.h"
#include "zelgame/dup/view/dupView/DupPressurePreView.h"
#include "zelgame/dup/view/dupView/DupPressureView.h"
#include "zelgame/dup/view/dupView/DupPushView.h"
#include "zelgame/dup/view/dupView/DupStressView.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/dupView/DupVipView.h"
#include "zelgame/dup/view/resultView/DupBossFamilyAwardView.h"
#include "zelgame/dup/view/resultView/DupExpSuccessView.h"
#include "zelgame/dup/view/resultView/DupFailView.h"
#include "zelgame/dup/view/resultView/DupLimitSuccessView.h"
#include "zelgame/dup/view/resultView/DupMultiSuccessView.h"
#include "zelgame/dup/view/resultView/DupPressureFailView.h"
#include "zelgame/dup/view/resultView/DupPressureFameView.h"
#include "zelgame/dup/view/resultView/DupPressureRankView.h"
#include "zelgame/dup/view/resultView/DupPressureSuccessView.h"
#include "zelgame/dup/view/resultView/DupStressSuccessView.h"
#include "zelgame/dup/view/resultView/DupSuccessView.h"
#include "zelgame/dup/view/resultView/DupTyroSuccessView.h"
#include "zelgame/dup/view/resultView/ExtraterritorialBossWindows.h"
#include "zelgame/dup/view/tipsView/DupBeginCutDownView.h"
#include "zelgame/dup/view/tipsView/DupEndCutDownView.h"
#include "zelgame/dup/view/tipsView/DupExitTipsView.h"
#include "zelgame/dup/view/tipsView/DupTimedNotice.h"
#include "zelgame/dup/view/tipsView/ExpHelpWindows.h"
#include "zelgame/dup/view/tipsView/TyroDupDesView.h"
#include "zelgame/dup/view/trace/DupBossFamilyTraceView.h"
#include "zelgame/dup/view/trace/DupExtraterritorialBossTraceView.h"
#include "zelgame/dup/view/trace/DupLimitTraceView.h"
#include "zelgame/dup/view/trace/DupMultiTraceView.h"
#include "zelgame/dup/view/trace/DupPressureTraceView.h"
#include "zelgame/dup/view/trace/DupStressTraceView.h"
#include "zelgame/dup/view/traceView/DupBountyTraceView.h"
#include "zelgame/dup/view/traceView/DupExpTraceView.h"
#include "zelgame/dup/view/traceView/DupPushTraceView.h"
#include "zelgame/dup/view/traceView/DupStoryTraceView.h"
#include "zelgame/dup/view/traceView/DupVipTraceView.h"

void defineDupModule(ModuleRow& row) {
    // In the HUD's trace slot, where windows neither count them nor close them.
    constexpr ViewListEntry TRACE{.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true};
    // A dungeon's end waits for the player's answer: an announcement waits for it to go.
    constexpr ViewListEntry RESULT{.style = UIDefine::MODAL, .awaitsAnswer = true};
    // The main controller and the topic classes go into one controller call, and the protocol is
    // chained to what that call returns, so the packets belong to this group and not to the
    // sub-controllers below.
    row.controller<DupMainController, DupRooms, DupStagePanels, DupSinglePanels, DupExpDungeon, DupFieldDungeons,
                   DupHandedOn>()
        .protocol<DupProtocol>();
    // DupBaseController is listed in its own right although DupPressureController builds on it.
    // DupModel::getDupController hands a sub-controller out as a DupBaseController, found through
    // its kind's row, so flow code can stay unaware of the concrete class.
    row.subControllers<DupTyroController, DupBountyController, DupStressController, DupExpController, DupVipController,
                       DupPushController, DupPressureController, DupBossFamilyController, DupLimitController,
                       DupRegionController, DupExtraterritorialBossController, DupMultiController, DupBaseController,
                       DupViewController>();
    // The trace windows share one entry because they take the same slot in the HUD. A trace listed
    // without preservedForCachelimit would be counted among the ordinary windows and could be
    // closed with them in the middle of a run.
    row.view<DupStressTraceView>(TRACE);
    row.view<DupPressureTraceView>(TRACE);
    row.view<DupLimitTraceView>(TRACE);
    row.view<DupMultiTraceView>(TRACE);
    row.view<DupBossFamilyTraceView>(TRACE);
    row.view<DupExtraterritorialBossTraceView>(TRACE);
    row.view<DupStoryTraceView>(TRACE);
    row.view<DupVipTraceView>(TRACE);
    row.view<DupBountyTraceView>(TRACE);
    row.view<DupPushTraceView>(TRACE);
    row.view<DupExpTraceView>(TRACE);
    // Over the game and the HUD while it goes on, under any window that the player opens meanwhile; none of them has
    // a button.
    constexpr ViewListEntry NOTICE{.order = UIDefine::UI_ORDER_HUD + 1};
    // One step above UI_ORDER_HUD puts a notice over the trace windows, which lie at UI_ORDER_HUD
    // itself. NOTICE names no style, unlike RESULT, since the run goes on beneath it and the
    // player has nothing to answer.
    row.view<DupBeginCutDownView>(NOTICE);
    row.view<BossNoticeView>(NOTICE);
    row.view<BossWarningView>(NOTICE);
    row.view<DupEndCutDownView>(NOTICE);
    row.view<DupExitTipsView>(NOTICE);
    // RESULT belongs to windows that end a run. Its awaitsAnswer is what holds announcements back,
    // so a window that may stay open for long without ending anything should not borrow it.
    row.view<DupSuccessView>(RESULT);
    row.view<DupFailView>(RESULT);
    row.view<DupPressureSuccessView>(RESULT);
    row.view<DupPressureFailView>(RESULT);
    // Modal like a result but without awaitsAnswer: announcements are not held back while this
    // window or the rank window is open.
    row.view<DupPressureFameView>({.style = UIDefine::MODAL});
    row.view<DupPressureRankView>({.style = UIDefine::MODAL});
    row.view<DupTyroSuccessView>(RESULT);
    // Also modal without awaitsAnswer, so it does not delay announcements as the success window
    // listed just above does.
    row.view<TyroDupDesView>({.style = UIDefine::MODAL});
    row.view<DupView>({.style = UIDefine::MODAL});
    // An empty argument list means the default ViewListEntry: no modal style, no order of its own.
    // DupView above carries the modal style for the lobby.
    row.view<DupPressureView>();
    row.view<DupExpView>();
    row.view<DupVipView>();
    // The boss window's first tab names the boss challenges' page so.
    row.view<DupStressView>({}, "StressDupView");
    row.view<DupMultiPlayerView>();
    row.view<DupMultiHelpView>({.style = UIDefine::MODAL});
    row.view<DupStressSuccessView>(RESULT);
    // Modal in its own right, because the limit dungeon opens a window of its own instead of a tab
    // of the lobby; its result window below takes RESULT like those of other kinds.
    row.view<DupLimitView>({.style = UIDefine::MODAL});
    row.view<DupLimitSuccessView>(RESULT);
    row.view<DupMultiSuccessView>(RESULT);
    row.view<DupExpHelpView>({.style = UIDefine::MODAL});
    // Modal, yet on the tip order, unlike the two help windows beside it, which leave the order at
    // its default. Designated initializers must follow the order in which ViewListEntry declares
    // its fields, so style stays before order.
    row.view<ShieldDupHelpApplyTip>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
    row.view<DupAgreeExpHelpView>({.style = UIDefine::MODAL});
    row.view<DupAwardView>();
    // An award window that is merely modal: it lacks the awaitsAnswer of RESULT, so an
    // announcement does not wait for it.
    row.view<DupBossFamilyAwardView>({.style = UIDefine::MODAL});
    // The three roles meet within this one kind: its result takes RESULT, its tips take NOTICE,
    // and its two award windows have entries of their own.
    row.view<DupExtraterritorialBossResultView>(RESULT);
    row.view<DupExtraterritorialBossTipsView>(NOTICE);
    // With touchClose set, a touch is enough to dismiss it, so it suits a short look at some items
    // and not a choice that the player has to make.
    row.view<DupExtraterritorialBossDropAwardView>(
        {.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
    row.view<DupExtraterritorialBossRankAwardView>({.style = UIDefine::MODAL});
    row.view<DupExpSuccessView>(RESULT);
    // The frame carries the modal style, and DupPushView on the next line keeps the default entry.
    row.view<DupPushFrameView>({.style = UIDefine::MODAL});
    row.view<DupPushView>();
    // The same values as the drop award window's entry, but written out separately: changing one
    // does not change the other.
    row.view<DupPressurePreView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP, .touchClose = true});
}
