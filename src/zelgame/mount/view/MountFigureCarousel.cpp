/*
 * Shows one step's figure at a time and turns to a neighbour on an arrow press or a swipe. Turns
 * go through showBodyByIndex, which swaps the figure, refreshes name, state line, attributes and
 * arrows, and records the step in the shared page state. Two flags hold touches back: isRunAction
 * while a figure slides, and showStand until a new single-part figure reports back. The preview of
 * the next step is a second figure with its own name and arrow, put up by showDoubleBody, timed by
 * onHideTick and taken down with a slide or at once.
 */
#include "zelgame/mount/view/MountFigureCarousel.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "schema/mount_step.h"
#include "texts/common.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/mount/view/MountContent.h"

namespace {

namespace Define = MountDefine;
using namespace engine::action;

// The current figure moves left by this, and the next one, put a whole offset to the right, moves
// left by the same, so they end one offset apart with the middle between them.
constexpr float HALF_PREVIEW_DISTANCE = Define::DoubleMountOffset / 2;
/// A single-part mount stands this much below its offset.
constexpr float MOUNT_DROP = 50;
constexpr int FADED_FIGURE_OPACITY = 150;
constexpr double NAME_FADE_BACK = 0.1;
constexpr double HIDE_TICK = 1;
constexpr int FIGURE_STATE_CHOOSE = 0;
constexpr int FIGURE_STATE_LOCKED = 1;
constexpr int FIGURE_STATE_IN_USE = 2;

}  // namespace

int MountFigureCarousel::kind() const {
    return _page.state().currType;
}

void MountFigureCarousel::bind() {
    const auto& ui = _page.ui();
    ui.figureArea.leftArrow->subscribeEvent(zel::Clicked,
                                            {this, [this] { showBodyByIndex(_page.state().curShowIndex - 1, true); }});
    ui.figureArea.rightArrow->subscribeEvent(zel::Clicked,
                                             {this, [this] { showBodyByIndex(_page.state().curShowIndex + 1, true); }});
    ui.figureArea.showBody->subscribeEvent(zel::TouchBegan, {this, &MountFigureCarousel::onTouchBegan});
    ui.figureArea.showBody->subscribeEvent(zel::TouchMoved, {this, &MountFigureCarousel::onTouchMoved});
    ui.figureArea.showBody->subscribeEvent(zel::TouchEnded, {this, &MountFigureCarousel::onTouchEnded});
    ui.mountState.changeFigure->subscribeEvent(
        zel::Clicked, {this, [this] {
                           const auto row = MountController::getMountConfig(kind(), _page.state().curShowIndex);
                           if (row) MountController::get().requestConsumeFigure(kind(), row->figure);
                       }});
}

// Builds the figure from the step's model data. A step without any is logged and gives an empty
// figure, which callers have to allow for. The shift moves both the figure and its stand.
ShownFigure MountFigureCarousel::addMount(int step, engine::Vec2 shift) {
    const auto look = MountController::getModelData(kind(), step);
    if (!look) {
        log_error_once("step {} of kind {} has no figure", step, kind());
        return {};
    }
    const engine::Vec2 origin = engine::Vec2(Define::MOUNT_OFFSETX, Define::MOUNT_OFFSETY) + shift;
    const bool dropsSingle = kind() == Define::MOUNT_TYPE::TYPE_ZQ && !look->isDoublePart();
    const engine::Vec2 place = origin + look->place - engine::Vec2(0, dropsSingle ? MOUNT_DROP : 0);
    // A single-part figure blocks swipes until its callback sets showStand again. The flag is set
    // before create, so that a callback run inside it would not be overwritten.
    showStand = !look->isDoublePart();
    return ShownFigure::create(_page.ui().figureArea.showBody, *look, place, origin + look->standPlace,
                               {*this, [this] { showStand = true; }});
}

