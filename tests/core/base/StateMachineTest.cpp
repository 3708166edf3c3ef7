/*
 * Checks the order of calls in a change of state and when a change is refused. The states and a
 * listener write into one trace, which is compared as a whole at the end, so a call too many fails
 * as well.
 */
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/base/StateMachine.h"

namespace {

struct TracingState : State<int, std::string> {
    TracingState(std::vector<std::string>& trace, int refused) : trace(trace), refused(refused) {}
    void onEnter(const std::string& why) override { trace.push_back("enter " + why); }
    void onLeave(int next) override { trace.push_back(fmt::format("leave for {}", next)); }
    bool canChangeTo(int id) override { return id != refused; }

    std::vector<std::string>& trace;
    int refused;
};

TEST(StateMachine, AsksTheCurrentStateUnlessForced) {
    const Owner owner;
    std::vector<std::string> trace;
    StateMachine<int, std::string> machine;
    machine.addState(1, std::make_unique<TracingState>(trace, 2));
    machine.addState(2, std::make_unique<TracingState>(trace, 0));
    EXPECT_ANY_THROW(machine.addState(1, std::make_unique<TracingState>(trace, 0)));
    machine.stateChanged.connect(
        {owner, [&](int id, const std::string&) { trace.push_back(fmt::format("now {}", id)); }});

    machine.changeState(1, "first");
    // State 1 refuses id 2, and nothing is traced.
    machine.changeState(2, "refused");
    // Force skips the question to the current state, but an unknown id still changes nothing.
    machine.changeStateForce(9, "unknown");
    machine.changeStateForce(2, "forced");
    EXPECT_EQ(machine.getPreStateID(), 1);
    // Changing to the current state leaves and enters it again, so it becomes its own predecessor.
    machine.changeState(2, "again");
    EXPECT_EQ(machine.getPreStateID(), 2);
    EXPECT_THAT(trace, testing::ElementsAre("enter first", "now 1", "leave for 2", "enter forced", "now 2",
                                            "leave for 2", "enter again", "now 2"));
}

}  // namespace
