/*
 * Lists the timed activities and gives each row the look of running, ended or not yet open.
 * refresh() orders the config rows by the server's hour, and onItemAdd() fills a cell from the row
 * at its index and lets showLook() settle its state. The state reported by the model comes first,
 * and the end hours in the local table decide only where the model says an activity has not
 * started. That same table supplies the link each go button follows.
 */
#include "zelgame/playhall/view/TimeTableView.h"

#include <array>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/award.h"
#include "schema/time_table.h"
#include "texts/playhall.h"
#include "zelgame/global/GameData.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/links/GetWayLinks.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using TimeRow = layout::Timetable::TimeItem;
namespace TimeId = PlayHallDefine::ActivityIdList;
namespace TimeState = PlayHallDefine::ActivityNoticeState;

// clang-format off
constexpr std::array<TimeTableView::OpenCondition, 13> _OpenCondition{{
    {TimeId::TowerPVP, 20.5, 24}, {TimeId::GuildBoss, 20, 18}, {TimeId::PetGuildWar, 21, 26}, {TimeId::Exam, 17.183, 38},
    {TimeId::WorldBoss1, 10.5, 17}, {TimeId::WorldBoss2, 16.5, 17}, {TimeId::WorldBoss3, 22.5, 17},
    {TimeId::Convoy1, 14.5, 37}, {TimeId::Convoy2, 19, 37}, {TimeId::BossFamily, 24, 35},
    {TimeId::PeakCompetition, 21.5, 116}, {TimeId::AreaWar, 20.5, 118}, {TimeId::PetDreamland, 21, 169},
}};
// clang-format on

constexpr int AWARD_CELLS = 3;
constexpr int FIRST_DAY = 1;
constexpr double MINUTES_AN_HOUR = 60;
constexpr engine::Color RUNNING_TEXT = engine::Color::rgb(0, 176, 17);
constexpr engine::Color WAITING_TEXT = engine::Color::rgb(109, 79, 68);

PlayHallModel& timetableHall() {
    return PlayHallController::getModel();
}

// The end hour itself counts as ended. Exam ends at 17.183: 17:10 is about 17.167 and still open,
// 17:11 is about 17.1833 and over. An activity without a condition never ends by the clock, nor
// does one ending at 24, since the hour stays below that.
bool hasWindowEnded(int activityId, double currentHour) {
    const auto condition = TimeTableView::conditionOf(activityId);
    return condition && condition->endHour <= currentHour;
}

// On the first open day two activities have a text of their own in place of the weekdays from the
// table.
std::string daysText(const TimeTableRow& row) {
    const bool isFirstDay = GameData::get().getOpenDays() == FIRST_DAY;
    if (isFirstDay && row.activity_id == TimeId::AreaWar) return lang(text::HallAreaWarFirstDay);
    if (isFirstDay && row.activity_id == TimeId::PetDreamland) return lang(text::HallDreamlandFirstDay);
    return lang(text::HallTimetableDays, row.week);
}

void setLabelsColour(const TimeRow& row, engine::Color colour) {
    row.labTime->setTextColor(colour);
    row.labOpentime->setTextColor(colour);
}

// Like the two setters below, this sets the button and both marks outright, so nothing from an
// earlier look stays on the cell.
void setItemStateNoSatrt(const TimeRow& row) {
    row.btnGoTo->setVisible(false);
    row.imgEnd->setVisible(false);
    row.imgUnopen->setVisible(true);
    setLabelsColour(row, WAITING_TEXT);
}

void setItemStateStart(const TimeRow& row) {
    row.btnGoTo->setVisible(true);
    row.btnGoTo->setGrayEnabled(false);
    row.btnGoTo.lab4->setText(lang(text::HallGo));
    row.imgEnd->setVisible(false);
    row.imgUnopen->setVisible(false);
    setLabelsColour(row, RUNNING_TEXT);
}

void setItemStateEnd(const TimeRow& row) {
    row.btnGoTo->setVisible(false);
    row.imgEnd->setVisible(true);
    row.imgUnopen->setVisible(false);
    // Only this setter tints the whole row, which is why showLook() turns it white before choosing
    // a look.
    row->setColor(Color::GRAY);
    setLabelsColour(row, WAITING_TEXT);
}

