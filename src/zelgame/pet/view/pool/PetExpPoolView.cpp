/*
 * Shows the pool from the pet model and plays each draw as a chain of steps. A click passes the
 * guard, the free draws, the gold check and the purchase lock before a paid request goes out. The
 * result event sets the total back by the gain, plays an effect, sends a particle to the total and
 * counts it up again; this relies on the player's data already holding the gain. Meanwhile a
 * one-second tick drives the crit countdown and clears the crit state from the model once the
 * window has passed.
 */
#include "zelgame/pet/view/pool/PetExpPoolView.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/engine/particle/ParticleSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/pool/ExpPoolRules.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ExpPoolRules;

constexpr int LOOP_EFFECT = 70148;
constexpr int GLOW_EFFECT = 70145;
constexpr int CRIT_BACKGROUND = 70149;
constexpr int CRIT_INTRO = 70152;
constexpr int CRIT_LOOP = 70154;
constexpr int FREE_DRAW = 0;
constexpr int PAID_DRAW = 1;
constexpr double TICK_SECONDS = 1;
constexpr double GUARD_SECONDS = 3;
constexpr double PARTICLE_SECONDS = 0.3;
constexpr double COUNT_UP_SECONDS = 0.01;
constexpr double GAIN_LABEL_SECONDS = 0.5;
constexpr const char* PARTICLE = "particle/ExpBookParticle.plist";
constexpr const char* PARTICLE_NAME = "flyingParticle";

const PetModel& pool() {
    return PetController::getModel();
}

PoolState poolState() {
    return {.freeTimes = pool().getFreeTimes(), .nextCritType = pool().getNextCritType()};
}

// Bound and unbound gold count together, both for the colour of the price and for the check before
// a paid draw.
std::int64_t golds() {
    return MainPlayData::get().gold + MainPlayData::get().bindGold;
}

}  // namespace

void PetExpPoolView::bindAllEvents() {
    bindEvent(_ui.panel.btnXiuLian, &PetExpPoolView::onBtnMainFeiClicked);
    bindEvent(_ui.panel.btnClose, &PetExpPoolView::onBtnCloseClicked);
    bindEvent(_ui.panel.imgDesc, [this] {
        TipController::get().showHelp(lang(text::ExpPoolHelp), _ui.panel.imgDesc->getDerivedPosition());
    });
}

void PetExpPoolView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetSkillExpPoolRefresh>(&PetExpPoolView::initViewData);
    addGlobalEventHandler(&PetExpPoolView::onRefreshPetSkillExpPoolGetExp);
    addGlobalEventHandler<Event::MainPlayerGoldsUpdate>(&PetExpPoolView::refreshGolds);
    addGlobalEventHandler<Event::ShowExpCrit>([this] { setDownTimes(); });
    addGlobalEventHandler<Event::HideExpCrit>(&PetExpPoolView::hideCountdown);
}

void PetExpPoolView::active(const std::optional<std::string>&) {
    // The view does not wait for the reply: it is filled at once from what the model holds, and
    // the global events bring it up to date later.
    PetController::get().reqPetSkillExpPoolInfo();
    _ui.panel.wgExpContent->setVisible(false);
    removeResultEffects();
    setCritMarks(false, false);
    initView(true);
    UIUtil::addEffect(_ui.panel.wtPool.wtLoop, LOOP_EFFECT);
}

void PetExpPoolView::onShow() {
    BaseView::onShow();
    _isMultipleClicked = false;
    if (const auto particle = _ui.panel.wtParticle->getChildByName(PARTICLE_NAME)) particle->removeFromParent();
}

void PetExpPoolView::deactive() {
    enableUpdate(false);
    // The count-up runs on its own timer, apart from onUpdate, so switching updates off would not
    // end it.
    stopCountUp();
    UIUtil::removeEffect(_ui.panel.wtPool.wtLoop, LOOP_EFFECT);
    if (const auto particle = _ui.panel.wtParticle->getChildByName(PARTICLE_NAME)) particle->removeFromParent();
}

