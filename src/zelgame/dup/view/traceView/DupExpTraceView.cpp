/*
 * Drives the experience dungeon's panel from three sources: the run's trace, which refresh()
 * copies into the labels and the clock; the clock's steps, which redraw the time, the buff rows
 * and an open leave question; and scene and shop events, which launch pictures and use a bought
 * item. active() readies the panel but leaves the clock stopped, and the first refresh() starts
 * it. The bonus rows and BONUSES share one index, so row 0 belongs to item 0. Timers, flying
 * pictures and the last experience figure are cleared in deactive(), so that nothing of one run
 * reaches the next.
 */
#include "zelgame/dup/view/traceView/DupExpTraceView.h"

#include <cmath>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "texts/dup.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/vo/DupTraceVo.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"
#include "zelgame/dup/subcontroller/DupViewController.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/model/vo/BuffVo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/SceneViewEvents.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/ShopEvents.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

constexpr double COUNT_UP_INTERVAL = 0.02;
constexpr double GAIN_HOLD_SECONDS = 2;
constexpr double GAIN_FADE_SECONDS = 1;
constexpr double FIRST_REMINDER = 4;
constexpr double REMINDER_EVERY = 60;
constexpr double REMINDER_SHOWS = 5;
constexpr float REMINDER_HEIGHT = 82;
constexpr double PICTURE_WAIT = 0.2;
constexpr double PICTURE_FLIGHT = 0.7;
// flyFrom() compares before it increments, so the numbers in the pictures' names run from 1 to 101
// and then start again at 1.
constexpr int MOST_PICTURES = 100;
/// The flying experience is green, and drawn above the rest of the panel.
constexpr std::uint32_t PICTURE_TINT = 0x7dff7d;
constexpr std::string_view PICTURE_NAME = "box";
constexpr engine::Vec2 PICTURE_LANDING{40, 20};
constexpr float HELP_OFFSET = 70;
constexpr int PERCENT = 100;
/// The end count-down's kind for a run that ends with its clock.
constexpr int END_KIND_RUN = 1;

bool hasBuff(int buffId) {
    return static_cast<bool>(MainPlayData::get().getBuffVo(buffId));
}

/// The end of the buff, or of its alternate; none when neither is on.
std::optional<std::int64_t> bonusEnd(const DupExpTraceView::Bonus& bonus) {
    // The item's own buff is asked first, so when both are on its end is the one shown, even if
    // the alternate lasts longer.
    for (const int buff : {bonus.buffId, bonus.alternateBuffId}) {
        if (const auto vo = MainPlayData::get().getBuffVo(buff)) return vo->activeTime;
    }
    return std::nullopt;
}

std::int64_t inBag(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

}  // namespace

DupExpTraceView::DupExpTraceView(const ViewContext& context) : DupTraceBase(context) {
    for (std::size_t index = 0; index < BONUSES.size(); ++index) {
        const BonusRow row = _ui.panel.conTrace.rewardNode.wt[index];
        PropItem::createItem(row.wtIcon, PropsController::createPropsVo({.itemTid = BONUSES[index].itemTid}));
    }
    _ui.wtUseWindow->setVisible(false);
}

void DupExpTraceView::bindAllEvents() {
    bindEvent(_ui.panel.btnShow, &DupExpTraceView::expand);
    bindEvent(_ui.panel.wtTitleTag, &DupExpTraceView::expand);
    bindEvent(_ui.panel.btnHide, &DupExpTraceView::collapse);
    bindEvent(_ui.panel.conTrace.exitNode.btnQuit, &DupExpTraceView::leave);
    bindEvent(_ui.panel.wt9.btnQuit, &DupExpTraceView::leave);
    // Help is asked for the wave being fought, from the players the help list offers.
    bindEvent(_ui.panel.conTrace.exitNode.btnAskHelp, [] { DupViewController::get().showDupExpHelpView(); });
    // Positions count from 1, as useOrBuy() expects, while the rows and BONUSES are indexed from
    // 0.
    for (int position = 1; position <= static_cast<int>(BONUSES.size()); ++position) {
        const BonusRow row = _ui.panel.conTrace.rewardNode.wt[static_cast<std::size_t>(position - 1)];
        bindEvent(row.btnUse, [this, position] { useOrBuy(position); });
    }
    bindEvent(_ui.panel.conTrace.conTop.wtTips, [this] {
        const auto help = _ui.panel.conTrace.conTop.wtTips;
        TipController::get().showHelp(lang(text::ExpDungeonHelp),
                                      help->getScreenCenter() + engine::Vec2{HELP_OFFSET, 0});
    });
}

void DupExpTraceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateExpTraceView>(&DupExpTraceView::refresh);
    addGlobalEventHandler<Event::UpdateGoodsLimit>(&DupExpTraceView::onGoodsBought);
    addGlobalEventHandler<Event::MonsterDie>([this](const Event::MonsterDie& dead) { flyFrom(dead.position); });
}

void DupExpTraceView::active() {
    DupTraceBase::active();
    // With the clock still running, the next refresh() would merely correct it instead of starting
    // it for the new run.
    _clock.stop();
    _ui.panel.conTrace.conAward.blabAdd->setVisible(false);
    showTag(false);
    _ui.panel.wt9->setVisible(false);
    _ui.panel->setVisible(true);
    // This lblExp holds the number of monsters killed; the experience is in the lblExp under
    // conAward.
    _ui.panel.conTrace.wtMount.lblExp->setText(0);
    _question = nullptr;
    refreshBuff();
    refreshBuffItem();
    if (const auto row = _model->getDupCfg(_model->getEnterDupId())) {
        _ui.panel.conTrace.conTop.lblTitle->setText(row->name);
        _ui.panel.wtTitleTag.rlabTitle->setText(row->name);
    }
    showTime(0);
    DupBaseController::closeIfOpen("DupEndCutDownView");
    _isEndViewShown = false;
    _pictureCount = 0;
    _pendingItem.reset();
    // The repeating reminder and the single early one both end in showTipsArrow(), which decides
    // anew each time whether an arrow is due.
    killTimer(_reminder);
    _reminder = setTimer(REMINDER_EVERY, [this] { showTipsArrow(); });
    game().timer().delayCallback(FIRST_REMINDER, {whileOpen(), [this] { showTipsArrow(); }});
}

void DupExpTraceView::deactive() {
    _clock.stop();
    for (const TimerId timer : {_countUp, _reminder}) killTimer(timer);
    _countUp = _reminder = 0;
    // Without this the next run's first trace would count from the old run's total instead of
    // being set at once.
    _preNum.reset();
    const auto layer = game().scene().uiEffectLayer;
    // The pictures are children of the effect layer, not of this panel, so they are looked up by
    // name. One that has landed has removed itself, hence the check for a missing child.
    for (int number = 0; number <= _pictureCount; ++number) {
        if (const auto picture = layer->getDirectChild(fmt::format("{}{}", PICTURE_NAME, number))) picture->destroy();
    }
    _question = nullptr;
    removeReminder();
    DupBaseController::closeIfOpen("DupEndCutDownView");
    DupTraceBase::deactive();
}

void DupExpTraceView::refresh() {
    // The trace gives an end time, turned into seconds left by the server's clock: an end at 1000
    // with the server at 940 gives 60, and an end already past gives 0.
    const std::int64_t left = std::max<std::int64_t>(_traceVo->getEndTime() - GameData::get().getServerTime(), 0);
    numberAnimation(_traceVo->getExp());
    _ui.panel.conTrace.wtMount.lblExp->setText(_traceVo->_kill_mons);
    if (_clock.isRunning()) return _clock.setSecondsLeft(left);
    // The clock is started with stepAtOnce off, so the first figure is drawn here.
    showTime(left);
    _clock.start(
        left, [this](std::int64_t secondsLeft) { showSecondsLeft(secondsLeft); }, [this] { refreshBuff(); },
        {.stepAtOnce = false, .overrun = 1});
}

void DupExpTraceView::showSecondsLeft(std::int64_t secondsLeft) {
    // The flag lets the window open once per activation. Testing a range rather than the exact
    // second means that a first step with 12 seconds left still opens it, counting from 12.
    if (!_isEndViewShown && secondsLeft > 0 && secondsLeft <= END_WARNING_SECONDS) {
        _isEndViewShown = true;
        DupBaseController::openWindow("DupEndCutDownView", {Callback<>{}, static_cast<int>(secondsLeft), END_KIND_RUN});
    }
    // The question quotes the time left, so an open dialog is rewritten at each step. _question is
    // weak and yields nothing once the dialog is gone.
    if (const auto question = Ptr<TipDialogView>(_question)) question->setContent2(leaveQuestion());
    showTime(secondsLeft);
    refreshBuff();
}

void DupExpTraceView::showTime(std::int64_t secondsLeft) {
    _ui.panel.conTrace.wtTime.lblPassContent->setText(fmt::format(
        "<font align=right color='#ffce38'>{}</font>", Time::getHMSByTime(static_cast<double>(secondsLeft))));
}

