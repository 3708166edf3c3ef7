/*
 * Runs the experience side of the pet tab: books are spent by touching or holding a cell, and the
 * bar follows the figures that come back as events. A touch goes to BookHold, which decides how
 * many books to use and when; useExpBook caps that number by the bag and sends the request without
 * changing the pet itself. PetExpChange and PetLevelUpdate later lead to refreshExpBar, which
 * either sets the bar at once or lets runBar animate it. The state shared between calls is the
 * hold with its one timer, the guide arrow's widget and the bar value counted across levels.
 * stop() ends the hold and takes the arrow away.
 */
#include "zelgame/pet/view/nature/NatureBooks.h"

#include <cmath>

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Clock.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "protocol/PetProtocol.h"
#include "schema/item_data.h"
#include "texts/attributes.h"
#include "texts/common.h"
#include "texts/holyShield.h"
#include "texts/pet.h"
#include "texts/pet_model.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/nature/PetNatureRules.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double BAR_DELAY = 0.05;
constexpr double BAR_SECONDS = 2.1;
// The bar's own span for one level; the animation in runBar subtracts it once a level's end is
// passed.
constexpr int BAR_LEVEL = 100;
constexpr int USED_EFFECT = 70121;
constexpr engine::Vec2 USED_EFFECT_OFFSET{5, 0};
constexpr double BOOK_PARTICLE_SECONDS = 0.2;
constexpr double ARROW_SECONDS = 1.5;
constexpr int ARROW_TEXT = 6101;
/// The levelling tutorial's step that uses a book.
constexpr int BOOK_GUIDE_STEP = 3;
constexpr int ARROW_LEFT = 1;

std::int64_t bagCount(int tid) {
    return BagController::getModel().getCntByItemTId(tid);
}

// A book's worth is the first entry of its effect_param. A missing item row or an empty list
// counts as 0, so such a book never brings a pet any nearer to its level.
std::int64_t experienceOf(int bookTid) {
    const auto row = ConfigManager::getItemData(bookTid);
    return row && !row->effect_param.empty() ? row->effect_param.front() : 0;
}

/// Whether so many of the book bring the companion to its next level, where its attributes rise. One at its top
/// level or at its master's takes none (the server says why).
bool reachesNextLevel(const PetInfoVo& pet, int bookTid, std::int64_t count) {
    // With 80 experience held, 200 needed and a book worth 50, three books give 230 and reach the
    // level, while two give 180 and do not.
    return pet.getLevel() < PetConst::Pet_MAX_LV() && pet.getCanUpLevel() &&
           pet.getExp() + experienceOf(bookTid) * count >= pet.getNeedExp();
}

/// The book that the levelling tutorial uses, one at a time.
int guideBook() {
    // Places count from 1 here, so this is the second entry of ExpBook.
    return nth(PetConst::ExpBook, 2);
}

}  // namespace

NatureBooks::NatureBooks(PetNatureView& tab) : NaturePart(tab) {
    const auto& nature = _ui.page.message.nature;
    onClick(nature.addexp, [this] { onAddExp(); });
    onClick(nature.exptouch, [this] { onAddExp(); });
    onClick(_ui.levelupneed.expClose, [this] { hideExpView(); });
    for (int place = 1; place <= countOf(_ui.levelupneed.book); ++place) {
        const Ptr<zel::Widget> book = nth(_ui.levelupneed.book, place);
        // The place is captured by value because the loop variable is gone when the touch comes.
        // Lifting the finger and sliding off the cell both end the hold; without the second, books
        // would go on being spent with the finger elsewhere.
        book->subscribeEvent(zel::TouchBegan, {this, [this, place] { onTouchBegan(place); }});
        book->subscribeEvent(zel::TouchEnded, {this, [this] { stopHold(); }});
        book->subscribeEvent(zel::TouchLeaved, {this, [this] { stopHold(); }});
    }
}

void NatureBooks::listen(PetNatureView& tab) {
    using namespace Event;
    listenTo<BagUpdate, BagAdd, BagDel>(tab, [this] { refreshExpBookView(); });
    listenTo<PetExpChange>(tab, [this](const PetExpChange& event) { refreshExpBar(event.petId); });
    listenTo<PetLevelUpdate>(tab, [this](const PetLevelUpdate& event) {
        // A level gained by a pet other than the shown one moves neither the bar nor the banner.
        const auto shown = pet();
        if (!shown || event.id != shown->getId()) return;
        refreshExpBar(event.id);
        const std::int64_t gain = PetNatureRules::levelUpFightGain(shown->getAptitude(), event.changeLv);
        if (game().ui().findView<PetNatureView>()) TipController::get().petLevelUpSuccess(event.changeLv, gain);
    });
}

double NatureBooks::wallClock() const {
    return game().clock().unixSeconds();
}

// Closes the panel and starts the hold afresh from the present time, on the same clock that
// onTouchBegan and onTick pass to it.
void NatureBooks::reset() {
    _ui.levelupneed->setVisible(false);
    _hold.reset(wallClock());
}

