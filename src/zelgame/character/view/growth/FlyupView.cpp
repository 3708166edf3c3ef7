/*
 * Shows the fly-up points as balls that appear one after another, the player's attributes and
 * power, and a lower panel that either raises the current point or flies up. Fly-up state is read
 * from the model's FlyupVo at each refresh, while the view remembers the values it showed last in
 * order to float their gains. Buttons send requests through CharacterController, and the events
 * that follow redraw the page. An automatic run is a loop over those events: upgrade() sends, and
 * onPointRefresh() redraws and schedules the next upgrade(). prepareInitViewShow() has to come
 * before active(), which onCreate(), deactive() and restart() see to.
 */
#include "zelgame/character/view/growth/FlyupView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "schema/flyup_upgrade_data.h"
#include "texts/common.h"
#include "texts/growth.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/CharacterEvents.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/character/view/growth/FlyupLooks.h"
#include "zelgame/character/view/growth/FlyupResults.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/shop/model/MakeUpPurchase.h"
#include "zelgame/tip/TipController.h"

namespace {

namespace FlyupEffects = FlyupDefine::UI_EFFECT_EFFECT;

constexpr double BALL_REVEAL_INTERVAL = 0.01;
// Multiplied by the point's number: the first ball fades in over 0.02 seconds, the fifth over 0.1,
// so later balls settle later.
constexpr double BALL_FADE_SECONDS_PER_POINT = 0.02;
constexpr double AUTO_UPGRADE_DELAY = 0.5;
constexpr float BIG_BALL_LINE_OFFSET = -7;

FlyupVo& flyup() {
    return CharacterController::getModel().getFlyupVo();
}

// Callers take the prefix of the result for a ball's name and its text for messages.
FlyupLevel levelNeededBy(int point) {
    const FlyupPointRow& row = flyup().getTargetFlyupPointInfo(point);
    return UIUtil::transformPlayerLevelWithFlyup(row.level, row.times);
}

}  // namespace

void FlyupView::bindAllEvents() {
    for (int point = 1; point <= FlyupDefine::FLYUP_POINT_COUNT; ++point) {
        // The point is captured by value, since the handler outlives the loop variable.
        bindEvent(nth(_ui.wtBall, point), [this, point] { onClickedBall(point); });
    }
    bindEvent(_ui.wtUpgrade.btnUpgrade, &FlyupView::upgrade);
    bindEvent(_ui.wtUpgrade.btnAuto, [this] {
        // The run is switched on before the first try because upgrade() switches it off again when
        // the material cannot be had. The other order would leave the run on with nothing sent.
        refreshAutoBtnState(true);
        upgrade();
    });
    bindEvent(_ui.wtUpgrade.btnStop, [this] { refreshAutoBtnState(false); });
    bindEvent(_ui.wtUpgrade.cbAutoBuy, &FlyupView::onAutoBuyClick);
    bindEvent(_ui.wtFly.btnFly, [] { CharacterController::get().requireFlyupBreak(); });
    bindEvent(_ui.btnHelp, [](const zel::TouchEvent& touch) {
        TipController::get().showHelp(lang(text::FlyupHelp), touch.location);
    });
    bindEvent(_ui.pgvAttr, zel::ItemAdd, [this](const zel::ItemEvent& event) {
        showAttr(layout::GrowthAttr{event.item}, nth(_shownTypes, event.index + 1));
    });
}

void FlyupView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::FlyupPointRefresh>(&FlyupView::onPointRefresh);
    // A refusal ends the run, drops a step still pending and brings the upgrade buttons back.
    addGlobalEventHandler<Event::FlyupUpgradeRefused>([this] { refreshAutoBtnState(false); });
    addGlobalEventHandler<Event::FlyupSuccessRefresh>([this] {
        // Flying up changes the whole page, so the balls are hidden and revealed anew beneath the
        // result window.
        restart();
        game().ui().open<FlyupSuccessView>();
    });
    addGlobalEventHandler<Event::EnterGameScene, Event::Reconnect>(&FlyupView::restart);
    addGlobalEventHandler<Event::BagAdd>(&FlyupView::refreshBottomView);
    addGlobalEventHandler<Event::PlayerLevelChange, Event::PlayerFlyupLevelChange>([this] {
        refreshPlayerInfo();
        refreshBottomView();
        refreshCurFlyupPointProgress();
    });
}

