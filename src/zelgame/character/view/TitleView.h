// The titles page: all titles by suit, and wearing or going for the selected one.
#pragma once

#include <map>
#include <optional>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/Title.h"
#include "zelgame/common/ServerCountdown.h"

class TitleView : public View<layout::Title> {
public:
    using View::View;

    /// Without a title the worn one is selected.
    void active(std::optional<int> titleId = {});
    void deactive() override;

    /// With the title that is now worn, 0 for none.
    void titleChange(int titleId);
    void refreshAttributeView();
    void refreshListView();

private:
    void bindAllEvents() override;
    void addTitleCell(int titleId);
    void markCells();
    /// A title for a time shows it down to 0, and hides a second later.
    void startLimitTime();
    void onSuitClick(int suit);
    void onTitleClick(int titleId);

    /// 0 while all are folded.
    int _selectedSuit = 0;
    int _selectedTitle = 0;
    std::map<int, layout::Title::Titlegrid> _cells;
    WidgetFigure _figure;
    ServerCountdown _limitTime{*this};
};
