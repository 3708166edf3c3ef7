/*
 * Runs the wheel page: a roll is requested, its answer moves the marker cell by cell to the drawn
 * item, and the award window opens when it arrives. The spin state decides what is allowed
 * meanwhile, so a new roll and the close button are refused while it runs. Each shown result is
 * confirmed to the server, whether the spin finished, was skipped or was cut off by closing.
 * Around the wheel, the page draws the day's progress bar with its claimable awards and one of two
 * logs, both read from the model's wheel.
 */
#include "zelgame/newYearActivity/view/FestivalHappyRollView.h"

#include <array>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/newYearActivity.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/newYearActivity/view/HappyRollLines.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/tip/TipController.h"

namespace {

using Roll = FestivalWheel;

constexpr auto ROLL_WAIT_FOR_RESULT = "正在抽奖中，请等待抽奖结果";
constexpr auto ROLL_AWARD_TITLE = "img_springSpinText02.png";
constexpr engine::Color ROLL_AFFORDABLE = engine::Color::hex(0x00dd2a);
constexpr engine::Color ROLL_UNAFFORDABLE = engine::Color::hex(0xff1e1e);
constexpr double WHEEL_LOG_EVERY = 10;
constexpr int WHEEL_CHOSEN_LOOK = 0;
constexpr int WHEEL_OTHER_LOOK = 1;
/// The frame of the last award, and of the two before it; the others have the plain one.
constexpr std::array<int, 3> MARKER_FRAME_BY_END{4, 3, 2};
constexpr int MARKER_PLAIN_FRAME = 0;

NewYearActivityModel& rollModel() {
    return NewYearActivityController::getModel();
}

Roll& pageWheel() {
    return rollModel().happyRoll();
}

OperateActivityController& wheelSender() {
    return OperateActivityController::get();
}

}  // namespace

void FestivalHappyRollView::bindAllEvents() {
    bindEvent(_ui.wtWheel.btnTurnOnce, [this] { roll(Roll::ONCE); });
    bindEvent(_ui.wtWheel.btnTurnMore, [this] { roll(Roll::TEN_TIMES); });
    bindEvent(_ui.wtWheel.wtAutoBuy, &FestivalHappyRollView::toggleSkip);
    bindEvent(_ui.SelfPage, [this] { switchLog(OWN_LOG); });
    bindEvent(_ui.ServerPage, [this] { switchLog(SERVER_LOG); });
    bindEvent(_ui.gvRanklist, zel::ItemAdd, &FestivalHappyRollView::onLogAdd);
    bindEvent(_ui.btnClose, &FestivalHappyRollView::closeFrame);
    bindEvent(_ui.btnRankAward, [] {
        // The ranking is asked for before its window opens, so the answer is already on its way.
        OperateActivityController::get().csHappyRollRank();
        game().ui().open<HappyRollRankAwardView>();
    });
    bindEvent(_ui.btnMoreLogs, [] { game().ui().open<HappyRollLogView>(); });
}

// Gold changes recolour just the two prices, and a claimed award redraws just the bar, so neither
// touches the cells during a spin.
void FestivalHappyRollView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::HappyRollPlayerInfoUpdate>(&FestivalHappyRollView::showPlayer);
    addGlobalEventHandler<Event::MainPlayerGoldsUpdate>(&FestivalHappyRollView::showCostColours);
    addGlobalEventHandler<Event::HappyRollPanelUpdate>(&FestivalHappyRollView::showCells);
    addGlobalEventHandler<Event::HappyRollAwardGet>(&FestivalHappyRollView::showBar);
    addGlobalEventHandler<Event::HappyRollLogUpdate>(&FestivalHappyRollView::showLog);
    addGlobalEventHandler(&FestivalHappyRollView::onAwardUpdate);
}

// A spin that the last closing cut short is over: the page starts idle from the cell it reached.
void FestivalHappyRollView::active(const FestivalPageData& /*data*/) {
    _spin.cut();
    // The skip choice and the log page are fields that active() does not reset, so the page comes
    // back with what was chosen before.
    _ui.wtWheel.wtAutoBuy.pbGou->setVisible(_isSkipping);
    showCells();
    showPlayer();
    chooseLog(_logPage);
    wheelSender().csHappyRollLog();
    // The log is asked for once above and then every 10 seconds, as the timer's first call comes
    // after a full interval.
    _logTimer = setTimer(WHEEL_LOG_EVERY, [] { OperateActivityController::get().csHappyRollLog(); });
}

// A spin cut off by the closing still tells the server that its result was shown.
void FestivalHappyRollView::deactive() {
    // The timer's id is zeroed as it is killed, so a later call cannot kill a timer that is not
    // ours.
    killTimer(std::exchange(_logTimer, 0));
    _markers.stopShaking();
    // The marker's sequence ends in a call that goes on with the spin, so it is stopped before the
    // spin is cut; otherwise it could step on a closed page.
    _ui.wtWheel.imgSelect->stopAllActions();
    if (!_spin.isRunning()) return;
    _spin.cut();
    wheelSender().csHappyRollGet();
}

