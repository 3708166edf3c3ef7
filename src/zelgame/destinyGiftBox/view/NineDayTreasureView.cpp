/*
 * Drives a ring window through repeated phases: cells gathered, sent out one by one, turning, then
 * gathered again for a draw. refresh() gathers them and starts the spread timer, whose last tick
 * enables the draw buttons and starts the turning. draw() sends the request, gathers the ring and
 * arms the success window, which opens only when both its delay and the server's reply are in.
 * Prices, items and awards are read from the model at each use, so an event only has to trigger a
 * redraw. Delayed steps belong to _delays, which a new draw and deactive() both empty.
 */
#include "zelgame/destinyGiftBox/view/NineDayTreasureView.h"

#include <utility>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/NotchFit.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftSuccessView.h"
#include "zelgame/destinyGiftBox/view/DestinyRecordViews.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"

using namespace DestinyGiftBoxDefine;

namespace {

constexpr auto NINE_DAY_BACKGROUND = "png/img_SuperboxBg.png";
constexpr auto NINE_DAY_TITLE = "img_word08_dgb.png";
constexpr engine::Vec2 NINE_DAY_BURST_OFFSET{40, 0};
constexpr engine::Vec2 SUPER_EFFECT_OFFSET{-2, 9};
constexpr int NINE_DAY_HELP = 19960;
constexpr int NINE_DAY_COMPOSE_CLASS = 3;
constexpr int NINE_DAY_RECIPE = 5;

NineDayState& nineDay() {
    return DestinyGiftBoxController::getModel().nineDay();
}

// While the success window is up, refresh() starts no new spread and startTurning() returns at
// once, so the ring does not begin moving behind it.
bool isSuccessOpen() {
    return game().ui().isOpened<DestinyGiftSuccessView>();
}

}  // namespace

// The RingCells constructor records each cell's current position as its resting place, so the
// cells must be taken here, before anything has moved them.
void NineDayTreasureView::onCreate() {
    _ui.imgbg01->setPictureName(NINE_DAY_BACKGROUND);
    NotchFit::scaleToScreenShape(*_ui.imgMask);
    _cells = RingCells::fromBoard(_ui.awardBoxList);
}

void NineDayTreasureView::bindAllEvents() {
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.btnOne, [this] { draw(DRAW_TYPE_ONE); });
    bindEvent(_ui.btnTen, [this] { draw(DRAW_TYPE_TEN); });
    bindEvent(_ui.btnRecord, [] { game().ui().open<NineDayTreasureRecordView>(); });
    bindEvent(_ui.btnHelp,
              [this] { TipController::get().showHelp(lang(NINE_DAY_HELP), _ui.btnHelp->getScreenCenter()); });
    bindEvent(_ui.btnFrgement, [this] {
        close();
        ForgingController::get().openComposeView(NINE_DAY_COMPOSE_CLASS, NINE_DAY_RECIPE);
    });
    bindEvent(_ui.awardBoxList.wtSuperArwardClickArea,
              [this] { RingCells::showPreview(_ui.conSuperArwad, countOf(nineDay().board().getSuperItems())); });
    bindEvent(_ui.conSuperArwad, &NineDayTreasureView::hidePreview);
    bindEvent(_ui.conSuperArwad.wtItemInfoPanel.pgvAccAward, zel::ItemAdd, &NineDayTreasureView::onPreviewAdd);
}

void NineDayTreasureView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::updateNineDayTreasurePanelData>(&NineDayTreasureView::refresh);
    addGlobalEventHandler(&NineDayTreasureView::onBagRefresh);
    addGlobalEventHandler<Event::UpdateGold, Event::UpdateNineDayTreasureTimesGold>([this] {
        refreshPrices();
        refreshRedDots();
    });
    addGlobalEventHandler<Event::ResetDestinyBoxItems>(&NineDayTreasureView::onReset);
    addGlobalEventHandler(&NineDayTreasureView::onDrawAgain);
    // The reply event and the delay in draw() both call openSuccess(); whichever comes second
    // opens the window.
    addGlobalEventHandler<Event::UpdateDestinyGiftAward>(&NineDayTreasureView::openSuccess);
    // The event serves more than this window, so one without isNineDay is ignored. Ours withdraws
    // a due success window and sends the cells out again with the buttons enabled.
    addGlobalEventHandler<Event::RingDrawFreed>([this](const Event::RingDrawFreed& event) {
        if (!event.isNineDay) return;
        _isSuccessDue = false;
        onReset();
    });
}

void NineDayTreasureView::active() {
    _isSuccessDue = false;
    refresh();
}

