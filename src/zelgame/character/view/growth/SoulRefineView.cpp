/*
 * Runs the page on which stars are lit and steps are turned. Buttons send a request or open
 * something else; the page changes its stars and totals when the update event comes back, which
 * redraws the balls, the attribute lines and the action panel. The step on view, kept in
 * _shownStep, may lie behind the current one after a swipe, while costs, gains and the action
 * panel follow the current step. A redraw of the middle also ends a swipe and records the home
 * position that later slides return to.
 */
#include "zelgame/character/view/growth/SoulRefineView.h"

#include <algorithm>
#include <cmath>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/SpriteWidget.h"
#include "texts/growth.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/growth/SoulLooks.h"
#include "zelgame/common/ItemCost.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/subcontroller/DupPressureController.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/tip/TipController.h"

namespace {

using CharacterDefine::SoulMaxStarNum;

// These values go to the ball's setState as they are, so their order must match the states of the
// ball's sprite.
enum SoulStarLook : int { STAR_DARK, STAR_LIT, STAR_NEXT };

constexpr int NEXT_STAR_EFFECT = 70147;
constexpr engine::Vec2 NEXT_STAR_OFFSET{7, 0};
constexpr int STAR_LIT_EFFECT = 70015;
constexpr engine::Vec2 STAR_LIT_OFFSET{-15, 0};
constexpr float SOUL_SWIPE_DISTANCE = 150;
constexpr double SOUL_SLIDE_SECONDS = 0.5;
constexpr int TOTEM_DIM_OPACITY = 128;
constexpr double TOTEM_BREATH_SECONDS = 1;

const CharacterModel& soul() {
    return CharacterController::getModel();
}

// The price depends on the step alone, so the stars of one step cost the same.
ItemCost soulStarCost() {
    const int step = soul().getCurSoulIndex();
    return {SoulState::getSoulMaterialTid(step), SoulState::getSoulMaterialNum(step)};
}

}  // namespace

void SoulRefineView::bindAllEvents() {
    bindEvent(_ui.btnHelp, [](const zel::TouchEvent& touch) {
        TipController::get().showHelp(lang(text::SoulHelp), touch.location);
    });
    bindEvent(_ui.scAction.btnBuild, &SoulRefineView::onBuild);
    bindEvent(_ui.scAction.btnStepUp, [] { CharacterController::get().csSoulRefineProtocol(); });
    bindEvent(_ui.scAction.btnChallenge, &SoulRefineView::onChallenge);
    for (int star = 1; star <= SoulMaxStarNum; ++star) {
        bindEvent(nth(_ui.wtSoul.soulball, star), [this, star] { onStarClicked(star); });
    }
    bindEvent(_ui.wtSoul, zel::TouchBegan, [this] { _isSwiping = true; });
    bindEvent(_ui.wtSoul, zel::TouchMoved, &SoulRefineView::onSwipeMoved);
    bindEvent(_ui.wtSoul, zel::TouchEnded, &SoulRefineView::onSwipeEnded);
    // Leaving the panel ends the swipe just as lifting the finger does. If both events arrive, the
    // second finds _isSwiping cleared and moves nothing.
    bindEvent(_ui.wtSoul, zel::TouchLeaved, &SoulRefineView::onSwipeEnded);
}

void SoulRefineView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&SoulRefineView::refreshSoulRefine);
    // The event is named here because refreshBtnState takes no parameter from which it could be
    // deduced.
    addGlobalEventHandler<Event::RefreshSoulRedDoc>(&SoulRefineView::refreshBtnState);
    addGlobalEventHandler(&SoulRefineView::tryRefreshBtnState);
}

void SoulRefineView::active() {
    CharacterController::get().setBgImg("jpg/Soul.jpg");
    for (const int place : SoulLooks::places()) lineAt(place).labName->setText(SoulLooks::nameAt(place));
    refreshMiddleView(soul().getCurSoulIndex());
    refreshAttribute();
    updateAttrValue(false);
}

void SoulRefineView::deactive() {
    CharacterController::get().setBgImg(CharacterDefine::USUAL_BACKGROUND);
    stopStarEffect();
}

// The lines of the layout must stand in the order of SoulLooks::places(), as the position there,
// plus one, picks the line. The place must be in that list: a missing one would give an index past
// the last place.
const layout::GrowthAttr& SoulRefineView::lineAt(int place) const {
    const std::vector<int> places = SoulLooks::places();
    return nth(_ui.attr, std::ranges::find(places, place) - places.begin() + 1);
}