void showLook(const TimeRow& row, int activityId) {
    row->setColor(Color::WHITE);
    const bool isToday = timetableHall().getIsTodayOpenByActivityID(activityId);
    switch (timetableHall().getActivityInfoById(activityId).state) {
        case TimeState::Start:
            // A running activity the player's level does not reach is shown as unopened, which
            // also hides its go button.
            return timetableHall().checkIsLevelNoEnough(activityId) ? setItemStateNoSatrt(row) : setItemStateStart(row);
        case TimeState::End: return setItemStateEnd(row);
        case TimeState::NoStart:
            // Take an activity ending at 10.5, not started according to the model, at 11:00. If
            // today is one of its days it gets the ended look; if not, it keeps the unopened mark
            // and is merely greyed.
            if (hasWindowEnded(activityId, TimeTableView::currentHour()) && isToday) return setItemStateEnd(row);
            setItemStateNoSatrt(row);
            if (!isToday && hasWindowEnded(activityId, TimeTableView::currentHour())) row->setColor(Color::GRAY);
            return;
        default: return setItemStateNoSatrt(row);
    }
}

}  // namespace

// The pointer leads into a constant table, so it stays valid and the caller owns nothing. Null
// means the activity is not listed.
const TimeTableView::OpenCondition* TimeTableView::conditionOf(int activityId) {
    for (const OpenCondition& condition : _OpenCondition) {
        if (condition.activityId == activityId) return &condition;
    }
    return nullptr;
}

double TimeTableView::currentHour() {
    const Time::Stamp now = GameData::get().getServerTime();
    const Time::Date date = Time::toDate(now);
    // The divisor is a double, so the minutes survive: 20:30 gives 20.5, where whole-number
    // division would give 20.
    return date.hour + date.min / MINUTES_AN_HOUR;
}

// Two lists filled in one pass and then joined keep the table order within each group. The
// pointers are borrowed from the config table, which has to outlive the result.
std::vector<const TimeTableRow*> TimeTableView::orderedRows(double hour) {
    std::vector<const TimeTableRow*> open;
    std::vector<const TimeTableRow*> over;
    for (const TimeTableRow& row : conf(table::time_table)) {
        const bool isOver =
            hasWindowEnded(row.activity_id, hour) || timetableHall().checkIsActivityEnd(row.activity_id);
        (isOver ? over : open).push_back(&row);
    }
    open.insert(open.end(), over.begin(), over.end());
    return open;
}

void TimeTableView::bindAllEvents() {
    bindEvent(_ui.pgvList, zel::ItemAdd, &TimeTableView::onItemAdd);
}

void TimeTableView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::DailyActivityUpdate, Event::UpdateTimeTableDatas>(&TimeTableView::refresh);
}

void TimeTableView::active(int /*tab*/, int /*sub*/) {
    refresh();
}

void TimeTableView::refresh() {
    // The order is that of the moment of the refresh, whereas showLook() reads the hour again for
    // each cell it draws.
    _rows = orderedRows(currentHour());
    _ui.pgvList->reset(countOf(_rows));
    _ui.pgvList->jumpToTop();
}

void TimeTableView::onItemAdd(const zel::ItemEvent& event) {
    const TimeRow row{event.item};
    const TimeTableRow& data = *_rows.at(event.index);
    const int id = data.activity_id;
    row.imgIcon->setPictureName(playHallIconPath(timetableHall().getActivityIconId(id)));
    // The help text's id is stored as text in the table; one that cannot be parsed becomes 0.
    const int helpText = toInt(parseInteger(data.describe).value_or(0));
    bindEvent(row.imgIcon, zel::TouchEnded, [helpText](const zel::TouchEvent& touch) {
        TipController::get().showHelp(lang(helpText), touch.location);
    });
    row.labName->setText(data.name);
    row.labTime->setText(daysText(data));
    row.labOpentime->setText(lang(text::HallTimetableHours, data.time));

    const auto award = ConfigManager::getAwardInfo(data.reward);
    // Cells count from 1. With two rewards, cells 1 and 2 are filled and the third is hidden;
    // without an award row all three are hidden.
    for (int cell = 1; cell <= AWARD_CELLS; ++cell) {
        const std::array<Ptr<zel::Widget>, AWARD_CELLS> holders{row.imgAward1, row.imgAward2, row.imgAward3};
        const auto& holder = nth(holders, cell);
        const bool hasAward = award && cell <= countOf(award->index);
        holder->setVisible(hasAward);
        if (!hasAward) continue;
        const auto& reward = nth(award->index, cell);
        PropItem::createItem(
            holder, PropsController::createPropsVo({.itemTid = reward.tid, .cnt = reward.num, .isBind = reward.bind}));
    }
    row.imgTips->setVisible(false);
    row->setEnabled(timetableHall().getIsTodayOpenByActivityID(id));
    showLook(row, id);
    const auto condition = conditionOf(id);
    // The link is captured by value, with 0 for an activity that has no condition. The call goes
    // directly to openGetWayLink(), so the unlock test in onGetWayClick() is not run for it.
    bindEvent(row.btnGoTo,
              [link = condition ? condition->getWayLink : 0] { PropsController::get().openGetWayLink({.id = link}); });
}