// One shake takes 0.2 + 5 * 0.1 + 0.5 = 1.2 s, and its last angle of 0 leaves the marker upright.
MarkerShake FestivalHappyRollView::markerShake() {
    return {.pauseBefore = 0.2, .angles = {8, -8, 5, -5, 0}, .stepSeconds = 0.1, .pauseAfter = 0.5};
}

// Cells count from 1, like the positions that the wheel gives for drawn items and for the spin.
Ptr<zel::Widget> FestivalHappyRollView::cellAt(int cell) const {
    return nth(_ui.wtWheel.wtItem, cell);
}

// Cells the configuration does not fill stay empty, and so do all of them before it comes.
void FestivalHappyRollView::showCells() {
    _ui.wtWheel.wtPrice1.labPrice->setText(pageWheel().costOf(Roll::ONCE).gold);
    _ui.wtWheel.wtPrice10.labPrice->setText(pageWheel().costOf(Roll::TEN_TIMES).gold);
    for (int cell = 1; cell <= Roll::CELL_COUNT; ++cell) {
        if (const auto item = findNth(pageWheel().items(), cell)) {
            FestivalCells::show(cellAt(cell), *item);
        } else {
            FestivalCells::clear(cellAt(cell));
        }
    }
}

void FestivalHappyRollView::showCostColours() {
    // The same test decides in roll() whether a press is refused, so the colour and the refusal
    // agree.
    const auto colourOf = [](int count) {
        return rollModel().isEnoughRoll(count) ? ROLL_AFFORDABLE : ROLL_UNAFFORDABLE;
    };
    _ui.wtWheel.wtPrice1.labPrice->setTextColor(colourOf(Roll::ONCE));
    _ui.wtWheel.wtPrice10.labPrice->setTextColor(colourOf(Roll::TEN_TIMES));
}

void FestivalHappyRollView::showPlayer() {
    const bool isFree = pageWheel().freeTimes() > 0;
    _ui.wtWheel.btnTurnOnce.labBtnName->setText(lang(isFree ? text::FreeDraw : text::HappyRollOnce));
    UIUtil::setRedDocVisible(_ui.wtWheel.btnTurnOnce, isFree);
    showBar();
    showCostColours();
}

// The marks are spread evenly by position and not by the activity they need, so the bar's value
// comes from the wheel on that scale, with the number of awards as its maximum.
void FestivalHappyRollView::showBar() {
    _ui.wtWheel.wtTotal.labVal->setText(pageWheel().dailyRollTimes());
    const auto& awards = pageWheel().activeAwards();
    _ui.wtBar.barAccAward->setValue(pageWheel().barValue(), countOf(awards));
    for (int position = 1; position <= countOf(awards); ++position) showMarker(position);
    // A shorter list than the last one would otherwise leave markers of awards that are gone.
    _markers.hideFrom(countOf(awards) + 1);
}

// The last award's frame is the brightest, then the two before it; the others share the plain one.
void FestivalHappyRollView::showMarker(int position) {
    using namespace AwardClaimState;
    const auto& awards = pageWheel().activeAwards();
    const HappyRollActiveAward& award = nth(awards, position);
    // Counted from the end: of five awards the fifth gives 0 and frame 4, the fourth frame 3, the
    // third frame 2, and the first two lie beyond the array and get the plain frame.
    const int fromEnd = countOf(awards) - position;
    const bool isReached = award.need_active <= pageWheel().dailyRollTimes();
    const bool isClaimed = pageWheel().isActiveAwardClaimed(award.need_active);
    // Not reached is tested first, so an award below its threshold never shows as claimable or
    // claimed.
    const int state = !isReached ? CanNotGet : isClaimed ? AlreadyGot : CanGet;
    const auto need = award.need_active;
    // The last marker stands at the bar's full width: on a bar 500 wide with five awards, the
    // second is at 500 / 5 * 2 = 200. Only a claimable award gets a click handler, and that one
    // captures the threshold by value, not the award, whose list may change.
    _markers.show(
        position,
        {.award = {.tid = award.tid, .num = award.num, .bind = award.bind},
         .need = need,
         .colour = fromEnd < countOf(MARKER_FRAME_BY_END) ? MARKER_FRAME_BY_END.at(static_cast<std::size_t>(fromEnd))
                                                          : MARKER_PLAIN_FRAME,
         .state = state,
         .x = _ui.wtBar->getWidth() / static_cast<float>(countOf(awards)) * static_cast<float>(position),
         .onClick = state == CanGet ? std::function<void()>(
                                          [need] { OperateActivityController::get().csHappyRollActiveAward(need); })
                                    : std::function<void()>{}});
}

