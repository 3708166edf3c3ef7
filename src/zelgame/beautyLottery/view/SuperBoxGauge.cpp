/*
 * Draws the progress toward the super box and turns presses into a message, an activation request
 * or a change of window. refreshArea() reads whether the function and the box are open, stores the
 * answer in _isActive and ends in refreshGauge(), which relies on it. _isActive has three states:
 * empty while the function is closed or nothing was refreshed yet, false while the box is locked,
 * true while it is open. After a draw, flyDots() delays the redraw until the last dot lands.
 * stop() ends the count-down, the button effect and the dots.
 */
#include "zelgame/beautyLottery/view/SuperBoxGauge.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/bars/ProgressBar.h"
#include "texts/beautyLottery.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/model/BeautyLotteryModel.h"
#include "zelgame/beautyLottery/view/BeautyLotteryView.h"
#include "zelgame/tip/TipController.h"

using namespace engine::action;

namespace {

constexpr engine::Color READY_COLOUR = engine::Color::hex(0xac1a1a);
constexpr engine::Color LOCKED_COLOUR = engine::Color::hex(0x8a8a8a);
constexpr double DOT_WAIT = 0.2;
constexpr double DOT_SECONDS = 0.5;
constexpr engine::Vec2 DOT_START{35, 30};
constexpr float DOT_ABOVE = 10;
constexpr int DOT_ORDER = 100;

BeautyLotteryModel& gaugeModel() {
    return BeautyLotteryController::getModel();
}

}  // namespace

// Half full gives fromCentre 0 and the full width 1; 10 percent gives 0.8 and √(1 − 0.64) = 0.6; 0
// and 100 percent both give 0, where the circle closes. The clamp keeps the percent in that range,
// and the max keeps the root's argument from falling below 0.
double SuperBoxGauge::chordScale(double percent) {
    const double share = std::clamp(percent, 0.0, 100.0) / 100;
    // With the radius as 1, the fill height is 2 × share and the chord there is 2√(1 − (1 − 2 share)²).
    const double fromCentre = 1 - 2 * share;
    return std::sqrt(std::max(0.0, 1 - fromCentre * fromCentre));
}

double SuperBoxGauge::fillPercent(int count, int needed) {
    // This also keeps a needed count of 0 out of the division below.
    if (needed <= 0) return 100;
    // Multiplying by 100.0 first makes the division a floating one: 3 of 8 gives 37.5, and 12 of
    // 10 is cut to 100.
    return std::min(100.0, 100.0 * count / needed);
}

void SuperBoxGauge::refreshArea() {
    _isFunctionOpen = BeautyLotteryController::get().isSuperLotteryFunctionOpen();
    _ui.conLotteryCount->setVisible(_isFunctionOpen);
    if (!_isFunctionOpen) {
        _isActive.reset();
        return;
    }
    const bool isActive = gaugeModel().getSuperLotteryVo()->getIsOpen();
    _isActive = isActive;
    _ui.conLotteryCount.conTips->setVisible(isActive);
    _ui.conLotteryCount.imgBg.lblDesc->setVisible(!isActive);
    if (isActive) {
        startCountdown();
        WidgetEffects::removeEffect(_ui.btnSuperLottery, ACTIVATION_EFFECT);
        _ui.btnSuperLottery->setGrayEnabled(false);
        _ui.btnSuperLottery.lblName->setText(lang(text::SuperBoxOpenName));
        _ui.btnSuperLottery.lblName->setTextColor(READY_COLOUR);
    } else {
        _countdown.stop();
        _ui.conLotteryCount.imgBg.lblDesc->setTextColor("white");
        _ui.btnSuperLottery->setGrayEnabled(true);
        _ui.btnSuperLottery.lblName->setText(lang(text::SuperBoxLocked));
        _ui.btnSuperLottery.lblName->setTextColor(LOCKED_COLOUR);
    }
    // This has to come last: it reads the _isActive set above, and for a locked box with enough
    // draws it replaces the grey button and white text just set with the ready look.
    refreshGauge();
}

