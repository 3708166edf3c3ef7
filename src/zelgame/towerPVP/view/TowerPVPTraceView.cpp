/*
 * Drives the tower's side panel from the model. active() draws the current state, registers the
 * listeners and asks for the leaders; from then on an event redraws the part it concerns, and
 * deactive() takes back the listeners, the countdowns and the radar effect. Score and floor awards
 * are remembered when drawn, so that the next change can fly them to the bag before new ones
 * replace them. Score gains run through ScorePopups, a queue that starts one label at a time and
 * pushes the earlier ones up.
 */
#include "zelgame/towerPVP/view/TowerPVPTraceView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "params/towerPVP.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/bars/ProgressBar.h"
#include "texts/common.h"
#include "texts/towerPVP.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/view/HudPart.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/SceneUtil.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/model/constData/TowerPVPDefine.h"

namespace {

using namespace engine::action;
namespace Ev = TowerPVPDefine::Event;

constexpr int FASTEST_AWARD = 19070003;
constexpr int BOX_AWARD = 19070004;
/// Floors on which a death costs no floor.
constexpr std::array SAFE_FLOORS{1, 4, 7, 8};
constexpr float TUCK_KEEPS = 80;
constexpr float TOP_TIP_SHIFT = 35;
constexpr int EFFECT_TICKS = 4;
constexpr int RADAR_EFFECT = 70103;
constexpr engine::Vec2 RADAR_EFFECT_OFFSET{35, 10};
constexpr double FLASH_SECONDS = 0.2;
constexpr int BOX_TIP_FROM = 3;
constexpr int BOX_TIP_TO = 10;
constexpr float KILL_BAR_LENGTH = 145;
constexpr double KILL_FLIGHT = 1;
constexpr int FLIGHT_ORDER = 9999;
constexpr auto FLYING_PICTURE = "ui/other/exp.png";
constexpr int SCORE_AWARD_SLOTS = 3;
constexpr int FLOOR_AWARD_FLIGHTS = 2;
constexpr double POPUP_EVERY = 0.35;
constexpr double POPUP_FADE = 0.1;
constexpr double POPUP_RISE_SECONDS = 0.45;
constexpr float POPUP_RISE = 15;
constexpr double POPUP_STAY = 1;
constexpr double POPUP_FADE_OUT = 0.4;
// Shorter than POPUP_RISE_SECONDS, so a label is not yet in _risen when its own push runs, and the
// push moves earlier labels instead.
constexpr double POPUP_PUSH_AFTER = 0.3;
constexpr double POPUP_PUSH_SECONDS = 0.15;
constexpr float POPUP_PUSH = 25;

TowerPVPModel& trace() {
    return TowerPVPController::getModel();
}

std::string minutesAndSeconds(std::int64_t seconds) {
    return Time::getMSByTime(static_cast<double>(std::max<std::int64_t>(seconds, 0)));
}

void showCell(Ptr<zel::Widget> slot, int tid, std::int64_t count) {
    PropItem::createItem(slot, PropsController::createPropsVo({.itemTid = tid, .cnt = count}));
}

}  // namespace

// The score pop-ups.

void ScorePopups::push(std::string text) {
    // Texts that come faster than they can start are dropped once more than MOST_WAITING are
    // queued.
    if (_waiting.size() > MOST_WAITING) return;
    _waiting.push_back(std::move(text));
    // While _isStarting is set a startNext() is already scheduled and will take this text; a
    // second chain would start labels too close together.
    if (!_isStarting) startNext();
}

void ScorePopups::reset() {
    // Cancels the scheduled startNext() and pushRisen(), which would otherwise go on beside the
    // chain the next push() starts.
    dropCallbacks();
    _waiting.clear();
    for (const Risen& risen : _risen) {
        if (const Ptr<zel::Widget> label = risen.label) label->removeFromParent();
    }
    _risen.clear();
    _isStarting = false;
}