void MountFigureCarousel::showBodyByIndex(int step, bool slide) {
    MountPageState& state = _page.state();
    if (isRunAction || state.isOneKeyDown) return;
    // There is no step to turn to, as when step 0 is asked for from step 1, so a figure dragged
    // aside goes back to its place.
    if (!MountController::checkIsVaildStep(kind(), step)) return resetMountMove();
    if (state.isShowDoubleBody) clearDoubleBody();
    if (!slide) {
        _current.release();
        _current = addMount(step);
    } else {
        // curShowIndex still holds the step being left, which gives the direction: from 3 to 4 the
        // comparison is true, from 3 to 2 false. It must not be updated above this line.
        FigureSlide::slideOut(_current, step > state.curShowIndex);
        _current = addMount(step);
        isRunAction = true;
        FigureSlide::fadeIn(_current, {*this, [this] { isRunAction = false; }});
    }
    updateFigureState(step);
    updateName(step);
    _page.attributes().updateAttr(step);
    state.curShowIndex = step;
    refreshArrowState(step);
}

void MountFigureCarousel::refreshArrowState(int step) {
    _page.ui().figureArea.leftArrow->setVisible(step > 1);
    _page.ui().figureArea.rightArrow->setVisible(!MountController::checkIsMaxStepByStep(kind(), step));
}

void MountFigureCarousel::onTouchBegan(const zel::TouchEvent& touch) {
    if (isRunAction || !showStand) return;
    _swipe.begin(touch.location);
}

void MountFigureCarousel::onTouchMoved(const zel::TouchEvent& touch) {
    if (isRunAction || !showStand || _page.state().isOneKeyDown || !_swipe.isTracking()) return;
    const int shown = _page.state().curShowIndex;
    switch (FigureSwipe::turnOf(_swipe.distance(touch.location))) {
        // The swipe is cleared before turning, so the rest of the same touch neither turns a
        // second step nor drags the new figure.
        case FigureSwipe::Turn::Previous: _swipe.clear(); return showBodyByIndex(shown - 1, true);
        case FigureSwipe::Turn::Next: _swipe.clear(); return showBodyByIndex(shown + 1, true);
        case FigureSwipe::Turn::None:
            if (const auto figure = _current.node())
                figure->setPositionX(figure->getPositionX() + _swipe.follow(touch.location));
    }
}

// Handles a touch that has not turned a figure while moving. Its distance can still turn one;
// otherwise it takes a preview down or sends the figure back to its place.
void MountFigureCarousel::onTouchEnded(const zel::TouchEvent& touch) {
    if (isRunAction || _page.state().isOneKeyDown || !_swipe.isTracking()) return;
    const int shown = _page.state().curShowIndex;
    const auto turn = FigureSwipe::turnOf(_swipe.distance(touch.location));
    _swipe.clear();
    if (turn == FigureSwipe::Turn::Previous) return showBodyByIndex(shown - 1, true);
    if (turn == FigureSwipe::Turn::Next) return showBodyByIndex(shown + 1, true);
    if (_page.state().isShowDoubleBody) return hideDoubleBody();
    resetMountMove();
}

void MountFigureCarousel::resetMountMove() {
    // Without a figure there is no slide to clear isRunAction at its end, so the flag must not be
    // set.
    if (!_current) return;
    isRunAction = true;
    FigureSlide::snapBack(_current, {*this, [this] { isRunAction = false; }});
}

void MountFigureCarousel::updateFigureState(int step) {
    const auto& state = _page.ui().mountState;
    state->setVisible(true);
    const auto record = MountController::get().getInfoByType(kind());
    const auto row = MountController::getMountConfig(kind(), step);
    // A record at step 3 leaves step 4 locked and names 4 as the step to reach; without a record
    // the step is locked whatever its number.
    if (!record || record->step < step) {
        state->setState(FIGURE_STATE_LOCKED);
        state.preView.txtLabel->setText(lang(text::UnlockedAtStep, step));
    } else {
        state->setState(row && row->figure == record->figure ? FIGURE_STATE_IN_USE : FIGURE_STATE_CHOOSE);
    }
}

