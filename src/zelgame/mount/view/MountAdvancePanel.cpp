/*
 * Runs the step attempts for the kind that the page state names. A click and the one-key run both
 * go through requsetStep, which checks material, auto-buy and gold, then marks a request as under
 * way until releaseRequest. During a one-key run, onAttemptAnswered schedules the next attempt, so
 * the answers keep the run going. The checks use the material id and amount stored by
 * updateMaterialShow, which therefore has to run again when the kind or step changes. Most
 * callbacks belong to the panel, but the waiting attempt belongs to _pending, so it can be dropped
 * alone.
 */
#include "zelgame/mount/view/MountAdvancePanel.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/engine/action/Action.h"
#include "schema/mount_step.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/mount/view/MountContent.h"
#include "zelgame/mountFlyUp/MountFlyUpController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/MakeUpPurchase.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double NEXT_ATTEMPT_DELAY = 0.5;
constexpr double COUNTDOWN_INTERVAL = 1;
constexpr int MOUNT_GUIDE_SHORT_STEP = 3;
constexpr auto ENOUGH_COLOR = engine::Color::rgb(47, 161, 47);
constexpr int BAR_EFFECT = 70115;
/// The bar's effect sits at the end of the filled part; the layout's centring asks this shift.
constexpr float BAR_EFFECT_SHIFT = 176;

// The gain labels: how long they wait, how far and how fast they rise.
constexpr double GAIN_WAIT = 0.2;
constexpr double GAIN_RISE_SECONDS = 0.5;
constexpr float GAIN_RISE = 20;
constexpr int GAIN_ORDER = 20;
constexpr auto GAIN_COLOR = engine::Color::rgb(0, 255, 0);

std::string centred(const std::string& text) {
    return fmt::format("<text align = 'center' >{}</text>", text);
}

// The kind must be one that has a record, since the result is dereferenced at once.
const mountVo& recordOf(int type) {
    return *MountController::get().getInfoByType(type);
}

}  // namespace

void MountAdvancePanel::bind() {
    const auto& ui = _page.ui();
    ui.rightBottomPanel.grow->subscribeEvent(zel::Clicked, {this, &MountAdvancePanel::onGrowClicked});
    ui.rightBottomPanel.oneKeyGrow->subscribeEvent(zel::Clicked, {this, &MountAdvancePanel::onOneKeyGrowCLick});
    ui.rightBottomPanel.cancelGrow->subscribeEvent(zel::Clicked, {this, &MountAdvancePanel::stopOneKey});
    ui.rightBottomPanel.selectAutoBuyNode->subscribeEvent(zel::Clicked, {this, &MountAdvancePanel::onAutoBuyClicked});
    ui.rightBottomPanel.btnTips->subscribeEvent(zel::TouchEnded, {this, [](const zel::TouchEvent& touch) {
                                                                      TipController::get().showHelp(
                                                                          lang(text::MountAdvanceHelp), touch.location);
                                                                  }});
    // Both events lead to the same refresh, so the effect is placed again when the value changes
    // and once more when the bar's animation has ended.
    ui.rightBottomPanel.blesProgress->subscribeEvent(zel::ValueChanged, {this, &MountAdvancePanel::refreshBarEffect});
    ui.rightBottomPanel.blesProgress->subscribeEvent(zel::AnimFinished, {this, &MountAdvancePanel::refreshBarEffect});
}

void MountAdvancePanel::reset() {
    stopOneKey();
    stopCountdown();
    for (const auto& label : addLuckyLabelList) {
        // The list holds weak references because a label removes itself after its rise; only those
        // still there are destroyed.
        if (const auto node = label.get()) node->destroy();
    }
    addLuckyLabelList.clear();
    setAutoBuy(false);
    // Without this, a request whose answer never came would block the attempts of the next show.
    _isRequseting = false;
}

void MountAdvancePanel::release() {
    reset();
    UIUtil::removeEffect(_page.ui().rightBottomPanel.blesProgress, BAR_EFFECT);
}

