/*
 * Runs one spin of the prize wheel. show resets the spin, the lights and the count-down; a tap
 * starts the spin and sends the request; onUpdate then steps the spin, turns the pointer and
 * lights the slot under it. The reply sets _hasResult, which lets onUpdate hand the model's result
 * to the spin. When the spin ends, endSpin asks for the award and, with the HUD open, flies the
 * prize to the bag, where its arrival closes the window.
 */
#include "zelgame/lottery/view/LotteryView.h"

#include <utility>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "params/lottery.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/LotteryEvents.h"
#include "zelgame/lottery/model/LotteryModel.h"
#include "zelgame/props/view/PropItem.h"

using namespace engine::action;

namespace {

// The pointer turns about a point a little below the wheel's centre line of its picture.
constexpr float PIVOT_INSET = 7;
constexpr float PIVOT_DROP = 14;

LotteryModel& wheelModel() {
    return LotteryController::getModel();
}

}  // namespace

// Moves the pointer's turning point and then shifts the pointer to match. With a wheel 400 high
// and a pointer 200 high, the anchor's y becomes (200 - 7) / 200 = 0.965 and the position's y
// changes by -100 + 200 - 14 = +86. The shift starts from the current position, so a second run
// would move the pointer again.
void LotteryView::onCreate() {
    const float wheelHeight = _ui.Picturebox_5->getHeight();
    const auto pointer = _ui.point.get();
    const float height = pointer->getHeight();
    pointer->setAnchorPoint(0.5F, (wheelHeight / 2 - PIVOT_INSET) / height);
    const auto place = pointer->getPosition();
    pointer->setPosition(place.x, place.y - height / 2 + wheelHeight / 2 - PIVOT_DROP);
}

void LotteryView::bindAllEvents() {
    bindEvent(_ui.point.lottery, &LotteryView::onTap);
    bindEvent(_ui.Panel.btn_close, [this] { close(); });
}

void LotteryView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ActiveLotteryResult>(&LotteryView::onResult);
}

void LotteryView::active() {
    show();
}

// Dropping the flight's callbacks keeps a prize of the previous round from flying or closing the
// window in the new one. Slot 0 is no slot, so the first slot lit after this makes its sound,
// whichever it is.
void LotteryView::show() {
    _spin = WheelSpin();
    _hasResult = false;
    _litSlot = 0;
    _flight.dropCallbacks();
    _ui.Panel.btn_close->setVisible(false);
    showPrizes();
    startCountdown();
    _ui.getAward->setVisible(false);
    _ui.point.lottery->setVisible(true);
    turnPointer(0);
    enableUpdate(true);
}

// The timed work is stopped before the closing is reported, so that no count-down tick, update or
// prize in flight calls back into a closed window.
void LotteryView::deactive() {
    _countdown.stop();
    enableUpdate(false);
    _flight.dropCallbacks();
    wheelModel().reportClosed();
    fireGlobalEvent(Event::CloseLotteryView{});
}

void LotteryView::showPrizes() {
    const auto& prizes = wheelModel().getLotteryAwardList();
    if (countOf(prizes) != WheelSpin::SLOT_COUNT)
        log_warn("the wheel has {} prizes for its {} slots", prizes.size(), WheelSpin::SLOT_COUNT);
    for (int slot = 1; slot <= WheelSpin::SLOT_COUNT; ++slot) {
        const auto& cell = nth(_ui.awardNode.item, slot);
        // The blinking that marks a finished spin can be cut off at any alpha, so the light is
        // made opaque again before it is hidden.
        cell.light->stopAllActions();
        cell.light->setAlpha(1);
        cell.light->setVisible(false);
        // With a short list the lights of the remaining slots are still reset, but those slots get
        // no icon here. Prizes beyond the last slot are not shown.
        if (slot > countOf(prizes)) continue;
        const DupRollEntry& prize = nth(prizes, slot);
        if (!AwardCells::showOne(cell.awardIcon, {.tid = prize.item_tid, .num = prize.num}))
            log_warn("the wheel's prize {} is of no known item", prize.item_tid);
    }
}