void FlyupView::active() {
    CharacterController::get().setBgImg("jpg/img_flyBg.jpg");
    // A reveal still under way must end first, or two timers would both advance _initPointIndex.
    killTimer(_uiTimerId);
    _uiTimerId = setTimer(BALL_REVEAL_INTERVAL, &FlyupView::revealNextBall);
    refreshPlayerInfo();
    refreshAttrsInfo();
    refreshBottomView();
}

void FlyupView::deactive() {
    CharacterController::get().setBgImg(CharacterDefine::USUAL_BACKGROUND);
    killTimer(_uiTimerId);
    prepareInitViewShow();
}

void FlyupView::restart() {
    prepareInitViewShow();
    active();
}

// Puts the page into the blank state from which revealNextBall() starts. _shownTotals and
// _shownExp are left alone, so what was gained while the page was closed still floats at the next
// opening.
void FlyupView::prepareInitViewShow() {
    for (const auto& ball : _ui.wtBall) {
        // A fade still running would go on changing the alpha that is set to 0 below.
        ball->stopAllActions();
        ball->setVisible(false);
        ball->setAlpha(0);
        UIUtil::removeEffect(ball.orb.wtLine.wtLight, FlyupEffects::LINE_S.id);
        UIUtil::removeEffect(ball.orb.wtGlow, FlyupEffects::BALL_S.id);
    }
    UIUtil::removeEffect(_ui.wtUpgrade.bigBall.wtLine.wtLight, FlyupEffects::LINE_B.id);
    _initPointIndex = -1;
    // Closing or restarting the page takes automatic buying back, so the player has to tick and
    // unlock it again.
    setAutoBuy(false);
    refreshAutoBtnState(false);
    // The pager's row handler looks its types up in this list, so list and pager are emptied
    // together.
    _shownTypes.clear();
    _ui.pgvAttr->reset(0);
}

void FlyupView::revealNextBall() {
    // The index goes from -1 to 0 on the first tick, which draws nothing; the following ticks draw
    // points 1 to 9, and the tick that finds 9 stops the timer.
    if (_initPointIndex >= FlyupDefine::FLYUP_POINT_COUNT) return killTimer(_uiTimerId);
    if (++_initPointIndex == 0) return;
    // The ball is filled before its fade begins, so it does not appear with old contents.
    refreshFlyupPointState(_initPointIndex);
    nth(_ui.wtBall, _initPointIndex)->runAction(engine::action::fadeIn(_initPointIndex * BALL_FADE_SECONDS_PER_POINT));
}

void FlyupView::refreshFlyupPointState(int point) {
    const auto& ball = nth(_ui.wtBall, point);
    const bool isTop = flyup().isMaxFlyupLevel();
    const bool isCurrent = flyup().getFlyupPointId().point == point;
    // During a reveal the ball is still at alpha 0 here, and the fade started by revealNextBall()
    // brings it into sight.
    ball->setVisible(true);
    ball.orb.imgLock->setVisible(!flyup().isFlyupPointOpen(point));
    // The mark stands on the current point while there is still a point to fill, and on none at
    // the top level.
    ball.imgSelect->setVisible(!isTop && !flyup().isAllFlyupPointEnough() && isCurrent);
    ball.labName->setText(lang(text::FlyupPointName, levelNeededBy(point).prefix + UIUtil::toChineseNumber(point)));

    auto progress = flyup().getTargetFlyupPointAllExpInfo(point);
    // At the top fly-up level each ball is drawn full, whatever progress the model gives for it.
    if (isTop) progress.current = progress.total;
    FlyupLooks::fillBall(ball.orb, progress);
    // A full ball glows and an unfinished one has a light on its line. The other effect is removed
    // first, so a ball that has just filled does not keep both.
    if (progress.current == progress.total) {
        UIUtil::removeEffect(ball.orb.wtLine.wtLight, FlyupEffects::LINE_S.id);
        FlyupLooks::addEffect(ball.orb.wtGlow, FlyupEffects::BALL_S);
    } else {
        UIUtil::removeEffect(ball.orb.wtGlow, FlyupEffects::BALL_S.id);
        FlyupLooks::addEffect(ball.orb.wtLine.wtLight, FlyupEffects::LINE_S);
    }
}