// Takes one text from the queue and schedules itself again after POPUP_EVERY. The flag stays set
// until a run finds the queue empty, so a text pushed 0.1 s after the last label started still
// waits the remaining 0.25 s.
void ScorePopups::startNext() {
    _isStarting = !_waiting.empty();
    if (!_isStarting) return;
    const Shared<zel::Widget> made = _pattern->clone();
    _pattern->getParent()->addChild(made);
    const auto label = Ptr<zel::Widget>(made).as<zel::Label>();
    label->setText(_waiting.front());
    _waiting.pop_front();
    label->setPosition(_pattern->getPosition());
    label->setVisible(true);
    label->setOpacity(0);
    const Weak<zel::Widget> handle = Ptr<zel::Widget>(label);
    // The label fades in over 0.1 s while rising for 0.45 s, is recorded as risen, stays 1 s and
    // fades for 0.4 s, so one left alone lasts 1.85 s.
    label->runAction(sequence({spawn({engine::action::fadeIn(POPUP_FADE), moveBy(POPUP_RISE_SECONDS, {0, POPUP_RISE})}),
                               call({*this, [this, handle] { _risen.push_back({handle}); }}), delay(POPUP_STAY),
                               engine::action::fadeOut(POPUP_FADE_OUT),
                               call({*this,
                                     [this] {
                                         if (!_risen.empty()) _risen.erase(_risen.begin());
                                     }}),
                               removeSelf()}));
    game().timer().delayCallback(POPUP_PUSH_AFTER, {*this, [this] { pushRisen(); }});
    game().timer().delayCallback(POPUP_EVERY, {*this, [this] { startNext(); }});
}

// Moves the risen labels up to make room for the new one; a label is pushed once and removed at
// the next push. With starts at 0, 0.35 and 0.7 s, the first label is recorded at 0.45, pushed at
// 0.65 and removed at 1.0, when the second is pushed.
void ScorePopups::pushRisen() {
    for (auto risen = _risen.rbegin(); risen != _risen.rend(); ++risen) {
        const Ptr<zel::Widget> label = risen->label;
        if (!label) continue;
        if (risen->isPushed) {
            label->removeFromParent();
            continue;
        }
        label->runAction(moveBy(POPUP_PUSH_SECONDS, {0, POPUP_PUSH}));
        risen->isPushed = true;
    }
}

// The panel.

void TowerPVPTraceView::onCreate() {
    _streakSeconds = ConfigManager::getSystemParam(param::KillStreakDrainSeconds);
    _ui.panel.droptips->setTextColor(Color::RED);
    _ui.panel.wtMypoint.lb_addPoint->setVisible(false);
    _ui.panel.wtKillStrike->setVisible(false);
    _effectCount = EFFECT_TICKS;
}

void TowerPVPTraceView::bindAllEvents() {
    const auto& panel = _ui.panel;
    auto& controller = TowerPVPController::get();
    bindEvent(panel.btnQuit, [&controller] { controller.sendExit(); });
    bindEvent(panel.btnRanklist, [&controller] { controller.openRankUI(); });
    bindEvent(panel.btnAward, [&controller] { controller.openLvAwardListUI(); });
    bindEvent(panel.btnClose, &TowerPVPTraceView::toggle);
    bindEvent(_ui.btnOpen, &TowerPVPTraceView::toggle);
    for (const Ptr<zel::Widget> tab :
         {Ptr<zel::Widget>(panel.scTab1.btnTab11.get()), Ptr<zel::Widget>(panel.scTab1.btnTab12.get())}) {
        bindEvent(tab, [this] { showPage(0); });
    }
    for (const Ptr<zel::Widget> tab :
         {Ptr<zel::Widget>(panel.scTab2.btnTab21.get()), Ptr<zel::Widget>(panel.scTab2.btnTab22.get())}) {
        bindEvent(tab, [this] { showPage(1); });
    }
    bindEvent(panel.btnDropTips, [this] {
        TipController::get().showHelp(lang(text::TowerDropHelp), _ui.panel.btnDropTips->getScreenCenter());
    });
    bindEvent(panel.wt1.btnTopTip, [this] {
        TipController::get().showHelp(lang(text::TowerTopHelp),
                                      _ui.panel.wt1.btnTopTip->getScreenCenter() + engine::Vec2{TOP_TIP_SHIFT, 0});
    });
}