// Moves the label from the figure on show to value in equal steps. From 100 to 150 the step is
// ceil(50 / 20) = 3; the 17th tick reaches 151, which is cut back to 150. A call during a count
// drops the old timer and goes on from the figure reached so far.
void DupExpTraceView::numberAnimation(std::int64_t value) {
    const auto label = _ui.panel.conTrace.conAward.lblExp;
    // The first figure after opening has nothing to count from, so it is set at once and floats in
    // full as a gain.
    if (!_preNum) {
        _preNum = value;
        label->setText(value);
        return showGain(value);
    }
    killTimer(std::exchange(_countUp, 0));
    // Dividing as double and rounding up keeps small gains moving: a gain of 5 gives a step of 1,
    // where whole-number division would give 0.
    const std::int64_t step =
        static_cast<std::int64_t>(std::ceil(static_cast<double>(value - *_preNum) / COUNT_UP_STEPS));
    showGain(value - *_preNum);
    if (step == 0) return label->setText(value);
    _countUp = setTimer(COUNT_UP_INTERVAL, [this, label, value, step] {
        *_preNum += step;
        const bool reached = step > 0 ? *_preNum >= value : *_preNum <= value;
        if (reached) {
            _preNum = value;
            killTimer(std::exchange(_countUp, 0));
        }
        label->setText(*_preNum);
    });
}

void DupExpTraceView::showGain(std::int64_t gain) {
    // Nothing floats while the title tag stands in for the collapsed panel, or when the figure has
    // not grown.
    if (_ui.panel.wtTitleTag->isVisible() || gain <= 0) return;
    using namespace engine::action;
    const auto floater = _ui.panel.conTrace.conAward.blabAdd;
    // An earlier fade may still be running or may have left the label at alpha 0, so its actions
    // are stopped and the alpha is restored before the new sequence.
    floater->stopAllActions();
    floater->setText("+" + std::to_string(gain));
    floater->setVisible(true);
    floater->setAlpha(1);
    floater->runAction(
        sequence({engine::action::delay(GAIN_HOLD_SECONDS), engine::action::fadeOut(GAIN_FADE_SECONDS)}));
}

// Each row shows either the time left of its buff or its use button, never both. The buff times
// count down because showSecondsLeft() calls this at every clock step.
void DupExpTraceView::refreshBuff() {
    double total = 0;
    const std::int64_t now = GameData::get().getServerTime();
    for (std::size_t index = 0; index < BONUSES.size(); ++index) {
        const BonusRow row = _ui.panel.conTrace.rewardNode.wt[index];
        const auto ends = bonusEnd(BONUSES[index]);
        row.labUse->setVisible(ends.has_value());
        row.btnUse->setVisible(!ends);
        if (!ends) continue;
        total += BONUSES[index].rate;
        row.labUse->setText(Time::getHMSByTime(static_cast<double>(std::max<std::int64_t>(0, *ends - now))));
    }
    // The rates add up: with both bonuses on, 0.5 + 1 = 1.5 is shown as 150.
    const int percent = static_cast<int>(std::lround(total * PERCENT));
    _ui.panel.conTrace.wtExpAdd.lblExp->setText(lang(total == 0 ? text::ExpBonusNone : text::ExpBonusOn, percent));
}

void DupExpTraceView::refreshBuffItem() {
    for (std::size_t index = 0; index < BONUSES.size(); ++index) {
        const BonusRow row = _ui.panel.conTrace.rewardNode.wt[index];
        // The button reads "use" when the bag holds the item and "buy" when it does not, the same
        // test that useOrBuy() makes on the click.
        row.btnUse->setText(inBag(BONUSES[index].itemTid) > 0 ? "使用" : "购买");
    }
}

// An item in the bag is used at once. Otherwise its id waits in _pendingItem while a purchase is
// started, and onGoodsBought() uses it when the goods event comes. A position other than 1 or 2
// makes at() throw.
void DupExpTraceView::useOrBuy(int position) {
    const int tid = BONUSES.at(static_cast<std::size_t>(position - 1)).itemTid;
    if (inBag(tid) > 0) return BagController::get().reqBagUseByTid(tid, 1);
    _pendingItem = tid;
    ShopController::get().fastBuyById(tid, ShopDefine::PayType::BindGold, true, 0);
}

void DupExpTraceView::onGoodsBought() {
    // The exchange empties _pendingItem before the bag is checked, so one click on buy leads to at
    // most one use.
    if (const auto tid = std::exchange(_pendingItem, std::nullopt); tid && inBag(*tid) > 0)
        BagController::get().reqBagUseByTid(*tid, 1);
    refreshBuffItem();
}