void PetExpPoolView::initView(bool resetTotal, bool isCritIntroStarted) {
    // The countdown goes first: if the window has passed, setDownTimes clears the crit type in the
    // model, and the price, button and marks below must be read from that new state.
    if (pool().getNextCritType() == 0) {
        hideCountdown();
    } else {
        setDownTimes();
    }
    _tickTime = 0;
    enableUpdate(true);
    // While a result is being shown the caller passes false, since the total must keep its old
    // value until the particle lands and the count begins.
    if (resetTotal) showTotal(MainPlayData::get().equipSkillExp);
    showPrice();
    const bool isMultiple = showsCritMarks(poolState());
    _ui.panel.wtPool.blabGetExp->setText(expectedGain(isMultiple));
    setCritMarks(isMultiple, isCritIntroStarted);
    refreshGolds();
    refreshBtnFreeRedDot();
}

// A lighter refresh than initView: it leaves the total and the crit marks alone, so an event that
// arrives during the show of a result does not break into it.
void PetExpPoolView::initViewData() {
    if (pool().getNextCritType() == 0) hideCountdown();
    showPrice();
    refreshGolds();
    refreshBtnFreeRedDot();
}

void PetExpPoolView::showPrice() {
    const bool isShown = showsPrice(poolState());
    for (const Ptr<zel::Widget> part : {Ptr<zel::Widget>(_ui.panel.item2.lab3), Ptr<zel::Widget>(_ui.panel.item2.img11),
                                        Ptr<zel::Widget>(_ui.panel.item2.lblNeedGold)})
        part->setVisible(isShown);
    _ui.panel.item2->setVisible(isShown);
    _ui.panel.btnXiuLian.imgBtnContent->setPictureName(std::string(buttonPicture(poolState())));
}

void PetExpPoolView::refreshGolds() {
    const std::int64_t price = std::max<std::int64_t>(0, pool().getBuyCostGold());
    _ui.panel.item2.lblNeedGold->setText(price);
    _ui.panel.item2.lblNeedGold->setTextColor(Color::parseStr(std::string(priceColour(price, golds()))));
}

void PetExpPoolView::refreshBtnFreeRedDot() {
    UIUtil::setRedDocVisible(_ui.panel.btnXiuLian.btn_mianfei, PetController::get().isPetExpPoolViewShowRed());
}

void PetExpPoolView::onUpdate(double seconds) {
    _guardTime += seconds;
    // Frees the button 3 seconds after the last click if no result has done so; without this a
    // reply that never comes would block further draws while the view stays open.
    if (_isMultipleClicked && _guardTime >= GUARD_SECONDS) _isMultipleClicked = false;
    _tickTime += seconds;
    if (_tickTime < TICK_SECONDS) return;
    _tickTime -= TICK_SECONDS;
    setDownTimes();
}

void PetExpPoolView::setDownTimes() {
    PetModel& model = PetController::getModel();
    const std::int64_t remaining = model.getNextCritTimeStamp() - GameData::get().getServerTime();
    switch (countdownOf(remaining, model.getSkillExpCritTimes(), model.getFreeTimes())) {
        case Countdown::Hidden: return hideCountdown();
        case Countdown::Shown:
            _ui.panel.wtCountDown->setVisible(true);
            _ui.panel.wtCountDown.lblCountDown->setText(lang(text::ExpPoolCritCountdown,
                                                             Time::getMSByTime2(static_cast<double>(remaining)),
                                                             model.getSkillExpCritTimes()));
            return;
        case Countdown::Passed:
            _ui.panel.btnXiuLian.imgBtnContent->setPictureName(std::string(buttonPicture(poolState())));
            if (showsCritMarks(poolState())) {
                UIUtil::addEffect(_ui.panel.btnXiuLian, GLOW_EFFECT);
            } else {
                UIUtil::removeEffect(_ui.panel.btnXiuLian, GLOW_EFFECT);
            }
            hideCountdown();
            _ui.panel.wtPool.blabGetExp->setText(expectedGain(false));
            // The draws and the type are cleared in the model itself, so the rest of the view
            // follows: the close button closes without the reminder, and the next paid draw is not
            // guarded as a multiple one.
            model.setSkillExpCritTimes(0);
            model.setNextCritType(0);
    }
}

