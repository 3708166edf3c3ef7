/*
 * Drives one recording state through ParallelStatesComponent and compares all its callbacks with a
 * single string, so that a missing, doubled or misplaced call fails the same final check.
 */
#include <gmock/gmock.h>

#include "zelgame/scene/components/base/ParallelStatesComponent.h"

namespace {

struct TracingParallelState : ParallelState {
    explicit TracingParallelState(std::string& trace) : trace(trace) {}
    void onEnter() override { trace += "enter "; }
    void onUpdate(double) override { trace += "update "; }
    void onLeave() override { trace += "leave "; }

    std::string& trace;
};

TEST(ParallelStates, AStateIsEnteredAndLeftOnceForEachRun) {
    constexpr auto ID = ParallelStates::XPPetCall;
    std::string trace;
    ParallelStatesComponent machine;
    machine.addState(ID, std::make_unique<TracingParallelState>(trace));
    EXPECT_ANY_THROW(machine.addState(ID, std::make_unique<TracingParallelState>(trace)));

    machine.start(ID);
    machine.start(ID);
    EXPECT_TRUE(machine.isRunning(ID));
    machine.update(1);
    machine.stop(ID);
    machine.stop(ID);
    machine.update(1);
    machine.start(ID);
    machine.destroy();
    // The repeated start, the repeated stop and the update after the stop add nothing, while
    // destroy still leaves the state that runs again.
    EXPECT_EQ(trace, "enter update leave enter leave ");
}

}  // namespace