void FestivalHappyRollView::chooseLog(int page) {
    _logPage = page;
    _ui.SelfPage->setState(page == OWN_LOG ? WHEEL_CHOSEN_LOOK : WHEEL_OTHER_LOOK);
    _ui.ServerPage->setState(page == SERVER_LOG ? WHEEL_CHOSEN_LOOK : WHEEL_OTHER_LOOK);
    showLog();
    // The other log is read from its newest, not at the row the last one was scrolled to.
    _ui.gvRanklist->jumpToTop();
}

// The shown page's button does nothing.
void FestivalHappyRollView::switchLog(int page) {
    if (page != _logPage) chooseLog(page);
}

// The model's list of the page is sorted where it stands, newest first, so that the log window shows that order too.
void FestivalHappyRollView::showLog() {
    // The reference matters: a copy would be sorted and lost, while onLogAdd() reads the rows from
    // the model's list by position. Sorting therefore also comes before the reset.
    auto& logs = _logPage == OWN_LOG ? pageWheel().selfRollLogs() : pageWheel().srvRollLogs();
    Roll::sortLogs(logs);
    _ui.gvRanklist->reset(countOf(logs));
    _ui.labEmpty->setVisible(logs.empty());
}

void FestivalHappyRollView::onLogAdd(const zel::ItemEvent& event) {
    const auto& logs = _logPage == OWN_LOG ? pageWheel().selfRollLogs() : pageWheel().srvRollLogs();
    const auto log = findNth(logs, event.index + 1);
    if (!log) return;
    const layout::SpringSpin::WtLine line{event.item};
    line.bg->setVisible(DrawLogLines::isStriped(event.index));
    line.text->setText(HappyRollLines::logLine(*log, _logPage == OWN_LOG));
}

// While a roll waits for its answer or its spin runs, a press only says so; a roll the player cannot pay for offers
// the recharge instead.
void FestivalHappyRollView::roll(int count) {
    // The latch covers the wait for the answer and the spin the time after it; either one alone
    // would let a second roll in during the other.
    if (_spin.isRunning() || pageWheel().rollLatch().isHeld())
        return TipController::get().showMsgOnNode(Roll::UNDER_WAY);
    if (!rollModel().isEnoughRoll(count)) return UIUtil::openGoldNotEnoughTipsView();
    wheelSender().csHappyRoll(count);
}

void FestivalHappyRollView::toggleSkip() {
    _isSkipping = !_isSkipping;
    _ui.wtWheel.wtAutoBuy.pbGou->setVisible(_isSkipping);
}

void FestivalHappyRollView::closeFrame() {
    // The button is refused while the marker moves, so the result is seen first; a closing by
    // another way is handled in deactive().
    if (_spin.isRunning()) return TipController::get().showMsgOnNode(ROLL_WAIT_FOR_RESULT);
    game().ui().close<FestivalActivityView>();
}

void FestivalHappyRollView::onAwardUpdate(const Event::HappyRollAwardUpdate& event) {
    // Kept in a field because finish() may run many steps later, when the event is gone.
    _drawn = event.awardDataList;
    const auto target = Roll::targetTid(_drawn);
    const std::vector<int> cells = target ? pageWheel().cellsOf(*target) : std::vector<int>{};
    const auto marker = _ui.wtWheel.imgSelect;
    // Skipping shows the result at once and then sets the marker on the last cell that holds the
    // drawn item, if there is one.
    if (_isSkipping) {
        finish();
        if (!cells.empty()) {
            marker->setPosition(cellAt(cells.back())->getPosition());
            marker->setVisible(true);
        }
        return;
    }
    _spin.start(cells);
    // Any move still running is stopped and the marker put on the spin's present cell, so that two
    // sequences do not pull it at once.
    marker->stopAllActions();
    marker->setPosition(cellAt(_spin.currentCell())->getPosition());
    marker->setVisible(true);
    step();
}

// Makes one move and lets its end decide on the next, so the pace can differ from step to step.
// The chain runs step(), arrive(), step() and so on until arrive() reports the target.
void FestivalHappyRollView::step() {
    using namespace engine::action;
    _ui.wtWheel.imgSelect->runAction(
        sequence({moveTo(_spin.stepTime(), cellAt(_spin.nextCell())->getPosition()), call({*this, [this] {
                                                                                               if (_spin.arrive())
                                                                                                   return finish();
                                                                                               // A spin that was cut in the meantime is no longer
                                                                                               // running, and the chain ends here without a result
                                                                                               // window.
                                                                                               if (_spin.isRunning())
                                                                                                   step();
                                                                                           }})}));
}

// The common end of a skipped and a full spin. The spin is cut here so that roll() and the close
// button work again, the log is asked for because it now has new draws, and the last message
// confirms that the result was shown.
void FestivalHappyRollView::finish() {
    NewYearActivityController::get().openHappyRollAwardView({.titleUrl = ROLL_AWARD_TITLE, .awardDataList = _drawn});
    _spin.cut();
    wheelSender().csHappyRollLog();
    wheelSender().csHappyRollGet();
}