void PetExpPoolView::hideCountdown() {
    _ui.panel.wtCountDown->setVisible(false);
    _ui.panel.wtCountDown.lblCountDown->setText("");
}

void PetExpPoolView::setCritMarks(bool isOn, bool isCritIntroStarted) {
    if (!isOn) {
        UIUtil::removeEffect(_ui.panel.btnXiuLian, GLOW_EFFECT);
        UIUtil::removeEffect(_ui.panel.wtPool.wtCritBg, CRIT_BACKGROUND);
        UIUtil::removeEffect(_ui.panel.wtPool.wtCrit, CRIT_INTRO);
        UIUtil::removeEffect(_ui.panel.wtPool.wtCrit, CRIT_LOOP);
        return;
    }
    UIUtil::addEffect(_ui.panel.btnXiuLian, GLOW_EFFECT);
    UIUtil::addEffect(_ui.panel.wtPool.wtCritBg, CRIT_BACKGROUND);
    // After a multiple crit the intro has been playing since the result arrived, and starting it
    // here again would cut it short.
    if (!isCritIntroStarted) playCritIntro();
}

void PetExpPoolView::playCritIntro() {
    const Ptr<zel::Widget> area = _ui.panel.wtPool.wtCrit;
    // A loop left from an earlier crit would run together with the intro; it is added again when
    // the intro ends.
    UIUtil::removeEffect(area, CRIT_LOOP);
    UIUtil::addEffect(
        area, CRIT_INTRO,
        {.once = true, .remove = true, .onDone = {whileOpen(), [area] { UIUtil::addEffect(area, CRIT_LOOP); }}});
}

void PetExpPoolView::removeResultEffects() {
    // Which effect plays depends on the result, so the stored id is the only record of what to
    // remove.
    if (_resultEffect) UIUtil::removeEffect(_ui.panel.wtPool.wtResult, *_resultEffect);
    _resultEffect.reset();
}

void PetExpPoolView::onBtnMainFeiClicked() {
    _guardTime = 0;
    if (_isMultipleClicked) return TipController::get().showMsgOnNode(lang(text::ExpPoolDrawBusy));
    if (const auto sound = drawSound(pool().getNextCritType())) game().audio().playEffect(std::string(*sound));
    // Free draws leave here, before the gold check and the purchase lock, and they do not set the
    // guard.
    if (pool().getFreeTimes() > 0) return PetController::get().reqGetExpPoolData(FREE_DRAW);
    if (pool().getBuyCostGold() > golds()) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::ShopBuy, [this] { sendPaidDraw(); });
}

void PetExpPoolView::sendPaidDraw() {
    // Set in the lock's callback and not on the click, so a purchase that goes no further than the
    // lock leaves the button free. Only a multiple crit is guarded; other paid draws may follow
    // one another without waiting.
    _isMultipleClicked = pool().getNextCritType() == MULTIPLE_CRIT;
    PetController::get().reqGetExpPoolData(PAID_DRAW);
}

void PetExpPoolView::onBtnCloseClicked() {
    if (pool().getSkillExpCritTimes() > 0) return PetController::get().openPetExpPoolTipView();
    close();
}

void PetExpPoolView::onRefreshPetSkillExpPoolGetExp(const Event::PetSkillExpPoolGetExp& result) {
    PetController::getModel().setSkillExpCritTimes(std::max(0, result.times));
    const std::int64_t gain = std::max<std::int64_t>(0, result.getAddExp);
    _ui.panel.wgExpContent.labUpValue->setText("+" + std::to_string(gain));
    const int effect = resultEffect(result.getAddType);
    // Type 0 lifts the guard at once, while other results hold it until the particle lands or the
    // 3 seconds pass.
    if (result.getAddType == 0) _isMultipleClicked = false;
    // A count still running would overwrite the total on its next tick, so it stops first. With
    // 1500 stored and a gain of 500, the label goes back to 1000 here and later climbs to 1500.
    stopCountUp();
    showTotal(MainPlayData::get().equipSkillExp - gain);
    removeResultEffects();
    const bool isMultiple = result.getAddType == MULTIPLE_CRIT;
    // All marks go, and a multiple result brings back just the intro and the glow. The crit
    // background waits for initView, after the result effect, and returns only if the pool's state
    // still calls for it.
    setCritMarks(false, false);
    if (isMultiple) {
        playCritIntro();
        UIUtil::addEffect(_ui.panel.btnXiuLian, GLOW_EFFECT);
    }
    _ui.panel.wtPool.blabGetExp->setText(expectedGain(isMultiple));
    // Kept until the effect is done, so that a second result arriving earlier can take this one
    // off.
    _resultEffect = effect;
    UIUtil::addEffect(_ui.panel.wtPool.wtResult, effect,
                      {.once = true, .remove = true, .onDone = {whileOpen(), [this, gain, isMultiple] {
                                                                    _resultEffect.reset();
                                                                    onResultShown(gain, isMultiple);
                                                                }}});
}