// Undoes what refresh() and draw() leave running. The timer id is set to 0 as it is killed because
// other methods take a nonzero id for a live timer. Stopping _cells drops the callback of a gather
// under way, which would otherwise add the burst effect after it was removed here.
void NineDayTreasureView::deactive() {
    if (_spreadTimer != 0) killTimer(std::exchange(_spreadTimer, 0));
    _remaining.stop();
    _delays.dropCallbacks();
    _isSuccessDue = false;
    WidgetEffects::removeEffect(_ui.awardBoxList.wtSuperaward_1.imgsuperaward.imgsuperaward02, FIRST_SUPER_EFFECT);
    WidgetEffects::removeEffect(_ui.awardBoxList.wtSuperaward_2, SECOND_SUPER_EFFECT);
    WidgetEffects::removeEffect(_ui.awardBoxList, BURST_EFFECT);
    stopTurning();
    _cells->stop();
}

// Runs on activation and again at each panel update, so it must bear repeating: an effect is added
// only if findEffect() does not find it, and running turns are stopped before the cells are
// gathered.
void NineDayTreasureView::refresh() {
    hidePreview();
    const auto firstSuper = _ui.awardBoxList.wtSuperaward_1.imgsuperaward.imgsuperaward02;
    if (!WidgetEffects::findEffect(firstSuper, FIRST_SUPER_EFFECT))
        WidgetEffects::addEffectRo(firstSuper, FIRST_SUPER_EFFECT, {.offset = SUPER_EFFECT_OFFSET});
    const auto secondSuper = _ui.awardBoxList.wtSuperaward_2.get();
    if (!WidgetEffects::findEffect(secondSuper, SECOND_SUPER_EFFECT))
        WidgetEffects::addEffectRo(secondSuper, SECOND_SUPER_EFFECT, {.offset = SUPER_EFFECT_OFFSET});
    stopTurning();
    refreshPrices();
    refreshFragments();
    // The buttons stay off until spreadTick() has sent out the last cell or onReset() enables
    // them. With the success window open no spread is started here, so the cells stay gathered
    // until one of those later steps.
    setDrawsEnabled(false);
    _cells->showItems(nineDay().board(), {.needsPosition = false, .showsTip = false});
    _cells->gatherAtOnce();
    if (!isSuccessOpen()) {
        _spreadTicks = 0;
        // An update in the middle of a spread begins again at cell 1; without killing the old
        // timer, two would advance the same tick count.
        if (_spreadTimer != 0) killTimer(_spreadTimer);
        _spreadTimer = setTimer(SPREAD_TICK, &NineDayTreasureView::spreadTick);
    }
    refreshRedDots();
    countDownToEnd();
}

void NineDayTreasureView::refreshPrices() {
    RingCells::showPrice(*_ui.labOneNeedGold, nineDay().board().getOnePrice());
    RingCells::showPrice(*_ui.labTenNeedGold, nineDay().board().getTenPrice());
}

// A price of 0 means a free draw, and that alone puts the dot on a draw button; the third button's
// dot is decided by the model.
void NineDayTreasureView::refreshRedDots() {
    UIUtil::setRedDocVisible(_ui.btnOne, nineDay().board().getOnePrice() == 0);
    UIUtil::setRedDocVisible(_ui.btnTen, nineDay().board().getTenPrice() == 0);
    UIUtil::setRedDocVisible(_ui.btnFrgement, DestinyGiftBoxModel::isRedNineDayTreasureOnSuiPian());
}

void NineDayTreasureView::refreshFragments() {
    _ui.blabSuiPianNumber->setText(std::to_string(BagController::getModel().getCntByItemTId(NineDayTreasureSuipianID)));
}

void NineDayTreasureView::onBagRefresh(const Event::BagRefresh& event) {
    if (!BagModel::isItemCountChangedInBag(event, NineDayTreasureSuipianID)) return;
    refreshFragments();
    refreshRedDots();
}

void NineDayTreasureView::setDrawsEnabled(bool enabled) {
    for (const auto& button : {_ui.btnOne.get(), _ui.btnTen.get()}) {
        button->setEnabled(enabled);
        button->setGrayEnabled(!enabled);
    }
}

// Ticks 1 to 14 each send out the cell of that number; tick 15 ends the spread. Ring cell 12
// leaves three ticks, 0.3 seconds, before that and flies for 0.2, so the ring is in place when the
// turning starts.
void NineDayTreasureView::spreadTick() {
    ++_spreadTicks;
    if (_spreadTicks <= RingCells::COUNT) return _cells->sendOut(_spreadTicks, SPREAD_SECONDS);
    killTimer(std::exchange(_spreadTimer, 0));
    setDrawsEnabled(true);
    startTurning();
}

