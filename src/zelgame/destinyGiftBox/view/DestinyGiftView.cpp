/*
 * Runs the destiny ring's window as a chain of timed steps guarded by the model's draw lock.
 * Opening locks the buttons, sends the cells out one per tick and then unlocks. A draw locks
 * again, gathers the cells, plays a burst and sends the request when that burst ends. The cells
 * return on a reset event, which also compares the bar with the stored progress and, if it grew,
 * flies icons to the bar and, when full, on to the title. Closing stops the timers, effects and
 * flights and releases the lock.
 */
#include "zelgame/destinyGiftBox/view/DestinyGiftView.h"

#include <utility>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/engine/action/Action.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"
#include "zelgame/destinyGiftBox/view/DestinyRecordViews.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/welfare/model/constData/WelfareDefine.h"

using namespace DestinyGiftBoxDefine;

namespace {

constexpr auto TITLE = "img_word01_dgb.png";
constexpr auto FULL_TITLE = "img_word010_dgb.png";
constexpr auto DRAW_SOUND = "ui_xfxy";
constexpr auto ICON = "ui/other/exp.png";
constexpr engine::Vec2 BURST_OFFSET{40, 0};
constexpr int HELP_TEXT = 19950;
constexpr int PROGRESS_MISSING = 19955;
constexpr int COMPOSE_CLASS = 3;
constexpr int FRAGMENT_RECIPE = 2;
constexpr int BURST_GROUPS = 3;
constexpr int GROUP_SCATTER = 20;

DestinyBoxState& destiny() {
    return DestinyGiftBoxController::getModel().destiny();
}

}  // namespace

void DestinyGiftView::onCreate() {
    setTitle("");
    // The ring's cells are built once from the board's widgets and reused each time the window
    // opens.
    _cells = RingCells::fromBoard(_ui.awardBoxList);
    _ui.labOneNeedGold->setText("0");
    _ui.labTenNeedGold->setText("0");
    _ui.wtBar.barVal->setValue(0, destiny().getTotalProgress());
    refreshTitle();
}

void DestinyGiftView::bindAllEvents() {
    bindEvent(_ui.btnOne, [this] { draw(DRAW_TYPE_ONE); });
    bindEvent(_ui.btnTen, [this] { draw(DRAW_TYPE_TEN); });
    bindEvent(_ui.btnRecord, [] { game().ui().open<DestinyGiftBoxRecordView>(); });
    bindEvent(_ui.btnHelp, [this] { TipController::get().showHelp(lang(HELP_TEXT), _ui.btnHelp->getScreenCenter()); });
    bindEvent(_ui.btnFrgement, [this] {
        close();
        ForgingController::get().openComposeView(COMPOSE_CLASS, FRAGMENT_RECIPE);
    });
    bindEvent(_ui.awardBoxList.wtSuperArwardClickArea, &DestinyGiftView::showPreview);
    bindEvent(_ui.conSuperArwad, &DestinyGiftView::hidePreview);
    bindEvent(_ui.conSuperArwad.wtItemInfoPanel.pgvAccAward, zel::ItemAdd, &DestinyGiftView::onPreviewAdd);
}

void DestinyGiftView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateDestinyBoxDrawCostGold>([this] {
        refreshPrices();
        refreshDrawRedDots();
    });
    // Gold decides more than the price labels here: the fragment count and its exchange dot are
    // brought up to date as well.
    addGlobalEventHandler<Event::UpdateGold>([this] {
        refreshPrices();
        refreshDrawRedDots();
        refreshFragments();
    });
    addGlobalEventHandler<Event::BagRefresh>(&DestinyGiftView::refreshFragments);
    addGlobalEventHandler<Event::UpdateDestinyBoxPanel>(&DestinyGiftView::countDownToEnd);
    addGlobalEventHandler(&DestinyGiftView::onLock);
    addGlobalEventHandler<Event::ResetDestinyBoxItems>(&DestinyGiftView::onReset);
    addGlobalEventHandler(&DestinyGiftView::onDrawAgain);
    // The event serves both draws, and its flag keeps a freed nine-day draw from moving this ring.
    addGlobalEventHandler<Event::RingDrawFreed>([this](const Event::RingDrawFreed& event) {
        if (!event.isNineDay) onReset();
    });
}

// Runs on opening and again after the title's burst, so each step must cope with a window that is
// already showing.
void DestinyGiftView::active() {
    refreshPrices();
    _cells->showItems(destiny().board(), {.needsPosition = true, .showsTip = true});
    refreshFragments();
    refreshBar(false);
    // The cells are put together without animation, which gives the fly-out its starting point.
    _cells->gatherAtOnce();
    _ui.btnOne->setEnabled(true);
    _ui.btnTen->setEnabled(true);
    startFlyOut();
    hidePreview();
    countDownToEnd();
    // The dots stay hidden during the fly-out; startFlyOut schedules their return after
    // RED_DOT_DELAY.
    UIUtil::setRedDocVisible(_ui.btnOne, false);
    UIUtil::setRedDocVisible(_ui.btnTen, false);
}

