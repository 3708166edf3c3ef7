// The main player's war buffs, each with a bar that runs down while it lasts and the seconds left.
#pragma once

#include <cstdint>
#include <map>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionBuffListView.h"

namespace PeakCompetitionBuffs {

/// The bar's fill, from 0 to 100: a renewed buff with more time left than its duration shows a full bar.
double fillOf(std::int64_t secondsLeft, double durationSeconds);

}  // namespace PeakCompetitionBuffs

class PeakCompetitionBuffListView : public View<layout::PeakCompetitionBuffListView> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    using Row = layout::PeakCompetitionBuffListView::ConBuffItem;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void onRowAdd(const zel::ItemEvent& event);
    void fillRow(const Row& row, int buffId, std::int64_t activeTime);
    static void showSecondsLeft(const Row& row, std::int64_t secondsLeft);
    void onSecond();
    void stopCountdowns();

    struct Countdown {
        Row row;
        std::int64_t secondsLeft = 0;
    };
    /// By buff id, for the buffs on show.
    std::map<int, Countdown> _countdowns;
};