// Redraws the current ball and finds out whether a point has just been completed. With point 4 at
// level 2 it stops after ball 4. With point 4 at level 0 the completed one is point 3, so ball 3
// is redrawn too and its max_attrs are shown. Point 1 has none before it, and a current point that
// is itself at its maximum counts as the completed one.
void FlyupView::refreshCurFlyupPointProgress() {
    const auto [point, level] = flyup().getFlyupPointId();
    refreshFlyupPointState(point);
    int completed = point;
    if (!flyup().isTargetFlyupPointMax(point)) {
        if (level > 0 || point == 1) return;
        refreshFlyupPointState(--completed);
    }
    // Completing a point ends the automatic run. onPointRefresh() relies on this when it tests
    // _isAutoUpgrade afterwards.
    refreshAutoBtnState(false);
    game().ui().open<FlyupUpgradeSuccessView>(flyup().getTargetFlyupPointInfo(completed).max_attrs);
}

// Judges by what the ball shows, not by the model. Locked and marked means that the player's level
// is lacking; locked without the mark, that an earlier point is unfinished; open without the mark,
// that the point is full. An open, marked ball gives no message.
void FlyupView::onClickedBall(int point) {
    const auto& ball = nth(_ui.wtBall, point);
    const bool isSelected = ball.imgSelect->isVisible();
    TipController& tips = TipController::get();
    if (ball.orb.imgLock->isVisible()) {
        tips.showMsgOnNode(isSelected ? lang(text::FlyupPointOpensAt, levelNeededBy(point).text)
                                      : lang(text::FlyupFinishPreviousPoint));
    } else if (!isSelected) {
        tips.showMsgOnNode(lang(text::FlyupPointIsFull));
    }
}

void FlyupView::refreshPlayerInfo() {
    const int level = flyup().getFlyupLevel();
    _ui.spTitle->setVisible(level > 0);
    if (level > 0) _ui.spTitle->setState(level - 1);
    _ui.labPlayerName->setText(MainPlayData::get().getPlayerName());
    _ui.labPlayerLevel->setText(MainPlayData::get().transformLevelWithFlyup().text + lang(text::WordLevel));
}

// What the next level would add is shown once the points are full and a next level exists.
bool FlyupView::isShowAttrPreview() const {
    return !flyup().isMaxFlyupLevel() && flyup().isAllFlyupPointEnough();
}

void FlyupView::refreshAttrsInfo() {
    const std::int64_t power = flyup().getFlyupLevelFight();
    const std::int64_t nextPower = flyup().getFlyupNextLevelFight(flyup().getFlyupLevel() + 1);
    _ui.wtPower.powerNum->setText(power);
    _ui.wtPower.powerAdd->setText(nextPower - power);
    _ui.wtPower.powerAdd->setVisible(nextPower > 0 && isShowAttrPreview());

    // The shield has a row of its own outside the pager.
    showAttr(_ui.wtShield, AttributeConsts::PLAYER_SHIELD);
    _shownTypes = flyup().getAllAttrTypeList();
    _ui.pgvAttr->reset(countOf(_shownTypes));
}

// Bonuses are fractions of the total, and the function takes the level whose bonus is wanted. With
// a total of 1000, a bonus of 0.2 now and 0.3 next, the row shows 1200 and a preview of 100.
void FlyupView::showAttr(const layout::GrowthAttr& row, int type) {
    const double bonus = FlyupVo::getNextFlyupAttrAddPercent(flyup().getFlyupLevel());
    const double nextBonus = FlyupVo::getNextFlyupAttrAddPercent(flyup().getFlyupLevel() + 1);
    const std::int64_t total = flyup().getTargetAttrValue(type);
    const std::int64_t preview = Common::Rounding(static_cast<double>(total) * (nextBonus - bonus));
    row.labName->setText(AttributeConsts::getAttrDes(type));
    row.labValue->setText(Common::Rounding(static_cast<double>(total) * (1 + bonus)));
    row.labAdd->setText(preview);
    // A preview of 0 is hidden for the shield but shown for the other types.
    row.labAdd->setVisible(isShowAttrPreview() && (preview > 0 || type != AttributeConsts::PLAYER_SHIELD));
    // The rise is measured on the total without the bonus. A type not seen before gets a map entry
    // of 0, which refreshAddValue() takes as nothing shown yet.
    refreshAddValue(row.labRise, total, _shownTotals[type]);
}

