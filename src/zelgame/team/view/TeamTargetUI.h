// The leader's choice of the team's target and its level range, with a picker for each bound.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/TeamChooseTarget.h"
#include "zelgame/team/view/LevelPicker.h"

namespace zel {
struct ItemEvent;
}

class TeamTargetUI : public View<layout::TeamChooseTarget> {
public:
    explicit TeamTargetUI(const ViewContext& context);

    void active();
    void deactive() override;

    /// The values a target's pickers offer: 1, 10 ... 200 for the free team, 50 ... 200 for the others.
    static std::vector<int> levelsOf(int target);
    /// The value positions the pickers start at: {lower, upper}; none for a bound that is none of their values.
    struct Positions {
        std::optional<int> lower;
        std::optional<int> upper;
    };
    static Positions initialPositions(int shownTarget, int teamTarget, int minLv, int maxLv, int valueCount);

private:
    void bindAllEvents() override;
    void onTabAdd(const zel::ItemEvent& event);
    void showTarget(int target);
    void selectInitial();

    LevelPicker _upper;
    LevelPicker _lower;
    int _target = 1;
    int _maxLv = 0;
    int _mimLv = 0;
    std::vector<int> _levels;
};