void SoulRefineView::refreshMiddleView(int step) {
    using namespace engine::action;
    const auto& panel = _ui.wtSoul;
    _shownStep = step;
    _isSwiping = false;
    // Running slides and fades must stop before the panel is reset, or they would go on changing
    // it. _home is read after the alignment is restored, so a half-dragged position is never taken
    // for home.
    panel->stopAllActions();
    panel->setAlpha(1);
    panel->resetAlignment();
    _home = panel->getPosition();

    // A step other than the current one is shown as complete, since swiping reaches no step beyond
    // the current.
    const int lit = step == soul().getCurSoulIndex() ? soul().getCurSoulStarNum() : SoulMaxStarNum;
    for (int star = 1; star <= SoulMaxStarNum; ++star) {
        const auto& ball = nth(panel.soulball, star);
        // With 3 stars lit, balls 1 to 3 are lit, 4 is marked as next and the rest are dark. When
        // all are lit, no ball is next.
        ball->setState(star <= lit ? STAR_LIT : star == lit + 1 ? STAR_NEXT : STAR_DARK);
        // Removed from all balls before it is added to one, because the same balls serve whichever
        // step is shown.
        UIUtil::removeEffect(ball, NEXT_STAR_EFFECT);
        if (star == lit + 1) UIUtil::addEffect(ball, NEXT_STAR_EFFECT, {.offset = NEXT_STAR_OFFSET});
    }
    panel.spTotem->setState(SoulState::getSoulType(step) - 1);
    panel.spTotem->stopAllActions();
    panel.spTotem->setOpacity(TOTEM_DIM_OPACITY);
    // The totem of a complete step pulses between full and dim; otherwise it stays dim.
    if (lit == SoulMaxStarNum) {
        panel.spTotem->runAction(repeatForever(
            sequence({engine::action::fadeIn(TOTEM_BREATH_SECONDS), fadeTo(TOTEM_BREATH_SECONDS, TOTEM_DIM_OPACITY)})));
    }
    _ui.spName->setState(SoulState::getSoulType(step) - 1);
    _ui.labStep->setText(SoulLooks::levelText(step));
}

void SoulRefineView::updateAttrValue(bool rolls) {
    for (const int place : SoulLooks::places()) {
        const auto& label = lineAt(place).labValue;
        // Percentages are set at once even when the rest rolls, because the rolling label is given
        // a bare number, without the division and the sign.
        if (rolls && !SoulLooks::isPercent(place)) {
            UIUtil::labelAddChangeTo(label, SoulLooks::totalAt(place));
        } else {
            label->setText(SoulLooks::valueText(place, SoulLooks::totalAt(place)));
        }
    }
    if (rolls) return UIUtil::labelAddChangeTo(_ui.wtPower.powerNum, soul().getSoulFightPower());
    _ui.wtPower.powerNum->setText(soul().getSoulFightPower());
    _ui.wtPower.powerAdd->setVisible(false);
}

void SoulRefineView::refreshAttribute() {
    // Hidden first, since the next gains may touch fewer lines than the last ones did. At the end
    // of the chain they all stay hidden.
    for (const auto& line : _ui.attr) line.labAdd->setVisible(false);
    showActionForm();
    if (soul().getIsMaxSoulIndex()) return;

    const int step = soul().getCurSoulIndex();
    const int lit = soul().getCurSoulStarNum();
    const auto gains =
        lit == SoulMaxStarNum ? SoulState::getSoulBreachAttribute(step) : SoulState::getSoulAttribute(step, lit + 1);
    for (const SoulAttrGain& gain : SoulLooks::shown(gains)) {
        const int place = SoulLooks::placeOf(gain);
        lineAt(place).labAdd->setText(SoulLooks::valueText(place, gain.base));
        lineAt(place).labAdd->setVisible(true);
    }
}

// The cases are tried in order: chain complete, stars left to light, then the floor needed for the
// step-up. If floor 30 is needed, a passed floor of 29 shows the challenge and 30 shows the
// step-up.
void SoulRefineView::showActionForm() {
    const auto& panel = _ui.scAction;
    const bool isAdvised = soul().isSoulShowRedDot();
    UIUtil::setRedDocVisible(panel.btnBuild, isAdvised);
    UIUtil::setRedDocVisible(panel.btnStepUp, isAdvised);
    if (soul().getIsMaxSoulIndex()) {
        panel.labTop->setText(lang(text::SoulIsComplete));
        return panel->setState(Top);
    }
    if (soul().getCurSoulStarNum() < SoulMaxStarNum) {
        soulStarCost().show(panel.wtMaterial);
        return panel->setState(LightStar);
    }
    const int floor = SoulState::getSoulBreachLimit(soul().getCurSoulIndex());
    panel.labChallenge->setText(lang(text::SoulNeedsFloor, floor));
    panel->setState(DupPressureController::get().getPassDupIndex() < floor ? Challenge : StepUp);
}

