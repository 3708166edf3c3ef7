/*
 * Fills the window from the exp dungeon's record and takes the kill count from the separate
 * dungeon trace, so both must still hold the finished run when active() is called. The fight
 * button enters the same dungeon again; once nothing is left to use it is disabled, and a click on
 * it gives a hint instead.
 */
#include "zelgame/dup/view/resultView/DupExpSuccessView.h"

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/common.h"
#include "texts/dupView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/view/dupView/ExpWaves.h"
#include "zelgame/guide/GuideSteps.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

Ptr<DupExpVo> exp() {
    return DupMainController::getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType);
}

}  // namespace

void DupExpSuccessView::onCreate() {
    _ui.wt2.lblTips->setVisible(false);
    for (const auto& holder : {_ui.wt2.imgTool1, _ui.wt2.wtAdditional}) {
        PropItem::createItem(holder, PropsController::get().createPropsVo({.itemTid = PropsDefine::IDItemExp}),
                             {.notShowCnt = true});
    }
    followGuide(*this, _ui.wt2.btnClose, {GuideDefine::GUIDE_ID::EXP_DUP_OPEN_GUIDE, 2});
}

void DupExpSuccessView::bindAllEvents() {
    bindEvent(_ui.wt2.btnClose, &DupExpSuccessView::onClose);
    bindEvent(_ui.wt2.btnFight, &DupExpSuccessView::onFight);
    bindEvent(_ui.wt2.btnFight, zel::DisabledClicked,
              [] { TipController::get().showMsgOnNode(lang(text::NoAttemptsLeft)); });
}

void DupExpSuccessView::active() {
    const auto run = exp();
    // Without a record the texts and the button stay as they are.
    if (!run) return;
    _ui.wt2.labNormal->setText(run->_totalExp);
    _ui.wt2.labAdditional->setText(run->_buffExp);
    _ui.wt2.blabKill->setText(DupMainController::getModel().getDupTraceVo()._kill_mons);
    _ui.wt2.remainTime->setText(
        lang(text::ExpRunTimes, Time::getMSByTime3(run->_passTime), Time::getMSByTime3(run->_remain_time)));
    _ui.wt2.btnFight.Label_116->setText(lang(text::ExpChallengeAgain));
    const int left = ExpWaves::challengesLeft(*run);
    _ui.wt2.rlab1->setText(lang(text::AttemptsLeft, left));
    // Both the challenges and the time must be used up. With 0 challenges left but a _remain_time
    // of 30 the button stays enabled, so the remaining time can still be played.
    const bool isSpent = left == 0 && run->_remain_time <= 0;
    // Disabling the button is what sends a click to the DisabledClicked handler instead of
    // onFight().
    _ui.wt2.btnFight->setEnabled(!isSpent);
    _ui.wt2.btnFight->setGrayEnabled(isSpent);
}

void DupExpSuccessView::onClose() {
    close();
}

void DupExpSuccessView::onFight() {
    // The record is read again at the click; if it is gone, the window just closes.
    const auto run = exp();
    if (run) DupMainController::get().requestEnterDup(run->_dupId);
    close();
}
