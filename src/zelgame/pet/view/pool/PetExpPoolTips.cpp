/*
 * Runs three small windows around the skill-experience pool. The reminder checks the pet model
 * once a second and closes when the crit window or its draws run out; its buttons lead back to the
 * pool or close the pool with it. The result window is filled from the event of one draw and then
 * runs on a timer of its own. The third window shows whether one companion is active and leads to
 * the manual, closing the pool on the way.
 */
#include "zelgame/pet/view/pool/PetExpPoolTips.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/FileSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "texts/pet.h"
#include "zelgame/global/GameData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/pool/ExpPoolRules.h"
#include "zelgame/pet/view/pool/PetExpPoolView.h"

namespace {

constexpr double REMINDER_TICK_SECONDS = 1;
constexpr int RESULT_TIP_TICKS = 3;
/// The companion whose collection the check tip marks, and the one the manual opens at.
constexpr int MARKED_PET = 409;
constexpr int MANUAL_PET = 506;
constexpr const char* REMINDER_LAYOUT = "ui/xiulian_tankuang.ui";

}  // namespace

void PetExpPoolTipView::bindAllEvents() {
    bindEvent(_ui.btnBuy, [this] {
        close();
        if (!game().ui().isOpened<PetExpPoolView>()) PetController::get().openExpPoolView();
    });
    bindEvent(_ui.btn_close, &PetExpPoolTipView::close);
    // The pool has to be closed here as well: while crit draws are left, its own close button only
    // opens this reminder and leaves the pool standing.
    bindEvent(_ui.btnCannel, [this] {
        close();
        game().ui().close<PetExpPoolView>();
    });
}

void PetExpPoolTipView::active() {
    if (game().files().isFileExist(REMINDER_LAYOUT)) zel::WidgetManager::get().preloadResourcesForUI(REMINDER_LAYOUT);
    enableUpdate(true);
}

void PetExpPoolTipView::onShow() {
    BaseView::onShow();
    _tickTime = 0;
    refresh();
}

void PetExpPoolTipView::deactive() {
    enableUpdate(false);
}

void PetExpPoolTipView::onUpdate(double seconds) {
    _tickTime += seconds;
    if (_tickTime < REMINDER_TICK_SECONDS) return;
    // Subtracting, not zeroing, carries the rest of a frame over: 1.3 seconds leave 0.3 for the
    // next tick, so the countdown does not drift.
    _tickTime -= REMINDER_TICK_SECONDS;
    refresh();
}

void PetExpPoolTipView::refresh() {
    const PetModel& pool = PetController::getModel();
    if (pool.getSkillExpCritTimes() <= 0) return close();
    const std::int64_t remaining = pool.getNextCritTimeStamp() - GameData::get().getServerTime();
    // Exactly zero seconds left still show; only a moment already past closes the window.
    if (remaining < 0) {
        _ui.rlabDownTime->setText("");
        return close();
    }
    _ui.rlabDownTime->setText(lang(text::ExpPoolCritTimeLeft, Time::getMSByTime(static_cast<double>(remaining))));
    _ui.rlabCritTimes->setText(lang(text::ExpPoolCritDrawsLeft, pool.getSkillExpCritTimes()));
}

void PetExpPoolNormalTipView::active(const Event::PetSkillExpPoolGetExp& result) {
    _ui.panel.img18->setPictureName(std::string(ExpPoolRules::resultPicture(result.getAddType)));
    _ui.panel.img18->sizeToPicture();
    _ui.panel.blab2->setText(std::max<std::int64_t>(0, result.getAddExp));
    // Shared, because the count must live on between the timer's calls. Three ticks take it from 3
    // to 0 and the fourth finds 0 and closes.
    auto left = std::make_shared<int>(RESULT_TIP_TICKS);
    _countdown = setTimer(REMINDER_TICK_SECONDS, [this, left](double) {
        if (*left <= 0) return close();
        --*left;
    });
}

void PetExpPoolNormalTipView::deactive() {
    if (_countdown) killTimer(*_countdown);
    _countdown.reset();
}

void PetExpPoolCheckTipView::bindAllEvents() {
    bindEvent(_ui.btn_close, &PetExpPoolCheckTipView::close);
    bindEvent(_ui.btn_huode, &PetExpPoolCheckTipView::goToManual);
    bindEvent(_ui.btn_tisheng, &PetExpPoolCheckTipView::goToManual);
}

void PetExpPoolCheckTipView::active() {
    _ui.wt1->setState(PetController::getModel().getPetIsActiveByTid(MARKED_PET) ? 1 : 0);
}

void PetExpPoolCheckTipView::goToManual() {
    close();
    game().ui().close<PetExpPoolView>();
    PetController::get().openManualView(MANUAL_PET);
}
