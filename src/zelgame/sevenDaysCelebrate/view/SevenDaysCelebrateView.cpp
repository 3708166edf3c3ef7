/*
 * Takes a celebration window from opening to closing on top of the shared main view. active()
 * works out the day, marks the day cells and starts the countdown, but selects the day only on the
 * next frame. The jump to an item's row and the guide to a rank's award follow from that selection
 * through timers, each of whose ids is 0 while nothing is pending. _opening marks the span in
 * which a filled list may still start the jump. deactive() stops the timers and removes the arrow
 * and the effect before the base class closes.
 */
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateView.h"

#include <algorithm>

#include "core/CoreEvents.h"
#include "core/managers/TimerManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "layout/Celebration.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "platform/ui/Events.h"
#include "platform/ui/bars/StarBar.h"
#include "texts/common.h"
#include "texts/sevenDaysCelebrate.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateEvents.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"

namespace {

using SevenDaysCelebrateDefine::DAY_COUNT;

/// The pet days' stars: days 4 and 6 three, day 7 four.
constexpr std::array<int, DAY_COUNT> DAY_STARS{0, 0, 0, 3, 0, 3, 4};
constexpr int SEVENTH_DAY_EFFECT = 70162;
constexpr engine::Vec2 SEVENTH_DAY_EFFECT_OFFSET{5, -20};
constexpr auto OPENED_KEY = "SevenDaysCelebrateView";
constexpr double JUMP_DELAY = 0.5;
/// One achievement cell and the gap after it.
constexpr float CELL_PITCH = 139;
constexpr double GUIDE_DELAY = 0.7;
constexpr double GUIDE_SCROLL_SECONDS = 0.2;
// Longer than GUIDE_SCROLL_SECONDS: the scroll ends at 0.2 and the arrow looks for its cell at
// 0.3, when the row is in place.
constexpr double GUIDE_ARROW_DELAY = 0.3;
constexpr double GUIDE_ARROW_SECONDS = 3;
constexpr auto GUIDE_ANCHOR = "rankGuideAnchor";

}  // namespace

SevenDaysCelebrateView::SevenDaysCelebrateView(const ViewContext& context)
    : CelebrationMainView(context, layout::Celebration::FILENAME, {}) {}

CelebrationRules& SevenDaysCelebrateView::rules() const {
    return SevenDaysCelebrateController::getModel();
}

void SevenDaysCelebrateView::bindAllEvents() {
    CelebrationMainView::bindAllEvents();
    registerHelp(text::SevenDaysCelebrateHelp);
    // The arrow points at a cell inside this list, so it goes as soon as the list moves. The
    // guide's own scroll runs before its arrow exists and so does not take it down.
    bindEvent(_board.pgRewards, zel::Scrolling, [this] { removeArrow(); });
}

void SevenDaysCelebrateView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateSevenDayCelebrateAchieveData>([this] { onAchieveDataChanged(); });
    addGlobalEventHandler<Event::UpdateAchieveBoxDatasHandler>([this] { onBoxDataChanged(); });
    addGlobalEventHandler<Event::ClickWidget>([this] { removeArrow(); });
}

void SevenDaysCelebrateView::active(const SevenDaysCelebrateArgs& args) {
    _args = args;
    const int today = rules().getCelebrateOpenDay();
    // A requested day counts only from 1 up to today. With today at 3, a request for 2 opens day
    // 2, while a request for 5 falls back to day 3. An item or a rank without a day also opens
    // today, and with no wish at all the rules choose the earliest day with a red dot.
    const bool dayGiven = args.day && *args.day >= 1 && *args.day <= today;
    const int day =
        dayGiven ? *args.day : (args.tid || args.lookType || args.day ? today : rules().getMinRedDotDayIndex());
    prepareDays(DAY_COUNT);
    markDayCells();
    _countdown.start(
        SevenDaysCelebrateController::getModel().getEndTime(),
        [this](std::int64_t secondsLeft) { showRemaining(secondsLeft); }, [this] { showRemaining(0); });
    refreshDayRedDots();
    // Stays set until selectDay() returns, so only the fills of the first selection may jump. When
    // the player later picks another day, the list keeps its own position.
    _opening = true;
    game().timerManager().delayToNextFrame({whileOpen(), [this, day] {
                                                selectDay(day);
                                                _opening = false;
                                                afterOpening();
                                            }});
}

