// The hall's daily page: one row a daily kind with its state and go button, and the chosen row's times, level,
// description and rewards beside the list.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PlayhallDailytab.h"
#include "zelgame/playhall/model/PlayHallModel.h"

namespace zel {
struct ItemEvent;
}

class DailyTabView : public View<layout::PlayhallDailytab> {
public:
    /// Rows from this position on are scrolled to the bottom to be seen.
    static constexpr int LastTopRow = 5;

    using View::View;

    /// `dailyType` is the row to choose at opening; without one, or without such a row, the first.
    void active(int tab = 0, std::optional<int> dailyType = {});
    int getSelectedIndex() const { return _selectedIndex; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshList(bool isFirstFill = false);
    void refreshRightPanel();
    void onItemAdd(const zel::ItemEvent& event);
    void select(int index);
    void onGoClicked(int index);
    void checkGuide();

    std::vector<DailyActivityItem> _rows;
    int _selectedIndex = 0;
    std::optional<int> _askedType;
    Weak<zel::Widget> _guideArrowOn;
};
