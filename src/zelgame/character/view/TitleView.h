// The titles page: all titles by suit, and wearing or going for the selected one.
#pragma once

#include <map>
#include <optional>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/Title.h"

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
    void refreshLimitTime();
    void onSuitClick(int suit);
    void onTitleClick(int titleId);

    /// 0 while all are folded.
    int _selectedSuit = 0;
    int _selectedTitle = 0;
    std::map<int, layout::Title::Titlegrid> _cells;
    WidgetFigure _figure;
};
