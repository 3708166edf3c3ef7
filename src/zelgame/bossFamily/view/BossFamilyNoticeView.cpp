/*
 * Shows one boss, chosen in active, and counts down to its return with a timer of one second. tick
 * redraws the time and the fight button and ends the timer once the boss is back, while redraw
 * covers the name, level and head. deactive stops the timer but leaves _bossTid, which the button
 * handlers still read after close.
 */
#include "zelgame/bossFamily/view/BossFamilyNoticeView.h"

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "texts/bossFamily.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/view/BossFamilyLooks.h"
#include "zelgame/global/GameData.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"

namespace {
constexpr double TICK_SECONDS = 1;
}

void BossFamilyNoticeView::bindAllEvents() {
    bindEvent(_ui.wt1.btnClose, [this] { close(); });
    bindEvent(_ui.wt1.btnGoFight, &BossFamilyNoticeView::goFight);
    bindEvent(_ui.wt1.btnNotFollow, [this] {
        close();
        BossFamilyController::get().sendFollowBossTid(_bossTid, BossFamilyConst::FollowType::Cancel);
    });
}

void BossFamilyNoticeView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::OperateActivityInfoInit>(&BossFamilyNoticeView::redraw);
    // A boss no longer followed, here or in the follow window, has no notice of its return.
    addGlobalEventHandler<Event::UpdateBossFamilyFollow>([this] {
        if (!BossFamilyController::getModel().isFollowed(_bossTid)) close();
    });
}

void BossFamilyNoticeView::active(int bossTid) {
    const auto& followed = BossFamilyController::getModel().getFollowBossList();
    // With no tid given and no boss followed, the tid is 0.
    _bossTid = bossTid != 0 ? bossTid : (followed.empty() ? 0 : followed.front());
    redraw();
    // A second active without a deactive between would otherwise leave two timers ticking.
    killTimer(_countdown);
    _countdown = setTimer(TICK_SECONDS, &BossFamilyNoticeView::tick);
    // Draws at once instead of a second later. It must follow setTimer: a boss that is back
    // already ends the timer in this first call.
    tick();
}

void BossFamilyNoticeView::deactive() {
    killTimer(std::exchange(_countdown, 0));
}

void BossFamilyNoticeView::redraw() {
    const BossFamilyModel& model = BossFamilyController::getModel();
    const auto boss = model.getBossByIndex(model.getCfgByTid(_bossTid));
    _ui.wt1.labName->setText(BossFamilyLooks::nameOf(_bossTid));
    _ui.wt1.labLevel->setText("(" + std::to_string(boss ? boss->level : 0) + ")级");
    _ui.wt1.imgHead->setPictureName(BossFamilyLooks::headOf(_bossTid));
}

void BossFamilyNoticeView::tick() {
    const auto boss = BossFamilyController::getModel().getBoss(_bossTid);
    // A boss without a record has 0 left and so counts as back. With a return at 1000, a server
    // time of 997 shows 3, and 1000 wakes the button.
    const std::int64_t left = boss ? boss->refresh_time - GameData::get().getServerTime() : 0;
    const bool isBack = left <= 0;
    _ui.wt1.labTime->setText(isBack ? std::string() : lang(text::SecondsToRefresh, left));
    _ui.wt1.btnGoFight->setEnabled(isBack);
    _ui.wt1.btnGoFight->setGrayEnabled(!isBack);
    if (isBack) killTimer(std::exchange(_countdown, 0));
}

void BossFamilyNoticeView::goFight() {
    close();
    BossFamilyController::get().goToBoss(_bossTid);
}