void TowerPVPTraceView::active() {
    // Awards remembered from an earlier opening could otherwise fly to the bag in the refreshes
    // below.
    _scoreAwards.clear();
    _floorAwards.clear();
    _popups.reset();
    // No page has this number, so showPage(0) does its work even if page 0 was the last one shown.
    _page = -1;
    showPage(0);
    listenToModel();
    refreshFloor();
    refreshKills();
    // The model holds -1 until a score is reported, which is shown as 0.
    _ui.panel.wtMypoint.labMypoint->setText(std::to_string(std::max(trace().getScore(), 0)));
    refreshScoreAward();
    refreshTopPlayer();
    refreshBoxHolder();
    // Sent once the listeners are in place, so that what the answer changes in the model reaches
    // the panel.
    TowerPVPController::get().sendTopInfo();
    const auto& info = PlayHallController::getModel().getActivityInfoById(PlayHallDefine::ActivityIdList::TowerPVP);
    const auto show = [this](std::int64_t left) { _ui.panel.wtQuit.labTime->setText(minutesAndSeconds(left)); };
    // One that opens past the end shows 0 at once.
    _clock.start(info.end_time, show, [show] { show(0); });
}

void TowerPVPTraceView::deactive() {
    _clock.stop();
    _boxCountdown.stop();
    killTimer(std::exchange(_effectTimer, 0));
    // effectTick() will not run any more, so the effect it would have taken off is removed here.
    if (const auto topRight = game().ui().findView<HudTopRightView>()) {
        UIUtil::removeEffect(topRight->getPlayerMark(), RADAR_EFFECT);
    }
    _effectCount = EFFECT_TICKS;
    _modelListeners.dropCallbacks();
    // active() registers the listeners anew at each opening; left in place, they would pile up and
    // answer an event several times.
    trace().removeEventListenersOf(&_modelListeners);
    _popups.reset();
}

// The listeners share one owner of their own, which lets deactive() remove them without touching
// the panel's other callbacks. Values drawn together have the same handler: kills and limit both
// redraw the kill bar, an id and its name the same line. The streak has no event of its own, so
// refreshKillEffect() is not among them.
void TowerPVPTraceView::listenToModel() {
    TowerPVPModel& model = trace();
    Owner* owner = &_modelListeners;
    model.addEventListener<Ev::CUR_FLOOR>(owner, [this] { refreshFloor(); });
    model.addEventListener<Ev::CUR_KILL_NUM>(owner, [this] { refreshKills(); });
    model.addEventListener<Ev::LIMIT_NUM>(owner, [this] { refreshKills(); });
    model.addEventListener<Ev::SCORE>(owner, [this](const Ev::SCORE& event) { refreshScore(event); });
    model.addEventListener<Ev::AWARD_STATE>(owner, [this] { refreshScoreAward(); });
    model.addEventListener<Ev::TOP_PLAYER_ID>(owner, [this] { refreshTopPlayer(); });
    model.addEventListener<Ev::TOP_PLAYER_NAME>(owner, [this] { refreshTopPlayer(); });
    model.addEventListener<Ev::CUR_FLOG_PLAYER_ID>(owner, [this] { refreshBoxHolder(); });
    model.addEventListener<Ev::CUR_FLOG_PLAYER_NAME>(owner, [this] { refreshBoxHolder(); });
    model.addEventListener<Ev::BOX_TIME>(owner, [this] { restartBoxCountdown(); });
    model.addEventListener<Ev::BE_KILL_PLAYER>(owner, [this] { flyKill(); });
}

void TowerPVPTraceView::showPage(int page) {
    if (page == _page) return;
    _page = page;
    const auto& panel = _ui.panel;
    const bool isFirst = page == 0;
    panel.scTab1->setState(isFirst ? 0 : 1);
    panel.scTab2->setState(isFirst ? 1 : 0);
    for (const Ptr<zel::Widget> part :
         {Ptr<zel::Widget>(panel.wtPointaward.get()), Ptr<zel::Widget>(panel.wtKillprogress.get()),
          Ptr<zel::Widget>(panel.wtMypoint.get()), Ptr<zel::Widget>(panel.imgLine2.get())}) {
        part->setVisible(isFirst);
    }
    for (const Ptr<zel::Widget> part :
         {Ptr<zel::Widget>(panel.wt1.get()), Ptr<zel::Widget>(panel.wt2.get()), Ptr<zel::Widget>(panel.wt3.get()),
          Ptr<zel::Widget>(panel.imgLine9.get()), Ptr<zel::Widget>(panel.imgLine10.get())}) {
        part->setVisible(!isFirst);
    }
}