// The monster's position is in scene coordinates and is converted through the scene's root node,
// so without a scene no picture flies.
void DupExpTraceView::flyFrom(engine::Vec2 scenePoint) {
    const auto scene = SceneView::instance();
    const auto root = scene ? Ptr<engine::Node>(scene->rootNode) : nullptr;
    if (!root) return;
    if (_pictureCount > MOST_PICTURES) _pictureCount = 0;
    ++_pictureCount;
    using namespace engine::action;
    // The goal is read once at launch; a picture in flight keeps to it even if the panel slides
    // meanwhile.
    const engine::Vec2 goal = _ui.panel.conTrace.conAward.lblExp->getScreenCenter() + PICTURE_LANDING;
    // Above the panel and everything else, in the layer of the windows' effects.
    const auto picture =
        game().scene().uiEffectLayer->createChild<zel::Picturebox>(fmt::format("{}{}", PICTURE_NAME, _pictureCount));
    picture->setPictureName("ui/other/exp.png");
    picture->setColor(engine::Color::hex(PICTURE_TINT));
    picture->setPosition(root->convertToWorldSpace(scenePoint));
    picture->runAction(sequence({engine::action::delay(PICTURE_WAIT), moveTo(PICTURE_FLIGHT, goal), removeSelf()}));
}

std::int64_t DupExpTraceView::secondsLeft() const {
    return _clock.isRunning() ? _clock.getSecondsLeft() : 0;
}

std::string DupExpTraceView::leaveQuestion() const {
    // Only the items' own buffs count here, not their alternates.
    int percent = 0;
    for (const Bonus& bonus : BONUSES) {
        if (hasBuff(bonus.buffId)) percent += static_cast<int>(std::lround(bonus.rate * PERCENT));
    }
    return lang(text::LeaveExpDungeonAsk, Time::getMSByTime2(static_cast<double>(secondsLeft())), percent);
}

void DupExpTraceView::leave() {
    // secondsLeft() is 0 both before the first trace and after the run, so in either case the
    // player leaves without a question.
    if (secondsLeft() <= 0) return DupMainController::get().requestExitDup();
    DupMainController::get().setShowExitTips(true);
    // Kept so that showSecondsLeft() can rewrite the text while the player decides.
    _question = TipController::get().showConfirm(lang(text::PromptTitle), leaveQuestion(),
                                                 {whileOpen(), [] { DupMainController::get().requestExitDup(); }});
}

void DupExpTraceView::collapse() {
    // The reminder points at a use button, which slides away with the panel.
    _traceShow = false;
    removeReminder();
    const float offset = _ui.panel.conTrace->getWidth() + COLLAPSE_MARGIN;
    // The tag and the small quit button wait for the slide to end, while expand() hides them
    // before its own slide begins.
    _slide->slideOut(offset, {whileOpen(), [this] {
                                  showTag(true);
                                  _ui.panel.wt9->setVisible(true);
                              }});
}

void DupExpTraceView::expand() {
    _traceShow = true;
    showTag(false);
    _ui.panel.wt9->setVisible(false);
    _slide->slideBack();
}

void DupExpTraceView::removeReminder() {
    // Only its own arrows: another feature's guide may point elsewhere meanwhile.
    for (const BonusRow& row : _ui.panel.conTrace.rewardNode.wt) GuideController::get().removeGuideArrowOf(row.btnUse);
}

// Points one arrow at a bonus button, unless the player is outside a dungeon, is above level 80,
// has collapsed the panel or already has a bonus, alternates included.
void DupExpTraceView::showTipsArrow() {
    if (!MapTypeUtil::isInDup()) return;
    game().timer().delayCallback(REMINDER_SHOWS, {whileOpen(), [this] { removeReminder(); }});
    if (MainPlayData::get().level > REMINDER_LEVEL || !_traceShow) return;
    for (const Bonus& bonus : BONUSES) {
        if (bonusEnd(bonus)) return;
    }
    // The second item is offered before the first.
    std::optional<std::size_t> held;
    for (const std::size_t index : {std::size_t{1}, std::size_t{0}}) {
        if (!held && inBag(BONUSES[index].itemTid) > 0) held = index;
    }
    // Holding just the first item gives row 0 and the use hint; holding neither falls back to row
    // 1 with the buy hint.
    const auto button = _ui.panel.conTrace.rewardNode.wt[held.value_or(1)].btnUse;
    GuideController::get().createGuideArrowWithSize(button, lang(held ? text::UseExpBonusHint : text::BuyExpBonusHint),
                                                    GuideDefine::GUIDE_ARROW_DIR::RIGHT, {}, REMINDER_HEIGHT, 0, false);
}