void MountFigureCarousel::updateName(int step) {
    const auto& ui = _page.ui();
    const auto look = MountController::getModelData(kind(), step);
    ui.figureArea.nameNode->setVisible(look.has_value());
    if (!look) return;
    ui.figureArea.nameNode.mountName->setPictureName("icons/mounts/" + look->artName + ".png");
    ui.figureArea.nameNode.stepPlate.blabClassNum->setText(uprightStepText(step));
}

void MountFigureCarousel::showDoubleBody() {
    MountPageState& state = _page.state();
    if (state.isShowDoubleBody) {
        // A further call only restarts the count of the preview that is already up.
        hideDoubleCountTimer = 1;
        return;
    }
    if (!_doubleTimer) {
        hideDoubleCountTimer = 1;
        _doubleTimer = game().timer().setTimer(HIDE_TICK, {this, &MountFigureCarousel::onHideTick});
    }
    const int current = MountController::get().getConsumeStep(kind());
    // The preview pairs the step from getConsumeStep with the one after it, so a player who has
    // browsed elsewhere is brought back first.
    if (state.curShowIndex != current) {
        _current.release();
        _current = addMount(current);
        updateName(current);
        state.curShowIndex = current;
        refreshArrowState(current);
    }
    if (!MountController::checkIsVaildStep(kind(), current + 1)) return;
    _next = addMount(current + 1, {Define::DoubleMountOffset, 0});
    if (const auto figure = _current.node()) {
        figure->stopAllActions();
        figure->runAction(sequence({moveBy(Define::FIGURE_SLIDE_TIME, {-HALF_PREVIEW_DISTANCE, 0}),
                                    fadeTo(Define::FIGURE_SLIDE_TIME, FADED_FIGURE_OPACITY)}));
    }
    showNextName(current + 1);
    const auto& name = _page.ui().figureArea.nameNode;
    name->runAction(fadeTo(Define::FIGURE_SLIDE_TIME, Define::DoubleMountOpacity));
    // The current figure slides over its step's plate, which would lie muddled on it: while the preview is up both
    // figures go by their names alone, as the next one does.
    name.stepPlate->stopAllActions();
    name.stepPlate->runAction(fadeOut(Define::FIGURE_SLIDE_TIME));
    // These start clear and slide in together by the same distance, so the spacing given to them
    // beforehand holds.
    for (const auto& node :
         {Ptr<zel::Widget>(_next.node()), Ptr<zel::Widget>(_nextName), Ptr<zel::Widget>(_nextArrow)}) {
        if (!node) continue;
        node->setAlpha(0);
        node->runAction(
            spawn({fadeIn(Define::FIGURE_SLIDE_TIME), moveBy(Define::FIGURE_SLIDE_TIME, {-HALF_PREVIEW_DISTANCE, 0})}));
    }
    state.isShowDoubleBody = true;
    // The state line and attributes speak of the next step, while curShowIndex stays on the
    // current one.
    updateFigureState(current + 1);
    _page.attributes().updateAttr(current + 1);
}

void MountFigureCarousel::showNextName(int step) {
    const auto& ui = _page.ui();
    const auto area = ui.figureArea.nameNode->getParentWidget();
    const auto at = ui.figureArea.nameNode->getPosition();
    const float across = ui.figureArea.showBody->getWidth();
    if (!_nextName) {
        const Shared<zel::Widget> copy = ui.figureArea.nameNode->clone();
        area->addChild(copy);
        _nextName = Ptr<zel::Widget>(copy);
    }
    // The next name stands a whole area's width to the right of the current one and comes in with its figure, which
    // brings it over the middle of that figure. A wing fills the area's height, so a step plate there would stand on
    // the figure; the state line under the figures already names the step that unlocks it.
    const auto name = Ptr<zel::Widget>(_nextName);
    name->setPosition(at.x + across, at.y);
    const auto look = MountController::getModelData(kind(), step);
    if (look) name->getChild<zel::Picturebox>("mountName")->setPictureName("icons/mounts/" + look->artName + ".png");
    name->getChild<zel::Widget>("stepPlate")->setVisible(false);
    // The arrow points from the current figure to the next one, in the gap between them under the figures.
    const auto arrow = area->createChild<zel::Picturebox>("nextArrow");
    arrow->setPictureName("img_right01.png");
    // The start lies half a preview distance right of the middle, which the slide in
    // showDoubleBody takes off again: in an area 600 wide with a half distance of 100 it goes from
    // 400 to 300.
    arrow->setPosition(across / 2 + HALF_PREVIEW_DISTANCE, at.y - ui.figureArea.showBody->getHeight() / 2);
    _nextArrow = Ptr<zel::Widget>(arrow);
}