void MountAdvancePanel::updateMaterialShow() {
    const int type = _page.state().currType;
    const auto [material, needed] = MountController::get().getFitCurStepMateriaTid(type);
    // Stored before the early return below, so that with no material isMaterialEnoughNow answers
    // false instead of judging the material shown earlier.
    _materialID = material;
    _materialNum = needed;
    const auto& ui = _page.ui();
    if (material == 0) return PropItem::clear(ui.rightBottomPanel.itemIconNode);
    const std::int64_t held = BagModel::get().getCntByItemTId(material);
    const auto item = PropsController::createPropsVo({.itemTid = material});
    PropItem::createItem(ui.rightBottomPanel.itemIconNode, item, {.notShowCnt = true});
    ui.rightBottomPanel.propNum->setText(fmt::format("{}/{}", held, needed));
    ui.rightBottomPanel.propNum->setTextColor(held >= needed ? ENOUGH_COLOR : Color::RED);
    ui.rightBottomPanel.lab1->setText(item->getName());
    // Enough material alone does not light the red dot: at 12/10 it still stays off for a kind
    // whose isClearBless holds.
    UIUtil::setRedDocVisible(ui.rightBottomPanel.oneKeyGrow,
                             held >= needed && !MountController::get().isClearBless(type));
}

bool MountAdvancePanel::isMaterialEnoughNow() const {
    // The id is checked first because without a material a need of 0 would count as met.
    return _materialID != 0 && BagModel::get().getCntByItemTId(_materialID) >= _materialNum;
}

void MountAdvancePanel::updateMountStepState() {
    const bool isLast = MountController::get().checkIsMaxStep(_page.state().currType);
    _page.ui().maxLevel->setVisible(isLast);
    _page.ui().rightBottomPanel->setVisible(!isLast);
}

void MountAdvancePanel::onGrowClicked() {
    if (MountFlyUpController::get().checkNeedTips(_page.state().currType)) return;
    requsetStep();
    _page.removeHintArrow();
}

void MountAdvancePanel::onOneKeyGrowCLick() {
    if (MountFlyUpController::get().checkNeedTips(_page.state().currType)) return;
    _page.checkGuide();
    const bool sent = requsetStep();
    _page.removeHintArrow();
    if (_page.state().isOneKeyDown) return stopOneKey();
    // The run starts only when a request really went out, because it lives on answers: with
    // nothing sent, no answer would come to schedule the next attempt.
    if (sent) startOneKey();
}

// The order of checks decides what the player is told. With auto-buy on, a shortage is left to
// checkMoneyEnought, which reports its own refusals; with it off, the guide comes first, then the
// one-key run, and only then the shop.
bool MountAdvancePanel::requsetStep() {
    if (_isRequseting) return false;
    const bool enough = isMaterialEnoughNow();
    if (!enough && _isAutoBuyProp && !checkMoneyEnought()) return false;
    if (!enough && !_isAutoBuyProp) {
        if (GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::MOUNT_GUIDE1, MOUNT_GUIDE_SHORT_STEP)) {
            _page.checkGuide();
            return false;
        }
        // In a one-key run a shortage ends quietly: the false makes scheduleNextAttempt stop the
        // run, and no purchase window opens.
        if (_page.state().isOneKeyDown) return false;
        const bool isTopMaterial =
            _materialID == MountDefine::ZQ_MAX_MATERIAL_TID || _materialID == MountDefine::XY_MAX_MATERIAL_TID;
        const auto goods = ShopController::getModel().getGoodsByIdAndType(_materialID, ShopDefine::PayType::Gold);
        // The test for missing goods must stand before getIsForbidBuy, which needs goods to ask.
        if (isTopMaterial || !goods || goods->getIsForbidBuy()) {
            TipController::get().showMsgOnNode(lang(text::NotEnoughMaterial));
        } else {
            ShopController::get().fastBuyById(_materialID, ShopDefine::PayType::Gold, true);
            TipController::get().showMsgOnNode(lang(text::AdvanceMaterialShort));
        }
        return false;
    }
    // Set before the send, so that a releaseRequest arriving from within the call would not be
    // overwritten.
    _isRequseting = true;
    MountController::get().requireAdvanceConsume(_page.state().currType, _isAutoBuyProp);
    return true;
}

// Reckoned as the server buys: a material that no goods lists is the server's to price, and counts as covered. What
// stops the try is told here, before anything is sent: gold short asks to recharge.
bool MountAdvancePanel::checkMoneyEnought() {
    // Only the shortfall is priced: a need of 10 with 7 held leaves 3.
    const std::int64_t missing = _materialNum - BagModel::get().getCntByItemTId(_materialID);
    using Outcome = MakeUpPurchase::Outcome;
    switch (MakeUpPurchase::of(_materialID, missing).outcome) {
        case Outcome::Paid:
        case Outcome::Unlisted: return true;
        case Outcome::GoldShort: offerRecharge(); return false;
        case Outcome::SoldOut: refuseMakeUp(text::NoPurchasesLeft); return false;
        case Outcome::NotSold: refuseMakeUp(text::NotEnoughMaterial); return false;
    }
    // Any other outcome counts as a refusal.
    return false;
}