void FlyupView::refreshAddValue(Ptr<zel::Label> label, std::int64_t value, std::int64_t& remembered) {
    // With 100 remembered and 130 given, 30 floats. If 20 comes next, as when a new point starts
    // lower, the label is hidden and 20 becomes the base for the next gain.
    const std::int64_t gain = remembered == 0 ? 0 : value - remembered;
    remembered = value;
    label->setVisible(gain > 0);
    if (gain > 0) UIUtil::flyAddValue(label, gain);
}

void FlyupView::refreshBottomView() {
    using enum FlyupDefine::FLYUP_STATE;
    switch (flyup().getFlyupState()) {
        case MAX_FLYUP: return showFlyPanel(FlyupDefine::UI_FLYUP_STATE::MAX);
        case NOT_LEVEL_TO_FLYUP: return showFlyPanel(FlyupDefine::UI_FLYUP_STATE::LEVEL);
        case CAN_FLYUP: return showFlyPanel(FlyupDefine::UI_FLYUP_STATE::FLY);
        case CAN_UPGRADE: return showUpgradePanel(FlyupDefine::UI_UPGRADE_STATE::UPGRADE);
        case NOT_LEVEL_TO_UPGRADE: return showUpgradePanel(FlyupDefine::UI_UPGRADE_STATE::LEVEL);
        // Leaves both panels as they are.
        case NOT_OEPN: return;
    }
}

void FlyupView::showFlyPanel(int state) {
    const auto& panel = _ui.wtFly;
    _ui.wtUpgrade->setVisible(false);
    panel->setVisible(true);
    panel->setState(state);
    refreshLevelProgress(panel.wtCondition);
    panel.labBonus->setText(FlyupLooks::bonusText(flyup().getFlyupLevel() + 1));
    // The dot needs both the model's wish to show it and the fly-up being possible now.
    UIUtil::setRedDocVisible(panel.btnFly, flyup().isShowFlyupRed() && flyup().isCanFlyup());
}

void FlyupView::showUpgradePanel(int state) {
    const auto& panel = _ui.wtUpgrade;
    const int point = flyup().getFlyupPointId().point;
    _ui.wtFly->setVisible(false);
    panel->setVisible(true);
    panel->setState(state);
    panel.labTitle->setText(lang(text::FlyupCurrentPoint, UIUtil::toChineseNumber(point)));
    flyup().getFlyupPointCost(point).show(panel.wtMaterial);
    refreshBallProgress(point);
    refreshLevelProgress(panel.wtCondition);
    UIUtil::setRedDocVisible(panel.btnAuto, flyup().isAnyFlyupPointCanUpgrade());
}

void FlyupView::refreshLevelProgress(const layout::FlyCondition& condition) {
    const int point = flyup().getFlyupPointId().point;
    const bool isMet = flyup().isFlyupPointLevelEnough(point);
    // The line speaks of one of two goals: the level the current point needs, or, once that is met
    // and the points are full, the player level for the next fly-up.
    const bool isForFlyup = isMet && flyup().isAllFlyupPointEnough();
    const std::string needed = isForFlyup
                                   ? std::to_string(FlyupVo::getNextFlyupPlayerLevel(flyup().getFlyupLevel() + 1))
                                   : levelNeededBy(point).text;
    condition.labTip->setText(isForFlyup ? lang(text::FlyupNeedsLevel, needed)
                                         : lang(text::FlyupPointNeedsLevel, needed));
    condition.labLevel->setText(MainPlayData::get().transformLevelWithFlyup().text + "/" + needed);
    condition.labLevel->setTextColor(isMet ? Quality::PropEnough : Quality::PropLack);
}