// From a count of 1, the first tick brings it to 0 and the second hides the preview, so it stays
// one to two seconds after the last restart of the count. While isOneKeyDown is set the count
// stands still.
void MountFigureCarousel::onHideTick() {
    if (hideDoubleCountTimer <= 0) {
        stopHideTimer();
        hideDoubleBody();
    }
    if (!_page.state().isOneKeyDown) --hideDoubleCountTimer;
}

void MountFigureCarousel::stopHideTimer() {
    if (_doubleTimer) game().timer().killTimer(*_doubleTimer);
    // The empty optional lets showDoubleBody start a new timer and makes a second stop do nothing.
    _doubleTimer.reset();
}

void MountFigureCarousel::hideDoubleBody() {
    stopHideTimer();
    MountPageState& state = _page.state();
    for (const auto& node :
         {Ptr<zel::Widget>(_next.node()), Ptr<zel::Widget>(_nextName), Ptr<zel::Widget>(_nextArrow)}) {
        if (!node) continue;
        node->stopAllActions();
        node->runAction(sequence({spawn({fadeOut(Define::FIGURE_SLIDE_TIME),
                                         moveBy(Define::FIGURE_SLIDE_TIME, {Define::DoubleMountOffset, 0})}),
                                  removeSelf()}));
    }
    // The handles are emptied while the nodes are still leaving, each removing itself at the end
    // of its sequence, so a preview put up meanwhile starts with new ones.
    _next = {};
    _nextName = {};
    _nextArrow = {};
    state.isShowDoubleBody = false;
    if (const auto figure = _current.node()) {
        figure->stopAllActions();
        // The way back leads to the home position rather than by a fixed distance, as the slide
        // may have been stopped anywhere on its way.
        figure->runAction(
            spawn({fadeIn(Define::FIGURE_SLIDE_TIME), moveTo(Define::FIGURE_SLIDE_TIME, _current.home())}));
    }
    showNameWhole(Define::FIGURE_SLIDE_TIME);
    const int current = MountController::get().getConsumeStep(kind());
    updateFigureState(current);
    _page.attributes().updateAttr(current);
}

void MountFigureCarousel::clearDoubleBody() {
    stopHideTimer();
    _next.release();
    _current.settle();
    showNameWhole(NAME_FADE_BACK);
    for (const auto& node : {Ptr<zel::Widget>(_nextName), Ptr<zel::Widget>(_nextArrow)}) {
        if (node) node->destroy();
    }
    _nextName = {};
    _nextArrow = {};
    _page.state().isShowDoubleBody = false;
}

void MountFigureCarousel::release() {
    clearDoubleBody();
    _current.release();
    // Set by hand, as the slide that would have cleared it may have been cut short by the release.
    isRunAction = false;
    showStand = true;
    _swipe.clear();
    // Stops the short fade that clearDoubleBody has just begun and makes the name whole at once.
    showNameWhole(0);
}

void MountFigureCarousel::showNameWhole(double seconds) {
    const auto& name = _page.ui().figureArea.nameNode;
    // showDoubleBody fades the plate on its own, so it has to be brought back on its own too.
    for (const Ptr<zel::Widget> node : {Ptr<zel::Widget>(name), Ptr<zel::Widget>(name.stepPlate)}) {
        node->stopAllActions();
        if (seconds > 0)
            node->runAction(fadeIn(seconds));
        else
            node->setAlpha(1);
    }
}
