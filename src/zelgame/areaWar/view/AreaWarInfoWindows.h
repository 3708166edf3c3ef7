// The territory war's information windows: the awards of every territory in play, the guild groups of a
// cross-server war, and the strategy pictures of a mode.
#pragma once

#include <vector>

#include "layout/AreaServerMergeInfoNew.h"
#include "layout/AreaWarfareAwardList.h"
#include "layout/AreaWarfareStrategy.h"
#include "zelgame/common/frames/FramedView.h"

class AreaWarAwardView : public UnFullScreenViewMaster<layout::AreaWarfareAwardList> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;
    void active() {}

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addRow(int territoryId, int row);
};

class AreaWarCrossServerFightView : public UnFullScreenViewMaster<layout::AreaServerMergeInfoNew> {
public:
    /// A group's names scroll only beyond these.
    static constexpr int NAMES_WITHOUT_SCROLL = 8;

    using UnFullScreenViewMaster::UnFullScreenViewMaster;
    void active();

private:
    using Group = layout::AreaServerMergeInfoNew::Group;

    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawGroups();

    /// One panel a group number, made the first time that group is drawn.
    std::vector<Group> _groups;
};

class AreaWarStrategyView : public UnFullScreenViewMaster<layout::AreaWarfareStrategy> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;
    void active(int strategyType = 1);
};