void FlyupView::refreshBallProgress(int point) {
    const auto& panel = _ui.wtUpgrade;
    const auto progress = flyup().getTargetFlyupPointAllExpInfo(point);
    const bool isLocked = !flyup().isFlyupPointOpen(point);
    // _shownExp is shared by the points, since this panel shows one at a time.
    refreshAddValue(panel.labRise, progress.current, _shownExp);
    panel.labProgress->setText(fmt::format("{}/{}", progress.current, progress.total));
    panel.labProgress->setVisible(!isLocked);
    panel.bigBall.imgLock->setVisible(isLocked);
    FlyupLooks::fillBall(panel.bigBall, progress, BIG_BALL_LINE_OFFSET);
    FlyupLooks::addEffect(panel.bigBall.wtLine.wtLight, FlyupEffects::LINE_B);
}

// With automatic buying, the stones the bag lacks are bought as the server buys them; what stops that is told: the
// gold, the goods' limits, or, where no goods offers the stone, the stone itself as without automatic buying.
void FlyupView::upgrade() {
    using Outcome = MakeUpPurchase::Outcome;
    const int point = flyup().getFlyupPointId().point;
    const ItemCost cost = flyup().getFlyupPointCost(point);
    // NotSold also stands for the cases in which no purchase is looked up: the material is held,
    // or automatic buying is off. With a cost of 5 and 3 held, a purchase of 2 is looked up.
    const Outcome makeUp = cost.isHeld() || !isAutoBuyProp
                               ? Outcome::NotSold
                               : MakeUpPurchase::of(cost.tid, cost.count - cost.held()).outcome;
    if (cost.isHeld() || makeUp == Outcome::Paid) {
        // The request takes the id used by the configuration, which differs from the point number
        // used in this view.
        const int configId = flyup().transformDataPointIdToCfgPointId(point);
        return CharacterController::get().requireFlyupUpgrade(configId, isAutoBuyProp);
    }
    // Nothing is sent from here on, so no refresh would follow to carry an automatic run further.
    refreshAutoBtnState(false);
    if (makeUp == Outcome::GoldShort) return TipController::get().showMsgOnNode(lang(text::NotEnoughGold));
    if (makeUp == Outcome::SoldOut) return TipController::get().showMsgOnNode(lang(text::NoPurchasesLeft));
    TipController::get().showItemTips(PropsController::createPropsVo({.itemTid = cost.tid}));
    TipController::get().showMsgOnNode(lang(text::FlyupLacksMaterial, cost.coloredName()));
}

void FlyupView::refreshAutoBtnState(bool isOn) {
    // The pending step is dropped whichever way the switch goes; otherwise an upgrade could still
    // be sent after the player pressed stop.
    _autoAct.dropCallbacks();
    _isAutoUpgrade = isOn;
    _ui.wtUpgrade.btnStop->setVisible(isOn);
    _ui.wtUpgrade.btnUpgrade->setVisible(!isOn);
    _ui.wtUpgrade.btnAuto->setVisible(!isOn);
}

void FlyupView::onPointRefresh() {
    refreshBottomView();
    refreshAttrsInfo();
    // Has to precede the test below, as it may end the run.
    refreshCurFlyupPointProgress();
    if (!_isAutoUpgrade) return;
    // Refreshes may come faster than the delay, and dropping the earlier step keeps a single
    // upgrade waiting.
    _autoAct.dropCallbacks();
    game().timer().delayCallback(AUTO_UPGRADE_DELAY, {_autoAct, [this] { upgrade(); }});
}

void FlyupView::onAutoBuyClick() {
    // Read first, because setAutoBuy() overwrites it.
    const bool wasOn = isAutoBuyProp;
    // The box has flipped itself, but only the safety lock may tick it.
    setAutoBuy(false);
    if (!wasOn) SettingController::get().operationLockView(SettingDefine::ShopBuy, [this] { setAutoBuy(true); });
}

// Keeps the flag and the box alike; upgrade() goes by the flag.
void FlyupView::setAutoBuy(bool isOn) {
    isAutoBuyProp = isOn;
    _ui.wtUpgrade.cbAutoBuy->setSelected(isOn);
}