void MountAdvancePanel::refuseMakeUp(int message) {
    // Stopping first also drops a waiting attempt, so the run cannot go on behind the message.
    stopOneKey();
    TipController::get().showMsgOnNode(lang(message));
}

void MountAdvancePanel::offerRecharge() {
    stopOneKey();
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                     {*this, [] {
                                          // The callback captures nothing, so it uses no member of
                                          // the panel while it closes the windows around it.
                                          MountContent::closeIfOpen("TipItemView");
                                          MountContent::closeIfOpen("ConsumePropTipView");
                                          UI& ui = game().ui();
                                          ui.setHideLastUI(true);
                                          ui.setTurnUIName("ChargeView");
                                          ui.setLastHideUIName("CharacterView");
                                          ui.hide("CharacterView");
                                          ChargeController::get().openEnter();
                                      }});
}

// Sends nothing itself: onOneKeyGrowCLick has already sent the first request. This only marks the
// run and puts the cancel button in place of the two grow buttons.
void MountAdvancePanel::startOneKey() {
    MountPageState& state = _page.state();
    state.isOneKeyDown = true;
    _page.ui().rightBottomPanel.cancelGrow->setVisible(true);
    _page.ui().rightBottomPanel.grow->setVisible(false);
    _page.ui().rightBottomPanel.oneKeyGrow->setVisible(false);
}

// May be called with no run on, as reset does. It drops the attempt that waits, but does not
// recall a request already sent, and it leaves _isRequseting as it is.
void MountAdvancePanel::stopOneKey() {
    _page.state().isOneKeyDown = false;
    _pending.dropCallbacks();
    _page.ui().rightBottomPanel.cancelGrow->setVisible(false);
    _page.ui().rightBottomPanel.grow->setVisible(true);
    _page.ui().rightBottomPanel.oneKeyGrow->setVisible(true);
}

void MountAdvancePanel::onAttemptAnswered() {
    if (_page.state().isOneKeyDown) scheduleNextAttempt();
}

void MountAdvancePanel::scheduleNextAttempt() {
    // An attempt still waiting is replaced, so two answers in quick succession leave one attempt
    // and not two.
    _pending.dropCallbacks();
    game().timer().delayCallback(NEXT_ATTEMPT_DELAY, {_pending, [this] {
                                                          // Whatever makes requsetStep answer false ends the
                                                          // run. That includes a request still marked as under
                                                          // way, so releaseRequest has to be called before
                                                          // this delay of half a second is over.
                                                          if (!requsetStep()) stopOneKey();
                                                      }});
}

void MountAdvancePanel::onAutoBuyClicked() {
    const auto box = _page.ui().rightBottomPanel.selectAutoBuyNode;
    if (_isAutoBuyProp) return setAutoBuy(false);
    // The box stays unticked until the callback runs, so that it never shows auto-buy as on while
    // _isAutoBuyProp is still false. Switching off needs no such step.
    box->setSelected(false);
    // The callback is passed without an owner and may run after the panel is gone, hence the
    // lifetime check before the panel is touched.
    SettingController::get().operationLockView(SettingDefine::SafetyLockType::ShopBuy, [this, alive = Lifetime(*this)] {
        if (alive.isAlive()) setAutoBuy(true);
    });
}

// The flag is written only here, together with the box, which keeps the two in step.
void MountAdvancePanel::setAutoBuy(bool isOn) {
    _isAutoBuyProp = isOn;
    _page.ui().rightBottomPanel.selectAutoBuyNode->setSelected(isOn);
}

void MountAdvancePanel::showNotice(const std::string& text, bool isCentred) {
    _page.ui().rightBottomPanel.blesClearNotice->setText(isCentred ? centred(text) : text);
}

void MountAdvancePanel::updateBles(std::optional<int> gain) {
    const int type = _page.state().currType;
    const mountVo& record = recordOf(type);
    const auto row = MountController::getMountConfig(type, record.step);
    if (!row) return;
    if (row->is_clear_bless == 0) {
        stopCountdown();
        showNotice(lang(text::BlessingIsKept), true);
    } else if (record.expiretime > 0 && record.expiretime - GameData::get().getServerTime() > 0) {
        // The count-down takes the seconds left, not the time of expiry: an expiry of 1000 at
        // server time 940 starts it at 60.
        startCountdown(record.expiretime - GameData::get().getServerTime());
    } else {
        stopCountdown();
        showNotice(lang(text::BlessingIsCleared), true);
    }
    const auto& ui = _page.ui();
    ui.rightBottomPanel.blesValue->setText(record.lucky);
    // The bar runs in percent of prob_lucky: a blessing of 30 against 120 gives 25. A prob_lucky
    // of 0 gives an empty bar instead of a division by zero.
    const double value = row->prob_lucky > 0 ? record.lucky * 100.0 / row->prob_lucky : 0;
    // Without a gain, as on a plain refresh, the bar jumps to its value, and neither label nor
    // preview follows.
    if (!gain) return ui.rightBottomPanel.blesProgress->jumpToValue(value);
    ui.rightBottomPanel.blesProgress->setValue(value);
    addLuckyEffect(*gain);
    _page.figures().showDoubleBody();
}