void SoulRefineView::refreshSoulRefine(const Event::UpdateSoulRefine& state) {
    // Ends a burst still playing from the previous star, so that _starEffect refers to one effect
    // at a time. If the star number matches no ball, none is started.
    stopStarEffect();
    if (const auto ball = findNth(_ui.wtSoul.soulball, state.starNum)) {
        _starEffect =
            UIUtil::addEffect(*ball, STAR_LIT_EFFECT, {.offset = STAR_LIT_OFFSET, .once = true, .remove = true}).get();
    }
    updateAttrValue(true);
    // Brings the page to the step named by the event, even if the player had swiped to an earlier
    // one.
    refreshMiddleView(state.index);
    refreshAttribute();
    TipController::get().showMsgOnNode(lang(text::SoulRefined));
}

void SoulRefineView::tryRefreshBtnState(const Event::BagRefresh& change) {
    // Bag changes that leave the current step's material untouched are ignored.
    if (BagModel::isItemCountChangedInBag(change, soulStarCost().tid)) refreshBtnState();
}

void SoulRefineView::stopStarEffect() {
    // The burst plays once and removes itself, so the weak reference may already be empty.
    if (_starEffect) _starEffect->removeSelf();
}

// Sends the request only when the material is held; otherwise the player gets the item's tip and a
// message.
void SoulRefineView::onBuild() {
    const ItemCost cost = soulStarCost();
    if (cost.isHeld()) return CharacterController::get().csSoulRefineProtocol();
    cost.showTip();
    TipController::get().showMsgOnNode(lang(text::SoulLacksMaterial, cost.coloredName()));
}

void SoulRefineView::onChallenge() {
    // Checked before the window is closed, so a function that is not open leaves the player on
    // this page.
    if (!FuncOpenController::get().isFuncOpen(FuncId::Dup_Pressure, true)) return;
    CharacterController::get().closeChaacterView();
    DupMainController::get().openEnter(DupDefine::PressureType);
}

void SoulRefineView::onStarClicked(int star) {
    const engine::Vec2 place = nth(_ui.wtSoul.soulball, star)->getDerivedPosition();
    // Uses the step on view, not the current one, so stars of earlier steps can be looked up too.
    const auto gains = SoulState::getSoulAttribute(_shownStep, star);
    CharacterController::get().showTipSoulAttribute(gains, place.x, place.y, _shownStep, star);
}

void SoulRefineView::onSwipeMoved(const zel::TouchEvent& touch) {
    // The panel follows the finger until the distance is enough to turn the step; turnStep then
    // ends the swipe, and later moves have no effect.
    if (_isSwiping && !turnStep(touch)) _ui.wtSoul->setPositionX(_ui.wtSoul->getPositionX() + touch.delta.x);
}

void SoulRefineView::onSwipeEnded(const zel::TouchEvent& touch) {
    if (_isSwiping && !turnStep(touch)) slideHome();
    _isSwiping = false;
}

bool SoulRefineView::turnStep(const zel::TouchEvent& touch) {
    const float distance = touch.location.x - touch.startLocation.x;
    // The distance is counted from where the touch began, and the limit itself does not turn: 150
    // stays, 151 goes to the previous step and -151 to the next.
    if (std::abs(distance) <= SOUL_SWIPE_DISTANCE) return false;
    _isSwiping = false;
    showSoulModelByIndex(distance > 0 ? _shownStep - 1 : _shownStep + 1);
    return true;
}

void SoulRefineView::showSoulModelByIndex(int step) {
    stopStarEffect();
    // Before the first step or beyond the current one there is nothing to turn to, so the panel
    // slides back.
    if (step < CharacterDefine::SoulMinStepIndex || step > soul().getCurSoulIndex()) return slideHome();
    refreshMiddleView(step);
    // Must follow refreshMiddleView, which stops the panel's actions and sets its alpha to 1; the
    // other way round the fade would be lost.
    _ui.wtSoul->setAlpha(0);
    _ui.wtSoul->runAction(engine::action::fadeIn(SOUL_SLIDE_SECONDS));
}

void SoulRefineView::slideHome() {
    _ui.wtSoul->runAction(engine::action::moveTo(SOUL_SLIDE_SECONDS, _home));
}
