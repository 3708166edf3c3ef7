/*
 * Registers the boss family with the framework: its controller together with the three topics, the
 * protocol that brings its packets, and the views with the way each is shown. Most views are
 * modal; the trace view sits in the HUD's order and the rare drops in that of the tips.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/BossFamilyProtocol.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/topics/BossFamilyFollows.h"
#include "zelgame/bossFamily/topics/BossFamilyLoot.h"
#include "zelgame/bossFamily/topics/BossFamilyMapWatch.h"
#include "zelgame/bossFamily/view/BossFamilyFollowView.h"
#include "zelgame/bossFamily/view/BossFamilyKillRecord.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/bossFamily/view/BossFamilyNoticeView.h"
#include "zelgame/bossFamily/view/BossFamilyRareGetView.h"
#include "zelgame/bossFamily/view/BossFamilyResultView.h"
#include "zelgame/bossFamily/view/BossFamilyTotalGift.h"
#include "zelgame/bossFamily/view/BossFamilyTraceView.h"
#include "zelgame/bossFamily/view/BossFamilyView.h"

void defineBossFamilyModule(ModuleRow& row) {
    row.controller<BossFamilyController, BossFamilyMapWatch, BossFamilyFollows, BossFamilyLoot>()
        .protocol<BossFamilyProtocol>();
    row.view<BossFamilyMainView>({.style = UIDefine::MODAL});
    row.view<BossFamilyView>();
    row.view<BossFamilyRareGetView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
    row.view<BossFamilyResultView>({.style = UIDefine::MODAL, .awaitsAnswer = true});
    // BossFamilyController opens this view, the kill record and the total gift by strings equal to
    // their class names, so a renamed class needs its string changed too.
    row.view<BossFamilyFollowView>({.style = UIDefine::MODAL});
    row.view<BossFamilyKillRecord>({.style = UIDefine::MODAL});
    row.view<BossFamilyTotalGift>({.style = UIDefine::MODAL});
    row.view<BossFamilyNoticeView>({.style = UIDefine::MODAL});
    row.view<BossFamilyTraceView>({.order = UIDefine::UI_ORDER_HUD, .preservedForCachelimit = true});
}