void DestinyGiftView::deactive() {
    _ui.labOneNeedGold->setText("0");
    _ui.labTenNeedGold->setText("0");
    // Closing in the middle of a fly-out or a gather would otherwise leave the lock held, and draw
    // refuses to start while it is.
    destiny().setDrawStateLock(false);
    if (_flyOutTimer != 0) killTimer(std::exchange(_flyOutTimer, 0));
    _remaining.stop();
    WidgetEffects::removeEffect(_ui.awardBoxList, BURST_EFFECT);
    game().audio().stopEffect(std::exchange(_drawSound, {}));
    _cells->stop();
    _flight.stop();
    // The delayed red dots, the draw request at the burst's end and the title steps are tied to
    // this owner, so they are dropped with the window.
    _steps.dropCallbacks();
}

void DestinyGiftView::refreshPrices() {
    RingCells::showPrice(*_ui.labOneNeedGold, destiny().board().getOnePrice());
    RingCells::showPrice(*_ui.labTenNeedGold, destiny().board().getTenPrice());
}

void DestinyGiftView::refreshDrawRedDots() {
    // A dot marks a free draw, that is a price of 0.
    UIUtil::setRedDocVisible(_ui.btnOne, destiny().board().getOnePrice() == 0);
    UIUtil::setRedDocVisible(_ui.btnTen, destiny().board().getTenPrice() == 0);
}

void DestinyGiftView::refreshFragments() {
    _ui.blabSuiPianNumber->setText(std::to_string(DestinyGiftBoxModel::getSuiPianNum()));
    UIUtil::setRedDocVisible(_ui.btnFrgement, DestinyGiftBoxModel::isRedOnSuiPian());
}

void DestinyGiftView::refreshTitle() {
    _ui.imgTitle->setPictureName(destiny().isProgressFull() ? FULL_TITLE : TITLE);
}

// Without force a full bar is hidden: 100 of 100 disappears on opening, while flyToBar forces it
// to show 100/100 until the burst. A total of 0 or less hides it in both cases.
void DestinyGiftView::refreshBar(bool isForced) {
    const int current = destiny().getCurProgress();
    const int total = destiny().getTotalProgress();
    const auto& bar = _ui.wtBar;
    bar.barVal->setValue(current, total);
    if (total <= 0 || (!isForced && current >= total)) {
        bar->setVisible(false);
        return;
    }
    bar->setVisible(true);
    // Restores the bar after burstToTitle has faded it out.
    bar->setAlpha(1);
    bar.labVal->setText(std::to_string(current) + "/" + std::to_string(total));
    // The text names what is still missing, so 70 of 100 gives 30.
    bar.rlabDes->setText("<text align='center'>" + lang(PROGRESS_MISSING, total - current) + "</text>");
}

void DestinyGiftView::startFlyOut() {
    destiny().setDrawStateLock(true);
    _flyOutTicks = 0;
    // A second run of active may find the earlier timer still ticking, and two timers would
    // advance the same counter.
    if (_flyOutTimer != 0) killTimer(_flyOutTimer);
    _flyOutTimer = setTimer(FLY_OUT_TICK, &DestinyGiftView::flyOutTick);
    game().timer().delayCallback(RED_DOT_DELAY, {_steps, [this] { refreshDrawRedDots(); }});
}

void DestinyGiftView::flyOutTick() {
    ++_flyOutTicks;
    // Ticks 1 to COUNT each send out the cell of that number; the next tick releases the lock and
    // ends the timer.
    if (_flyOutTicks <= RingCells::COUNT) return _cells->sendOut(_flyOutTicks, FLY_OUT_SECONDS);
    destiny().setDrawStateLock(false);
    // The id is zeroed as the timer dies, so deactive and startFlyOut do not kill it a second
    // time.
    killTimer(std::exchange(_flyOutTimer, 0));
}

// A new panel may move the end.
void DestinyGiftView::countDownToEnd() {
    RingCells::countDown(_remaining, _ui.rlabRemainingTime, destiny().board().getEndTime(), [this] { close(); });
}

// Follows the lock wherever it is changed, be it by this window or by the draw's reply in the
// model.
void DestinyGiftView::onLock(const Event::SetDestinyBoxBtnState& event) {
    _ui.btnOne->setEnabled(!event.blockTye);
    _ui.btnTen->setEnabled(!event.blockTye);
    _ui.btnOne->setGrayEnabled(event.blockTye);
    _ui.btnTen->setGrayEnabled(event.blockTye);
}

void DestinyGiftView::draw(int drawType) {
    const RingBoard& board = destiny().board();
    // This also stops a repeat asked for by the result window while the ring is still moving.
    if (destiny().getDrawStateLock()) return;
    if (DestinyGiftBoxController::getModel().checkHasGold(drawType)) {
        // The type is kept in the model because the request goes out later, once the gather and
        // the burst are over.
        destiny().setCurDrawType(drawType);
        startGather();
    } else {
        UIUtil::openGoldNotEnoughTipsView();
    }
    // A free draw's dot goes away as soon as a button is pressed, for both buttons; the next price
    // or gold event works it out afresh.
    if (board.getOnePrice() == 0) UIUtil::setRedDocVisible(_ui.btnOne, false);
    if (board.getTenPrice() == 0) UIUtil::setRedDocVisible(_ui.btnTen, false);
}