void TowerPVPTraceView::toggle() {
    _isShown = !_isShown;
    _ui.panel.btnClose->setFlippedX(!_isShown);
    _ui.btnOpen->setVisible(!_isShown);
    if (_isShown) return _slide.slideBack();
    // A panel 300 wide slides by 220, so 80 of its width are left out of the move.
    _slide.slideOut(_ui.panel->getWidth() - TUCK_KEEPS);
}

void TowerPVPTraceView::refreshFloor() {
    const auto& panel = _ui.panel;
    const int floor = trace().getCur_floor();
    // Runs before _floorAwards is refilled below, while it still holds the awards of the floor
    // above the one drawn last. From floor 3 the list holds floor 4's, and they fly when floor 4
    // is drawn while the best is still 3.
    if (trace().getSelf_max_floor() < floor) flyFloorAwards(_floorAwards);
    for (const Ptr<zel::Label> label : {panel.lb_floor1, panel.lb_floor2})
        label->setText(lang(text::TowerFloorN, floor));
    // Floors 1, 4, 7 and 8 show the green text; the others, the top floor 9 among them, the red
    // one.
    const bool isSafe = std::ranges::find(SAFE_FLOORS, floor) != SAFE_FLOORS.end();
    panel.droptips->setText(lang(isSafe ? text::TowerNoDropOnDeath : text::TowerDropOnDeath));
    panel.droptips->setTextColor(isSafe ? Color::GREEN : Color::RED);
    const bool isTop = floor == TowerPVPDefine::MAX_FLOOR;
    panel.wtKillprogress.conditionProgress->setVisible(!isTop);
    panel.wtKillprogress.lb_topFloor->setVisible(isTop);
    // There is no floor above the top one, so the list is left as it is there.
    if (floor < TowerPVPDefine::MAX_FLOOR) _floorAwards = TowerPVPModel::getOneFloorAwardList(floor + 1);
    flashRadar();
}

void TowerPVPTraceView::refreshKills() {
    const int kills = trace().getCur_kill_num();
    const int limit = trace().getLimit_num();
    const auto& progress = _ui.panel.wtKillprogress.conditionProgress;
    progress.lb_killnum->setText(std::to_string(kills) + "/" + std::to_string(limit));
    // The limit starts at 0, and the check keeps that out of the division. 5 of 10 kills give 0.5;
    // 12 of 10 fill the bar while the text still says 12/10.
    const float share = limit > 0 ? std::clamp(static_cast<float>(kills) / static_cast<float>(limit), 0.0F, 1.0F) : 0;
    progress.img_progress->setScaleX(share);
}

void TowerPVPTraceView::refreshScore(const Ev::SCORE& event) {
    _ui.panel.wtMypoint.labMypoint->setText(std::to_string(std::max(trace().getScore(), 0)));
    // A first score comes with a difference of 0 and a loss with a negative one; neither pops up.
    if (event.difference > 0) _popups.push("+" + std::to_string(event.difference));
}

void TowerPVPTraceView::refreshScoreAward() {
    const int state = trace().getAward_state();
    // The list still holds the awards of the stage drawn before, so this has to run ahead of the
    // refill below. State 1 flies nothing, and right after active() the list is empty.
    if (state != 1) flyScoreAwards(_scoreAwards);
    const int stage = TowerPVPModel::shownPointStage(state);
    if (stage == 0) return;
    const auto row = TowerPVPModel::getPointStage(stage);
    if (!row) return;
    const auto& award = _ui.panel.wtPointaward;
    award.labAwardtitle->setText(lang(text::ScoreAwardTitle, row->score));
    award.imgAllgot->setVisible(TowerPVPModel::isEveryPointStageCollected(state));
    _scoreAwards = TowerPVPModel::getAwardList(row->award_level, MainPlayData::get().level);
    int slot = 0;
    for (const Ptr<zel::Widget> cell : {Ptr<zel::Widget>(award.wtAward1.get()), Ptr<zel::Widget>(award.wtAward2.get()),
                                        Ptr<zel::Widget>(award.wtAward3.get())}) {
        const auto reward = findNth(_scoreAwards, ++slot);
        cell->setVisible(static_cast<bool>(reward));
        if (reward) showCell(cell, reward->tid, reward->num);
    }
}