// An expiry already past shows that the blessing is cleared, without a count-down.
void MountAdvancePanel::startCountdown(std::int64_t seconds) {
    // Despite its name this holds the seconds left, which updateTime counts down.
    _endTime = seconds;
    showNotice(lang(text::BlessingClearsIn, Time::getHMSByTime(static_cast<double>(_endTime))), false);
    // A running timer is kept and only its count is replaced; a second timer would take off two
    // seconds each second.
    if (!_expTimer) _expTimer = game().timer().setTimer(COUNTDOWN_INTERVAL, {this, &MountAdvancePanel::updateTime});
}

void MountAdvancePanel::stopCountdown() {
    if (_expTimer) game().timer().killTimer(*_expTimer);
    // The empty id is what lets startCountdown set a new timer later.
    _expTimer.reset();
    _endTime = 0;
}

void MountAdvancePanel::updateTime() {
    // Counts down before showing: from 3 the notice goes to 2, then 1, and the next tick ends the
    // count-down.
    if (--_endTime > 0)
        return showNotice(lang(text::BlessingClearsIn, Time::getHMSByTime(static_cast<double>(_endTime))), false);
    // Only the notice changes when the time runs out; the blessing's value and bar stay as they
    // are until updateBles is called.
    stopCountdown();
    const bool keeps = !MountController::get().isClearBless(_page.state().currType);
    showNotice(lang(keeps ? text::BlessingIsKept : text::BlessingIsCleared), true);
}

void MountAdvancePanel::addLuckyEffect(int gain) {
    using namespace engine::action;
    const auto& ui = _page.ui();
    const auto parent = ui.rightBottomPanel.blesValue->getParentWidget();
    // The name takes the number of labels still listed: lab0 when there are none, lab1 while one
    // is rising.
    const auto label = parent->createChild<zel::Label>(fmt::format("lab{}", addLuckyLabelList.size()));
    label->setText(fmt::format("+{}", gain));
    label->setTextColor(GAIN_COLOR);
    label->setTextEffect(zel::TextEffect::Outline, 2, Color::BLACK);
    label->setFontSize(ui.rightBottomPanel.blesValue->getFontSize());
    label->setAnchorPoint(0, 0.5);
    label->setOrder(GAIN_ORDER);
    const auto at = ui.rightBottomPanel.blesValue->getPosition();
    // With the anchor at the middle of its left edge, the label starts half a width right of the
    // value's position: x 100 and width 40 give 120.
    label->setPosition(at.x + ui.rightBottomPanel.blesValue->getWidth() / 2, at.y);
    // Listed so that reset can destroy a label in mid-rise.
    addLuckyLabelList.emplace_back(label.get());
    // The label waits 0.2 seconds, rises by 20 in 0.5 seconds, leaves the list and then removes
    // itself. The weak reference is captured by value, so the entry can be found without keeping
    // the label alive.
    label->runAction(
        sequence({delay(GAIN_WAIT), moveBy(GAIN_RISE_SECONDS, {0, GAIN_RISE}),
                  call({*this, [this, weak = Weak<zel::Widget>(label.get())] { std::erase(addLuckyLabelList, weak); }}),
                  removeSelf()}));
}

void MountAdvancePanel::refreshBarEffect() {
    const auto bar = _page.ui().rightBottomPanel.blesProgress;
    // An empty bar has no filled end to mark, so the effect goes away.
    if (bar->getValue() == 0) return UIUtil::removeEffect(bar, BAR_EFFECT);
    // An effect already on the bar is moved rather than added again, since this runs at every
    // change of value.
    const auto effect = UIUtil::findEffect(bar, BAR_EFFECT) ? UIUtil::findEffect(bar, BAR_EFFECT)
                                                            : UIUtil::addEffectRo(bar, BAR_EFFECT);
    const float width = bar->getWidth();
    // At width 400 and value 50 the offset is 200 + 200 - 176 = 224.
    effect->setOffset({static_cast<float>(width * bar->getValue() / 100 + width / 2 - BAR_EFFECT_SHIFT), 0});
}