// Turning starts again from step 1, counted from the resting places, and the direct call to
// turnStep() makes the first move at once. A timer left from an earlier round is killed first.
void NineDayTreasureView::startTurning() {
    if (isSuccessOpen()) return;
    _isTurning = true;
    _turnStep = 1;
    if (_turnTimer != 0) killTimer(_turnTimer);
    _turnTimer = setTimer(TURN_SECONDS, &NineDayTreasureView::turnStep);
    turnStep();
}

void NineDayTreasureView::turnStep() {
    // draw() only clears the flag and leaves the timer running, so the next tick ends it here,
    // unless startTurning() has replaced it before.
    if (!_isTurning) return stopTurning();
    for (int cell = 1; cell <= RING_CELLS; ++cell) {
        // The target is counted from the cell's own number, not from where it is now, so the step
        // grows by one each turn. At step 1, cell 11 gives 12 % 12 = 0, which stands for place 12,
        // and cell 12 gives 1; at step 12 each cell is home again. The move lasts as long as the
        // timer's interval, so the turns follow without a pause.
        const int target = (cell + _turnStep) % RING_CELLS;
        _cells->moveRingCell(cell, target == 0 ? RING_CELLS : target, TURN_SECONDS);
    }
    ++_turnStep;
}

void NineDayTreasureView::stopTurning() {
    _isTurning = false;
    if (_turnTimer != 0) killTimer(std::exchange(_turnTimer, 0));
    _cells->stopRing();
}

// A new panel may move the end.
void NineDayTreasureView::countDownToEnd() {
    RingCells::countDown(_remaining, _ui.rlabRemainingTime, nineDay().board().getEndTime(), [this] { close(); });
}

// Too little gold or a refused request leaves the ring and the draw state unchanged. The reply
// count is read before the request is sent, so this draw's reply always counts as later: with 3
// replies at the draw, the window waits for the fourth.
void NineDayTreasureView::draw(int drawType) {
    if (!DestinyGiftBoxController::getModel().checkGold(drawType)) return UIUtil::openGoldNotEnoughTipsView();
    const int replies = nineDay().getReplyCount();
    if (!DestinyGiftBoxController::get().reqNineDayTreasure(drawType)) return;
    _drawType = drawType;
    _repliesAtDraw = replies;
    _isSuccessDue = false;
    // Besides an earlier draw's success delay, this drops a turning start still pending from
    // onReset(), which would pull the gathered cells back out.
    _delays.dropCallbacks();
    game().timer().delayCallback(SUCCESS_DELAY, {_delays, [this] {
                                                     _isSuccessDue = true;
                                                     openSuccess();
                                                 }});
    _isTurning = false;
    _cells->gather(GATHER_SECONDS, [this] {
        const auto board = _ui.awardBoxList.get();
        // A burst left from an earlier draw is removed so that the new one plays from its start.
        WidgetEffects::removeEffect(board, BURST_EFFECT);
        WidgetEffects::addEffectRo(board, BURST_EFFECT,
                                   {.offset = NINE_DAY_BURST_OFFSET, .once = true, .remove = true});
    });
    setDrawsEnabled(false);
}

// The success window shows this draw's reply: once half a second has passed and the reply has come.
void NineDayTreasureView::openSuccess() {
    if (!_isSuccessDue || nineDay().getReplyCount() <= _repliesAtDraw) return;
    // Cleared before opening, so a further reply event cannot open the window twice for one draw.
    // When the check above fails, the flag stays as it is for the next call.
    _isSuccessDue = false;
    DestinyGiftBoxController::get().openDestinyGiftSuccessView({.titleUrl = NINE_DAY_TITLE,
                                                                .awardDataList = nineDay().getAwardList(),
                                                                .needGold = nineDay().board().priceOf(_drawType)});
}

// Here all cells leave together instead of one per tick. Turning follows 1.5 seconds later, unless
// a new draw drops the delay or the success window is open by then.
void NineDayTreasureView::onReset() {
    for (int cell = 1; cell <= RingCells::COUNT; ++cell) _cells->sendOut(cell, SPREAD_SECONDS);
    setDrawsEnabled(true);
    game().timer().delayCallback(RESET_DELAY, {_delays, [this] { startTurning(); }});
}

// Any count other than 1 is taken as a ten draw. This path does not pass through the buttons, so
// their disabled state does not hold it back.
void NineDayTreasureView::onDrawAgain(const Event::OnceAgainShop& event) {
    draw(event.times == 1 ? DRAW_TYPE_ONE : DRAW_TYPE_TEN);
}

void NineDayTreasureView::onPreviewAdd(const zel::ItemEvent& event) {
    const auto& list = nineDay().board().getSuperItems();
    RingCells::fillPreview(event.item, list, event.index);
}

void NineDayTreasureView::hidePreview() {
    RingCells::hidePreview(_ui.conSuperArwad);
}
