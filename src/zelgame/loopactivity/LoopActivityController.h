// The controller of the activities that recur in cycles: it keeps what the server says of the cycle and answers
// whether a kind is open, which day of the cycle it is and when it ends. It has no window.
#pragma once

#include <cstdint>

#include "core/mvc/BaseController.h"

class LoopActivityModel;
struct SC_CYCLE_ACTIVITY_INFO;
struct SC_CYCLE_ACTIVITY_STATE;

class LoopActivityController : public Controller<LoopActivityController, LoopActivityModel> {
public:
    void openEnter() override {}
    void gameStartCallback() override {}
    void backLogin() override;

    int getRoundNum() const;
    int getLoopNum() const;
    std::int64_t getStartTime() const;
    std::int64_t getEndTime() const;
    /// From 1 on the calendar day of the cycle's start; 0 before it or without a cycle.
    int getDayNum() const;
    /// Open or clearing, while a cycle runs.
    bool checkIsOpen(int type) const;
    bool checkIsClearing(int type) const;
    /// Also while no cycle runs.
    bool checkIsEnd(int type) const;
    std::int64_t getActivityCalcTime(int type) const;

    void onSCCycleActivityInfo(const SC_CYCLE_ACTIVITY_INFO& packet);
    void onSCCycleActivityState(const SC_CYCLE_ACTIVITY_STATE& packet);

private:
    void addAllGlobalEventHandler() override {}
    bool isCycleRunning() const;
};