void DestinyGiftView::onDrawAgain(const Event::OnceAgainShop& event) {
    // The result window sends 1 or 2, and whatever is not 1 means ten draws.
    draw(event.times == 1 ? DRAW_TYPE_ONE : DRAW_TYPE_TEN);
}

void DestinyGiftView::startGather() {
    // The lock is held from here until the draw's reply is stored, or until the window closes.
    destiny().setDrawStateLock(true);
    _drawSound = game().audio().playEffect(DRAW_SOUND);
    _cells->gather(DELAY_EFFECT_MOVE_TO_CENTER, [this] {
        const auto board = _ui.awardBoxList.get();
        // The old burst is taken off first, so that each draw plays its own from the start.
        WidgetEffects::removeEffect(board, BURST_EFFECT);
        WidgetEffects::addEffectRo(
            board, BURST_EFFECT,
            {.offset = BURST_OFFSET,
             .once = true,
             .remove = true,
             .onDone = {_steps,
                        [] { DestinyGiftBoxController::get().reqDestinyBoxDraw(destiny().getCurDrawType()); }}});
    });
}

// Brings the cells back after a draw, either when the result window closes or when the draw is
// freed.
void DestinyGiftView::onReset() {
    for (int cell = 1; cell <= RingCells::COUNT; ++cell) _cells->sendOut(cell, DELAY_EFFECT_MOVE_TO_CENTER);
    const auto& bar = _ui.wtBar;
    const int current = destiny().getCurProgress();
    // The bar still holds the value from before the draw: with 30 on the bar and 40 of 100 in the
    // model the icons fly, with 40 on both they do not. Progress beyond the total starts no
    // flight.
    if (bar->isVisible() && bar.barVal->getValue() < current && current <= destiny().getTotalProgress()) flyToBar();
}

void DestinyGiftView::flyToBar() {
    const auto root = getRootWidget();
    const engine::Vec2 centre = root->getDerivedPosition();
    _flight.fly(root, centre, _ui.wtBar.barVal->getDerivedPosition(),
                {.count = FLIGHT_ICONS, .picture = ICON, .scale = 1, .scatter = 0}, [this] {
                    _flight.glow(_ui.wtBar.barVal);
                    // Forced, because a bar that has just become full must stay visible for its
                    // glow.
                    refreshBar(true);
                    // Fullness is checked after the glow, and a full bar then passes its icons on
                    // to the title.
                    game().timer().delayCallback(BarFlight::GLOW_SECONDS, {_steps, [this] {
                                                                               if (destiny().isProgressFull())
                                                                                   burstToTitle();
                                                                           }});
                });
}

// Sends several groups of icons from the bar to the title, then swaps the title picture and, when
// the title's effect ends, starts the window's opening sequence anew.
void DestinyGiftView::burstToTitle() {
    using namespace engine::action;
    const auto root = getRootWidget();
    const engine::Vec2 from = _ui.wtBar.barVal->getDerivedPosition();
    const engine::Vec2 to = _ui.imgTitle->getDerivedPosition();
    Random& random = game().random();
    for (int group = 0; group < BURST_GROUPS; ++group) {
        // Each group starts from its own random point, shifted on either axis by up to
        // GROUP_SCATTER, so the groups do not cover one another.
        const engine::Vec2 offset{static_cast<float>(random.between(-GROUP_SCATTER, GROUP_SCATTER)),
                                  static_cast<float>(random.between(-GROUP_SCATTER, GROUP_SCATTER))};
        _flight.fly(
            root, from + offset, to, {.count = FLIGHT_ICONS, .picture = ICON, .scale = 1, .scatter = 0}, [this] {
                // Every group has this callback, so the title's children are cleared before
                // another effect is added.
                _ui.imgTitle->destroyAllChildren();
                _ui.imgTitle->setPictureName(FULL_TITLE);
                WidgetEffects::addEffectRo(_ui.imgTitle, BURST_EFFECT,
                                           {.once = true, .remove = true, .onDone = {_steps, [this] { active(); }}});
            });
    }
    // The bar is hidden once the fade ends, which also makes onReset skip its flight.
    _ui.wtBar->runAction(sequence({engine::action::fadeOut(BarFlight::GLOW_SECONDS), engine::action::hide()}));
    _ui.wtBar.barVal->setValue(0);
}

void DestinyGiftView::showPreview() {
    const auto& preview = _ui.conSuperArwad;
    RingCells::showPreview(preview, PREVIEW_CELLS);
    // Starts fully transparent so that the fade-in has something to raise.
    preview->setAlpha(0);
    preview->runAction(engine::action::fadeIn(WelfareDefine::PreviewFadeInTime));
}

void DestinyGiftView::onPreviewAdd(const zel::ItemEvent& event) {
    const auto& list = destiny().board().getSuperItems();
    RingCells::fillPreview(event.item, list, event.index);
}

void DestinyGiftView::hidePreview() {
    RingCells::hidePreview(_ui.conSuperArwad);
}