void LotteryView::startCountdown() {
    _countdown.start(
        ConfigManager::getSystemParam(param::LotteryCloseSeconds),
        [this](std::int64_t left) { _ui.closeTimerLab->setText(lang(text::ConfirmsInSeconds, left)); },
        [this] { close(); });
}

// A tap during a spin sends no second request. The wheel starts turning at once and does not wait
// for the server's answer.
void LotteryView::onTap() {
    if (_spin.isSpinning()) return;
    _spin.start();
    DupMainController::get().requsetLottery();
}

void LotteryView::onResult() {
    _hasResult = true;
    // A result of 0 closes the window even in the middle of a spin. An absent result is not equal
    // to 0 and leaves it open.
    if (wheelModel().getLotteryResult() == 0) close();
}

void LotteryView::turnPointer(float degrees) {
    _ui.point->setRotation(degrees);
    // The spin button rides on the pointer's hub; its caption stays upright while the pointer turns.
    _ui.point.lottery->setRotation(-degrees);
}

void LotteryView::onUpdate(double seconds) {
    if (!_spin.isSpinning() || _spin.isStopped()) return;
    // The result is held back until the reply's event has come, so a number still in the model
    // from before cannot steer this spin.
    const auto result = _hasResult ? wheelModel().getLotteryResult() : std::nullopt;
    const bool hasEnded = _spin.step(seconds, result);
    if (hasEnded) endSpin();
    light(WheelSpin::slotAt(_spin.getRotation()));
    turnPointer(static_cast<float>(_spin.getRotation()));
    // The blinking has to start after light, which sets the _litSlot used here and makes that
    // cell's light visible.
    if (hasEnded) {
        nth(_ui.awardNode.item, _litSlot)
            .light->runAction(repeatForever(
                sequence({engine::action::fadeOut(BLINK_SECONDS), engine::action::fadeIn(BLINK_SECONDS)})));
    }
}

void LotteryView::light(int slot) {
    // Several updates can fall on the same slot, so the sound is tied to the change of slot and
    // not to the update.
    if (slot != _litSlot) game().audio().playEffect(SLOT_SOUND);
    _litSlot = slot;
    for (int each = 1; each <= WheelSpin::SLOT_COUNT; ++each)
        nth(_ui.awardNode.item, each).light->setVisible(each == slot);
}

void LotteryView::endSpin() {
    _ui.getAward->setVisible(false);
    _ui.point.lottery->setVisible(true);
    // A spin that ended without a reply claims no award and flies no prize.
    if (!_hasResult) return;
    _hasResult = false;
    const int slot = WheelSpin::slotAt(_spin.getRotation());
    // Without the HUD there is no bag button to fly to. The award is still requested, and the
    // window is left to its count-down.
    if (game().ui().getOpenedUI<HudBottomRightView>()) {
        game().timer().delayCallback(FLIGHT_DELAY, {_flight, [this, slot] { flyPrize(slot); }});
    }
    DupMainController::get().requestLotteryAward();
}

// The HUD is looked up again because it may have closed during the delay before the flight. The
// light is steadied before that check, so the blinking ends with or without a flight.
void LotteryView::flyPrize(int slot) {
    const auto hud = game().ui().getOpenedUI<HudBottomRightView>();
    const auto& cell = nth(_ui.awardNode.item, slot);
    cell.light->stopAllActions();
    cell.light->setAlpha(1);
    if (!hud) return;
    const auto bag = hud->getBagBtn();
    PropItem::moveTo(cell.awardIcon, bag,
                     {_flight,
                      [this, bag] {
                          WidgetEffects::addEffectRo(bag, ARRIVAL_EFFECT, {.once = true, .remove = true});
                          close();
                      }},
                     {}, FLIGHT_SECONDS);
}