void SuperBoxGauge::refreshGauge() {
    const auto [count, needed] = gaugeModel().getBeautyLotteryVo()->getLotteryCount();
    const bool isActive = _isActive.value_or(false);
    const bool isFull = count >= needed;
    // An open box shows a full bowl whatever the count is, while the text below still gives the
    // real numbers.
    const double percent = isActive ? 100 : fillPercent(count, needed);
    if (!isActive && isFull) {
        // The gauge may be redrawn several times while it is full, so the old effect goes before a
        // new one is added and they do not pile up.
        WidgetEffects::removeEffect(_ui.btnSuperLottery, ACTIVATION_EFFECT);
        WidgetEffects::addEffectRo(_ui.btnSuperLottery, ACTIVATION_EFFECT, {.scale = ACTIVATION_SCALE});
        _ui.btnSuperLottery->setGrayEnabled(false);
        _ui.btnSuperLottery.lblName->setTextColor(READY_COLOUR);
        _ui.conLotteryCount.imgBg.lblDesc->setTextColor("good");
    }
    _ui.conLotteryCount.imgBg.lblDesc->setText(std::to_string(count) + "/" + std::to_string(needed));
    const auto bar = _ui.conLotteryCount.imgBg.pbLotteryCount;
    bar->setValue(percent);
    const float height = bar->getHeight();
    // The light is placed from the bar's bottom edge, half its height below its position. For a
    // height of 100 at y 50 the bottom is 0, so 25 percent puts the light at 25 plus LIGHT_RISE,
    // 29.
    const float bottom = bar->getPosition().y - height / 2;
    const auto light = _ui.conLotteryCount.imgBg.imgLight;
    light->setPosition(bar->getPosition().x, bottom + height * static_cast<float>(percent / 100) + LIGHT_RISE);
    light->setScaleX(static_cast<float>(chordScale(percent)));
    // value_or above turns an unknown state into a locked one, so the red dot asks separately
    // whether the state is known.
    UIUtil::setRedDocVisible(_ui.btnSuperLottery, !isActive && isFull && _isActive.has_value());
    // Passes on the sentence that holds now, or no text once the box is open or full, so an
    // outdated number of missing draws is not kept.
    _toldMissing.keepOnlyIf(isActive || isFull ? std::string() : missingMessage(count, needed));
}

std::string SuperBoxGauge::missingMessage(int count, int needed) {
    return lang(text::SuperBoxDrawsMissing, needed - count);
}

void SuperBoxGauge::onPressed(bool isButton) {
    // An empty optional does not equal false, so this branch needs a box known to be locked.
    if (_isActive == false) {
        // The count is read from the model again, since the gauge on screen may be waiting for its
        // dots to land.
        const auto [count, needed] = gaugeModel().getBeautyLotteryVo()->getLotteryCount();
        if (count < needed) return _toldMissing.tell(missingMessage(count, needed));
        // A count that came late makes what was said of the draws missing untrue.
        _toldMissing.keepOnlyIf({});
        // Only the button activates a full box; a press on the gauge itself ends here without a
        // request.
        if (isButton) BeautyLotteryController::get().requestActivateSuperLottery();
        return;
    }
    // The gauge belongs to the window being closed, and nothing after this line touches its
    // members. The argument passed next makes the super box window lead back to the girl box when
    // the player closes it.
    game().ui().close<BeautyLotteryView>();
    BeautyLotteryController::get().openSuperLotteryView(SuperLotteryViewArgs{.openBeautyLotteryView = true});
}

void SuperBoxGauge::startCountdown() {
    _countdown.startUntil(gaugeModel().getSuperLotteryVo()->getOverTime(),
                          [this](std::int64_t left) {
                              _ui.conLotteryCount.conTips.lblTime->setText(
                                  lang(text::SuperBoxTimeLeft, Time::getRemainTime4(static_cast<double>(left))));
                          },
                          {}, {.lowersFirst = true});
}

void SuperBoxGauge::flyDots() {
    // Dots of an earlier draw are cleared first, so there is one set at a time and one pending
    // redraw.
    removeDots();
    const auto centre = _ui.conLotteryEffect.get();
    const auto text = _ui.conLotteryCount.imgBg.lblDesc;
    // The dots are children of the centre, so the text's position is converted into the centre's
    // own space before they can move to it.
    const engine::Vec2 target = centre->derivedToLocal(text->getDerivedPosition()) + engine::Vec2{0, DOT_ABOVE};
    for (int number = 1; number <= DOT_COUNT; ++number) {
        const auto dot = centre->createChild<zel::Picturebox>("lightDot" + std::to_string(number));
        dot->setPictureName(DOT_PICTURE);
        dot->sizeToPicture();
        dot->setOrder(DOT_ORDER);
        dot->setPosition(DOT_START);
        // The list holds weak pointers because each dot removes itself at the end of its flight.
        _dots.emplace_back(dot);
        const bool isLast = number == DOT_COUNT;
        dot->runAction(sequence({delay(DOT_WAIT), moveTo(DOT_SECONDS, target),
                                 call({_dotFlights,
                                       [this, isLast] {
                                           // The state is checked on landing, not at the start: if
                                           // the box opened or the function closed during the
                                           // flight, the redraw is left out.
                                           if (isLast && _isActive == false) refreshGauge();
                                       }}),
                                 removeSelf()}));
    }
}

void SuperBoxGauge::removeDots() {
    // A flight cut short must not redraw the gauge, so its callback is dropped along with the dot.
    _dotFlights.dropCallbacks();
    for (const auto& dot : _dots)
        if (const auto alive = dot.get()) alive->removeSelf();
    _dots.clear();
}

void SuperBoxGauge::stop() {
    _countdown.stop();
    WidgetEffects::removeEffect(_ui.btnSuperLottery, ACTIVATION_EFFECT);
    removeDots();
}
