// The story dungeon's trace: its name, the goal of the moment, its awards and the companion being collected. When
// the run is passed an arrow points at the way out; a story dungeon that cannot be left by hand shows none.
#pragma once

#include "layout/TaskStorydup.h"
#include "zelgame/dup/view/traceView/DupTraceBase.h"

struct DupConfigRow;
struct DupMissionRecord;

class DupStoryTraceView : public DupTraceBase<layout::TaskStorydup> {
public:
    static constexpr int MOST_AWARDS = 3;
    static constexpr float AWARD_CELL = 64;
    static constexpr double REFRESH_SECONDS = 1;
    /// A companion's progress when all it asks is done.
    static constexpr int FULL_PROGRESS = 100;

    using DupTraceBase::DupTraceBase;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    Ptr<const DupConfigRow> row() const;
    void refresh();
    void fillOnce(const DupConfigRow& row);
    void showGoal();
    void updatePetInfo();
    void onPetClicked();
    void onGoalClicked();
    /// The first mission of the entered dungeon that holds the monster; empty when none does.
    Ptr<const DupMissionRecord> getMonsterPos(int monsterTid) const;
    void toggle();
    void onShowArrow();
    void setExitVisible(bool visible);

    bool _filled = false;
    bool _show = true;
    bool _showExit = true;
    int _targetMonster = 0;
    TimerId _refreshTimer = 0;
};