void SevenDaysCelebrateView::markDayCells() {
    // Days count from 1 and the cells from 0: day 4 is cell 3 and reads the fourth entry of
    // DAY_STARS.
    for (int day = 1; day <= DAY_COUNT; ++day) {
        const auto& cell = _board.wtDay.at(day - 1);
        const int stars = DAY_STARS.at(day - 1);
        cell.spbDayStar->setVisible(stars > 0);
        if (stars > 0) QualityLooks::setStarImgByStep(cell.spbDayStar, stars);
    }
    // deactive() removes the effect by the same cell and id, so a change here has to be made there
    // too.
    WidgetEffects::addEffect(_board.wtDay.at(DAY_COUNT - 1), SEVENTH_DAY_EFFECT, {.offset = SEVENTH_DAY_EFFECT_OFFSET});
}

void SevenDaysCelebrateView::afterOpening() {
    // The player id in the key gives each player on one device an entry of their own.
    const std::string key = MainPlayData::get().getPlayerId() + OPENED_KEY;
    game().preferences().setString(key, std::to_string(GameData::get().getServerTime()));
    // The flag falls before the event goes out, so that a listener asking the rules for the dot
    // gets the new state.
    rules().setSystemResetRedDot(false);
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
    if (_args.lookType) runRankGuide(*_args.lookType);
}

void SevenDaysCelebrateView::onListFilled() {
    // The list may be filled more than once during the opening; a jump already pending serves all
    // those fills.
    if (!_opening || _jump != 0) return;
    _jump = game().timer().delayCallback(JUMP_DELAY, {whileOpen(), [this] {
                                                          _jump = 0;
                                                          jumpToItemRow();
                                                      }});
}

void SevenDaysCelebrateView::jumpToItemRow() {
    // The check for an empty list also keeps std::clamp valid, which needs an upper bound of at
    // least 1.
    if (!_args.tid || shownRows().empty()) return;
    const int index = rules().getAchieveListIndexByItemId(getSelectedDay(), _args.tid);
    // Rows count from 1 here. An index below 1 leads to the first row and one past the end to the
    // last; row 3 scrolls to 2 * 139 = 278.
    const int position = std::clamp(index, 1, countOf(shownRows()));
    _board.pgRewards->jumpToOffset(static_cast<float>(position - 1) * CELL_PITCH);
}

void SevenDaysCelebrateView::showRemaining(std::int64_t remaining) {
    if (remaining <= 0) {
        _board.labTime->setTextColor("bad");
        _board.labTime->setText(lang(text::ActivityNotOpen));
        return;
    }
    _board.labTime->setTextColor("gold");
    // Each remainder drops the larger units: 93784 seconds are 1 day, 2 hours, 3 minutes and 4
    // seconds.
    const std::int64_t days = remaining / Time::DAY;
    const std::int64_t hours = remaining % Time::DAY / Time::HOUR;
    const std::int64_t minutes = remaining % Time::HOUR / Time::MINUTE;
    const std::int64_t seconds = remaining % Time::MINUTE;
    // Only two neighbouring units are shown, starting from the largest that is not zero, so those
    // 93784 seconds read as 1 day and 2 hours.
    if (days >= 1) return _board.labTime->setText(lang(text::TimeLeftDaysHours, days, hours));
    if (hours >= 1) return _board.labTime->setText(lang(text::TimeLeftHoursMinutes, hours, minutes));
    _board.labTime->setText(lang(text::TimeLeftMinutesSeconds, minutes, seconds));
}

void SevenDaysCelebrateView::runRankGuide(int lookType) {
    // Waits 0.7, longer than the 0.5 of a row jump started by the same opening, so the guide's
    // scroll comes last and decides where the list stands. _guideStep serves both waits of the
    // guide in turn, which lets deactive() stop whichever is pending.
    _guideStep = game().timer().delayCallback(
        GUIDE_DELAY, {whileOpen(), [this, lookType] {
                          _guideStep = 0;
                          const auto& list = shownRows();
                          for (int row = 0; row < countOf(list); ++row) {
                              const auto& award = list.at(row).award;
                              const auto found = std::ranges::find_if(award, [lookType](const RewardRecord& reward) {
                                  return OpenActivityDefine::isRankActivitySpecialProp(lookType, reward.tid);
                              });
                              if (found == award.end()) continue;
                              // The row's place in shownRows() is also its child index in the
                              // list, both from 0.
                              _board.pgRewards->scrollToChildByIndex(row, GUIDE_SCROLL_SECONDS);
                              const int awardIndex = static_cast<int>(found - award.begin());
                              _guideStep = game().timer().delayCallback(GUIDE_ARROW_DELAY,
                                                                        {whileOpen(), [this, row, awardIndex] {
                                                                             _guideStep = 0;
                                                                             pointAtAward(row, awardIndex);
                                                                         }});
                              // The first row with a fitting award ends the search; if no row has
                              // one, neither scroll nor arrow follows.
                              return;
                          }
                      }});
}