void TowerPVPTraceView::refreshTopPlayer() {
    _ui.panel.wt1.lb_firstName->setText(trace().getTop_player_name());
    // The exchange itself sets the flag, so the cell is built at the first call and later ones
    // change just the name.
    if (!std::exchange(_hasFastestCell, true)) showCell(_ui.panel.wt1.wtFastestaward, FASTEST_AWARD, 1);
}

void TowerPVPTraceView::refreshBoxHolder() {
    _ui.panel.wt2.lb_curWinerName->setText(trace().getCur_flog_player_name());
    if (!std::exchange(_hasBoxCell, true)) showCell(_ui.panel.wt2.wtFightaward, BOX_AWARD, 1);
}

void TowerPVPTraceView::restartBoxCountdown() {
    if (trace().getBox_time() <= 0) return _boxCountdown.stop();
    _boxCountdown.start(trace().getBox_time(), [this](std::int64_t left) { showBoxSeconds(left); }, {},
                        {.stepAtOnce = false});
}

void TowerPVPTraceView::showBoxSeconds(std::int64_t secondsLeft) {
    _ui.panel.wt3.lb_boxRefreshTime->setText(lang(text::TowerNextBoxIn, minutesAndSeconds(secondsLeft)));
    // Both ends count, so the tip is asked for at each step the countdown reports from 10 down to
    // 3, and not below that.
    if (secondsLeft >= BOX_TIP_FROM && secondsLeft <= BOX_TIP_TO) {
        TowerPVPController::get().openBoxRefreshTip(static_cast<int>(secondsLeft));
    }
}

void TowerPVPTraceView::flashRadar() {
    const auto topRight = game().ui().findView<HudTopRightView>();
    if (!topRight) return;
    const auto mark = topRight->getPlayerMark();
    HudPart::highlight(mark, FLASH_SECONDS * 3);
    UIUtil::addEffect(mark, RADAR_EFFECT, {.offset = RADAR_EFFECT_OFFSET});
    // A floor change during a running effect replaces the timer, or two of them would count
    // _effectCount down at double speed.
    killTimer(_effectTimer);
    _effectTimer = setTimer(1, &TowerPVPTraceView::effectTick);
}

void TowerPVPTraceView::effectTick() {
    // Starting from 4, three ticks return here and the fourth takes the effect off.
    if (--_effectCount > 0) return;
    killTimer(_effectTimer);
    _effectTimer = 0;
    _effectCount = EFFECT_TICKS;
    if (const auto topRight = game().ui().findView<HudTopRightView>()) {
        UIUtil::removeEffect(topRight->getPlayerMark(), RADAR_EFFECT);
    }
}

void TowerPVPTraceView::flyKill() {
    const auto [x, y] = trace().getBeKillPlayerPos();
    const auto player = SceneController::getMainPlayerPosition();
    // A y of 0 or below is taken as no position, which covers the model's starting value.
    if (y <= 0 || !player) return;
    const auto layer = game().scene().uiEffectLayer.get();
    const engine::Vec2 center = SceneUtil::getSceneCenterByMainPlayerPos(*player);
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    // Turns the scene position into a screen one by laying the scene centre on the screen's
    // middle: a kill at x 500 with the centre at 400 starts at 600 on a screen 1000 wide.
    const engine::Vec2 start = engine::Vec2{static_cast<float>(x), static_cast<float>(y)} - center +
                               engine::Vec2{screen.width / 2, screen.height / 2};
    const auto& bar = _ui.panel.wtKillprogress.conditionProgress.img_progress;
    const int limit = trace().getLimit_num();
    // The dot lands at the bar's filled end: 5 of 10 kills give 72.5 of its 145.
    const float filled = limit > 0 ? KILL_BAR_LENGTH * static_cast<float>(trace().getCur_kill_num()) / limit : 0;
    const engine::Vec2 end = bar->getDerivedPosition() + engine::Vec2{filled, 0};
    const auto dot = layer->createChild<zel::Picturebox>("killFlight");
    dot->setPictureName(FLYING_PICTURE);
    dot->setOrder(FLIGHT_ORDER);
    dot->setDerivedPosition(start);
    dot->runAction(sequence(
        {moveTo(KILL_FLIGHT, layer->derivedToLocal(end)).eased(engine::easing::sineOut),
         call({*this,
               [this] { HudPart::highlight(_ui.panel.wtKillprogress.conditionProgress.img_progress, FLASH_SECONDS); }}),
         removeSelf()}));
}