// Ends a running hold first, so that no tick spends a book after the tab is left, then removes the
// arrow only if the widget it points at still exists.
void NatureBooks::stop() {
    stopHold();
    if (const auto arrow = _bookArrow.get()) GuideController::get().removeGuideArrowOf(arrow);
    _bookArrow = nullptr;
}

void NatureBooks::onAddExp() {
    // The counts are written before the panel is toggled, so it opens with what the bag holds now.
    // The guide is checked afterwards because the panel's visibility has just changed.
    refreshExpBookView();
    _ui.levelupneed->setVisible(!_ui.levelupneed->isVisible());
    _tab.checkGuide();
}

void NatureBooks::hideExpView() {
    _ui.levelupneed->setVisible(false);
}

void NatureBooks::refreshExpBookView() {
    // One place number serves both lists, so the order of ExpBook must match the order of the book
    // cells in the layout.
    for (int place = 1; place <= countOf(PetConst::ExpBook); ++place) {
        const int tid = nth(PetConst::ExpBook, place);
        const auto& cell = nth(_ui.levelupneed.book, place);
        const auto row = ConfigManager::getItemData(tid);
        const std::int64_t count = bagCount(tid);
        cell.bookicon->setGrayEnabled(count == 0);
        // State 0 serves both for a book the bag lacks and for one without an item row. Other
        // colours are held within 0 to 6.
        cell.simg->setState(count == 0 || !row ? 0 : std::clamp(row->defaultcolor, 0, 6));
        cell.count->setText(count);
        // Without a row the icon, frame and count are already written, but name and description
        // keep whatever text they had.
        if (!row) continue;
        cell.name->setText(row->name);
        UIUtil::setNameColorByStep(cell.name, std::clamp(row->defaultcolor, 0, 6));
        cell.des->setText(fmt::format("+{}{}", experienceOf(tid), lang(text::WordExp)));
    }
}

void NatureBooks::notifiUseExpBook(int place) {
    refreshExpBookView();
    _ui.levelupneed->setVisible(true);
    const auto book = findNth(_ui.levelupneed.book, place);
    if (!book) return;
    GuideController& guide = GuideController::get();
    // An arrow that is still up is taken away before the new one is made, so that calls in quick
    // succession do not leave two.
    if (_bookArrow) guide.removeGuideArrow();
    guide.createGuideArrow(*book, lang(ARROW_TEXT), ARROW_LEFT);
    _bookArrow = book->get();
    // The arrow goes by itself after a second and a half. The callback keeps only a weak hold on
    // the cell and tests it, since the cell may have been destroyed in the meantime.
    game().timer().delayCallback(ARROW_SECONDS, {_tab.openOwner(), [this, target = Weak<zel::Widget>(book->get())] {
                                                     if (const auto widget = target.get())
                                                         GuideController::get().removeGuideArrowOf(widget);
                                                     _bookArrow = nullptr;
                                                 }});
}

// ---- Holding a book.

void NatureBooks::onTouchBegan(int place) {
    // A touch may call for a book at once, before any timer runs; the result is empty when it does
    // not. The place in it, rather than the touched one, picks the book.
    const auto use = _hold.touch(place, wallClock());
    if (use) useExpBook(petId(), nth(PetConst::ExpBook, use->book), use->count);
    _hold.start();
    startTicking();
}

// Kills the old timer before setting another, so at most one runs. The time of the last tick is
// also set anew, which keeps time from before the start out of the first tick's elapsed time.
void NatureBooks::startTicking() {
    if (_holdTimer) game().timer().killTimer(*_holdTimer);
    _holdTimer.reset();
    if (!_hold.isHolding()) return;
    _lastTick = wallClock();
    _holdTimer = game().timer().setTimer(_hold.interval(), {_tab.openOwner(), [this] { onTick(); }});
}

void NatureBooks::onTick() {
    const double now = wallClock();
    // The interval is read before tick(), which may change it; the comparison at the end needs the
    // old value.
    const double interval = _hold.interval();
    // The hold is given the time that really passed since the last tick, not the timer's nominal
    // interval.
    const auto use = _hold.tick(now, now - _lastTick);
    _lastTick = now;
    // useExpBook can call stopHold when the bag is empty or the pet is at its top level, so
    // whether the hold goes on is asked only after it.
    if (use) useExpBook(petId(), nth(PetConst::ExpBook, use->book), use->count);
    // A faster speed replaces the timer.
    if (_hold.isHolding() && _hold.interval() != interval) startTicking();
}

// Safe to call when nothing is held, as the touch events and stop() may do: the timer is killed
// only if there is one, and its id is cleared so that it is not killed twice.
void NatureBooks::stopHold() {
    _hold.release();
    if (_holdTimer) game().timer().killTimer(*_holdTimer);
    _holdTimer.reset();
}