// Looks the row's item up anew, as the list may have changed during the wait, and gives up quietly
// if the row or the award has no widget now.
void SevenDaysCelebrateView::pointAtAward(int rowIndex, int awardIndex) {
    const auto item = _board.pgRewards->getVisitItem(rowIndex);
    if (!item) return;
    const layout::CelebrationBody::ConItem cell{item};
    const auto awards = cell.pgAchievement->getWidgets();
    if (awardIndex >= countOf(awards)) return;
    const auto award = awards.at(awardIndex);
    // Clears an earlier arrow together with its timer, which would otherwise cut the new arrow's
    // time short.
    removeArrow();
    // An empty child at the middle of the award's right edge carries the arrow: on an award of 80
    // by 80 it sits at 80, 40.
    const auto anchor = award->createChild<zel::Widget>(GUIDE_ANCHOR);
    anchor->setPosition(award->getWidth(), award->getHeight() / 2);
    _arrowAnchor = anchor;
    GuideController::get().createGuideArrow(anchor, lang(text::AwardToWinHere), GuideDefine::GUIDE_ARROW_DIR::RIGHT);
    _arrowEnd = game().timer().delayCallback(GUIDE_ARROW_SECONDS, {whileOpen(), [this] { removeArrow(); }});
}

// May be called at any time and repeatedly: by a scroll, a click, the arrow's own timer, the next
// arrow or the closing window.
void SevenDaysCelebrateView::removeArrow() {
    game().timer().stopDelayCallback(_arrowEnd);
    _arrowEnd = 0;
    // The anchor is held weakly because it belongs to an award widget and can vanish with it; then
    // only the timer has to be cleared.
    const Ptr<zel::Widget> anchor = _arrowAnchor.get();
    if (!anchor) return;
    // The guide finds its arrow through the anchor, so the arrow goes before the anchor is taken
    // out.
    GuideController::get().removeGuideArrowOf(anchor);
    anchor->removeSelf();
    _arrowAnchor = {};
}

void SevenDaysCelebrateView::deactive() {
    _countdown.stop();
    game().timer().stopDelayCallback(_jump);
    game().timer().stopDelayCallback(_guideStep);
    _jump = 0;
    _guideStep = 0;
    removeArrow();
    WidgetEffects::removeEffect(_board.wtDay.at(DAY_COUNT - 1), SEVENTH_DAY_EFFECT);
    // Comes last, after the steps that still use the cells of _board.
    CelebrationMainView::deactive();
}

void SevenDaysCelebrateView::requestClaim(const CelebrationRow& row) {
    SevenDaysCelebrateController::get().reqGetAchiAward(row.type, row.id);
}

void SevenDaysCelebrateView::requestExchange(int boxId) {
    SevenDaysCelebrateController::get().reqGetBoxAward(boxId);
}

void SevenDaysCelebrateView::openPreview(int day) {
    // A day without a head row has nothing to preview, so no window opens.
    const auto head = rules().getDayHeadRow(day);
    if (!head) return;
    SevenDaysCelebrateController::get().openSevenDaycelebrationPreview({.dayIdx = day,
                                                                        .displayType = head->displayType,
                                                                        .show = head->show,
                                                                        .awardData = head->preAward,
                                                                        .awardNameUrl = awardName(day),
                                                                        .itemId = dayItemId(day)});
}

int SevenDaysCelebrateView::dayItemId(int day) const {
    return SevenDaysCelebrateModel::getShowDayItemId(day);
}

std::string SevenDaysCelebrateView::awardName(int day) const {
    return SevenDaysCelebrateModel::getAwardNameUrl(day);
}