// Draws the award on a child of its cell and sends that child to the bag button. Slots without an
// award are skipped, and nothing flies when the bottom right view is not there. The list is not
// used after the return, so the caller may replace it at once.
void TowerPVPTraceView::flyScoreAwards(const std::vector<RewardRecord>& awards) {
    const auto bottomRight = game().ui().findView<HudBottomRightView>();
    const auto& award = _ui.panel.wtPointaward;
    int slot = 0;
    for (const Ptr<zel::Widget> cell : {Ptr<zel::Widget>(award.wtAward1.get()), Ptr<zel::Widget>(award.wtAward2.get()),
                                        Ptr<zel::Widget>(award.wtAward3.get())}) {
        const auto reward = findNth(awards, ++slot);
        if (!reward || !bottomRight) continue;
        const auto item = cell->getOrCreateChild("item" + std::to_string(slot));
        showCell(item, reward->tid, reward->num);
        const Weak<zel::Widget> flying = item;
        const Weak<zel::Widget> bag = bottomRight->getBagBtn();
        // Runs in a later step, by which time the item or the bag button may be gone; the weak
        // handles notice it.
        game().timer().delayCallback(0, {whileOpen(), [flying, bag] {
                                             if (!flying || !bag) return;
                                             PropItem::moveTo(flying.get(), bag.get(), {}, std::nullopt, KILL_FLIGHT);
                                             flying->removeFromParent();
                                         }});
    }
}

void TowerPVPTraceView::flyFloorAwards(const std::vector<RewardRecord>& awards) {
    const auto bottomRight = game().ui().findView<HudBottomRightView>();
    if (!bottomRight) return;
    for (int at = 1; at <= FLOOR_AWARD_FLIGHTS; ++at) {
        const auto reward = findNth(awards, at);
        if (!reward) continue;
        const auto item = _ui.panel.btnAward->getOrCreateChild("item" + std::to_string(reward->tid));
        showCell(item, reward->tid, reward->num);
        // The second takes longer, so the two do not reach the bag together.
        const double seconds = at == 1 ? 0.8 : 1.0;
        const Weak<zel::Widget> flying = item;
        const Weak<zel::Widget> bag = bottomRight->getBagBtn();
        game().timer().delayCallback(0, {whileOpen(), [flying, seconds, bag] {
                                             if (!flying || !bag) return;
                                             PropItem::moveTo(flying.get(), bag.get(), {}, 0.5F, seconds);
                                             flying->removeFromParent();
                                         }});
    }
}

void TowerPVPTraceView::refreshKillEffect() {
    const int streak = trace().getShowCtn();
    if (streak == 0 || streak == _lastStreak) return;
    _lastStreak = streak;
    const auto& meter = _ui.panel.wtKillStrike;
    meter->setVisible(true);
    meter.blabKillNUm->setText(std::to_string(streak));
    // The earlier run would otherwise go on lowering the meter and hide it before the new streak's
    // time is up.
    meter.pbKillStirkeMeter->stopAllActions();
    meter.pbKillStirkeMeter->jumpToValue(100);
    // `done` runs from 0 to 1, so the meter falls from 100 to 0: at 0.25 it stands at 75.
    meter.pbKillStirkeMeter->runAction(sequence(
        {tween(
             _streakSeconds,
             {*this, [this](float done) { _ui.panel.wtKillStrike.pbKillStirkeMeter->jumpToValue(100 * (1 - done)); }}),
         call({*this, [this] { _ui.panel.wtKillStrike->setVisible(false); }})}));
}
