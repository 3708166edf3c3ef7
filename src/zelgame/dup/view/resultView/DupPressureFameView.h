// The tower's fame titles: every title with its floor, the player's current title beside the chosen next one with
// their attributes and power, and the floors still missing; its tower button leads to the tower page.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BossTowerJingHoFame.h"

struct SuffixTitleRow;

class DupPressureFameView : public View<layout::BossTowerJingHoFame> {
public:
    using View::View;

    void active();
    /// The title ids in list order.
    const std::vector<int>& getTitleList() const { return _titleList; }

private:
    void bindAllEvents() override;
    void onFameAdd(const zel::ItemEvent& event);
    void select(int position);
    void showDetails();
    void goToTower();
    static int heldId();

    std::vector<int> _titleList;
    int _selectIndex = 1;  // a position in the list, from 1
};