// The particle flies from the result into the total, which then counts up.
void PetExpPoolView::onResultShown(std::int64_t gain, bool wasMultiple) {
    using namespace engine::action;
    initView(false, wasMultiple);
    const Ptr<zel::Widget> layer = _ui.panel.wtParticle;
    if (const auto earlier = layer->getChildByName(PARTICLE_NAME)) earlier->removeFromParent();
    const auto particle = layer->add<engine::ParticleSystem>(PARTICLE);
    // The name is how a later result, onShow and deactive find a particle that is still in flight.
    particle->setName(PARTICLE_NAME);
    // The result widget has another parent, so its place is converted into the layer's space, in
    // which the target, the layer's middle, is also given.
    particle->setPosition(layer->convertToNodeSpace(_ui.panel.wtPool.wtResult->getDerivedPosition()));
    const engine::Vec2 anchor{layer->getWidth() / 2, layer->getHeight() / 2};
    particle->runAction(sequence({moveTo(PARTICLE_SECONDS, anchor).eased(engine::easing::sineOut),
                                  call({whileOpen(),
                                        [this, gain] {
                                            _ui.panel.wgExpContent->setVisible(false);
                                            showExpScollAction(countUpStep(gain), gain);
                                            _isMultipleClicked = false;
                                        }}),
                                  removeSelf()}));
}

void PetExpPoolView::showExpScollAction(std::int64_t step, std::int64_t gain) {
    stopCountUp();
    _ui.panel.wgExpContent->setVisible(true);
    const std::int64_t total = MainPlayData::get().equipSkillExp;
    auto shown = std::make_shared<std::int64_t>(total - gain);
    showTotal(*shown);
    // Each tick reads the stored total afresh, so a change during the count moves the goal and the
    // label still ends on the true value.
    _countUp = setTimer(COUNT_UP_SECONDS, [this, shown, step](double) {
        *shown = countUp(*shown, step, MainPlayData::get().equipSkillExp);
        showTotal(*shown);
        // This comes last because it kills the timer that this lambda runs on.
        if (*shown >= MainPlayData::get().equipSkillExp) stopCountUp();
    });
    // The gain goes after half a second whether or not the count has finished.
    game().timer().delayCallback(GAIN_LABEL_SECONDS,
                                 {whileOpen(), [this] { _ui.panel.wgExpContent->setVisible(false); }});
}

void PetExpPoolView::stopCountUp() {
    if (_countUp) killTimer(*_countUp);
    _countUp.reset();
}

// The floating gain stands just after the total's last digit.
void PetExpPoolView::showTotal(std::int64_t total) {
    const Ptr<zel::Label> label = _ui.panel.wtTotal.lblHaveExp;
    label->setText(total);
    // The text is set first because its width decides where the gain stands. Both offsets are
    // halves of widths, measured from centre to centre: a total 80 wide and a gain 60 wide put the
    // gain 40 + 30 = 70 to the right.
    const engine::Vec2 end = label->getDerivedPosition() + engine::Vec2{label->getTextSize().width / 2, 0};
    const Ptr<zel::Widget> gain = _ui.panel.wgExpContent;
    gain->setPosition(_ui.panel->convertToNodeSpace(end) + engine::Vec2{gain->getWidth() / 2, 0});
}