void NatureBooks::useExpBook(const std::string& id, int tid, std::int64_t count) {
    // Asking for 10 with 3 in the bag sends 3. With none left the count becomes 0 and the shortage
    // branch below ends the hold, or each tick would show the message again.
    count = std::min(count, bagCount(tid));
    game().audio().playEffect("ui_lq");
    if (count <= 0) {
        stopHold();
        endBookGuide();
        TipController::get().showMsgOnNode(lang(text::ItemShortage));
        PropsController::get().showItemTips(PropsController::createPropsVo({.itemTid = tid}));
        return;
    }
    const auto shown = pet();
    if (shown && shown->getLevel() >= PetConst::Pet_MAX_LV()) {
        stopHold();
        endBookGuide();
        return TipController::get().showMsgOnNode(lang(text::PetAtTopLevel));
    }
    // Nothing is taken from the bag or added to the pet here. The pet still has its figures from
    // before the use, which is what reachesNextLevel below needs for its forecast.
    sendNetMsg(CS_PET_USE_BY_TID{.pet_id = id, .tid = tid, .count = count});
    // Only a book that brings a level raises what the tutorial's next step points at; without one it has no rise to
    // show.
    if (shown && !reachesNextLevel(*shown, tid, count))
        endBookGuide();
    else
        _tab.checkGuide();
    UIUtil::addEffect(_ui.page.message.nature.bar, USED_EFFECT,
                      {.offset = USED_EFFECT_OFFSET, .once = true, .remove = true});
    // The particle starts from the cell of the book used; a tid that is not among the experience
    // books has no place and sends none.
    if (const auto place = PetConst::ExpBookIndex(tid))
        flyParticle(nth(_ui.levelupneed.book, *place), {0, 0}, 0, BOOK_PARTICLE_SECONDS);
}

// Asks for one book only, in keeping with the tutorial's single use, even when several in the bag
// would reach the level together.
bool NatureBooks::guideBookRaises() const {
    const auto shown = pet();
    return shown && bagCount(guideBook()) > 0 && reachesNextLevel(*shown, guideBook(), 1);
}

/// The levelling tutorial's book could not be used: it has nothing true to point at next, and lets the player go.
void NatureBooks::endBookGuide() {
    // Ends a guide step only while this very step is running, so a failed use outside the tutorial
    // leaves other guides alone.
    if (GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_LVUP_GUIDE, BOOK_GUIDE_STEP))
        GuideController::get().onGuideOneStepEnd();
}

// ---- The experience bar.

void NatureBooks::writeExpText() {
    const auto shown = pet();
    if (!shown) return;
    const std::int64_t need = shown->getNeedExp();
    // A need of 0 or less means there is no next level to count towards, so a fixed text replaces
    // the fraction.
    _ui.page.message.nature.bar.exp->setText(need > 0 ? fmt::format("{}/{}", shown->getExp(), need)
                                                      : lang(text::PetExpAtTopLevel));
}

// Two ways in: without an id the bar is set on the spot, as for a newly shown pet; with one it
// waits a moment and then animates, provided the id is the shown pet's.
void NatureBooks::refreshExpBar(const std::optional<std::string>& changedPetId) {
    const auto shown = pet();
    if (!shown) return;
    if (!changedPetId) {
        const auto bar = _ui.page.message.nature.bar;
        writeExpText();
        // A tween still running would overwrite the value set below on its next step, so it is
        // stopped first.
        bar->stopAllActions();
        bar->setAnimEnabled(false);
        bar->jumpToValue(static_cast<double>(PetNatureRules::barFill(shown->getExp(), shown->getNeedExp())));
        // The widget holds the fill within one level, while this keeps the running total; the next
        // runBar starts from it.
        _barValue = PetNatureRules::barTarget(shown->getLevel(), shown->getExp(), shown->getNeedExp());
        return;
    }
    if (*changedPetId != shown->getId()) return;
    // The level is captured now and the pet is read again when the callback runs, so the two may
    // differ by then.
    game().timer().delayCallback(BAR_DELAY, {_tab.openOwner(), [this, level = shown->getLevel()] { runBar(level); }});
}

void NatureBooks::runBar(int level) {
    const auto shown = pet();
    if (!shown) return;
    writeExpText();
    const std::int64_t target = PetNatureRules::barTarget(shown->getLevel(), shown->getExp(), shown->getNeedExp());
    // The last argument tells barRun whether the top values already show the level the pet had
    // when the change was announced.
    const auto run = PetNatureRules::barRun(_barValue, target, level == _shownLevel);
    // The total never falls during a run, so a late callback with an older target cannot pull the
    // bar back. It is stored even when there is nothing to animate.
    _barValue = std::max(_barValue, target);
    if (!run) return;
    const auto bar = _ui.page.message.nature.bar;
    bar->stopAllActions();
    bar->jumpToValue(run->from);
    const Weak<zel::ProgressBar> held = bar.get();
    // A run from 80 to 130 shows 100 at progress 0.4 and 10 at progress 0.6, where the value 110
    // has passed the level's end. One subtraction is enough for values up to 200. The bar is held
    // weakly, and a step that finds it gone does nothing.
    bar->runAction(
        engine::action::tween(BAR_SECONDS, {*bar, [held, run = *run](float progress) {
                                                const double value = run.from + (run.to - run.from) * progress;
                                                if (const auto widget = held.get())
                                                    widget->jumpToValue(value > BAR_LEVEL ? value - BAR_LEVEL : value);
                                            }}));
}
