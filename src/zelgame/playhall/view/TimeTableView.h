// The hall's timetable page: the day's timed activities with their days, hours and rewards; those over for today
// stand at the end.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Timetable.h"

namespace zel {
struct ItemEvent;
}
struct TimeTableRow;

class TimeTableView : public View<layout::Timetable> {
public:
    /// Where an activity's window of the day ends, in hours, and the link its go button follows.
    struct OpenCondition {
        int activityId = 0;
        double endHour = 0;
        int getWayLink = 0;
    };

    using View::View;

    void active(int tab = 0, int sub = 0);

    /// The rows in table order, those whose window has ended or that the server has ended moved behind the others.
    static std::vector<const TimeTableRow*> orderedRows(double currentHour);
    /// The server's time of day as hours and whole minutes.
    static double currentHour();
    static const OpenCondition* conditionOf(int activityId);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refresh();
    void onItemAdd(const zel::ItemEvent& event);

    std::vector<const TimeTableRow*> _rows;
};
