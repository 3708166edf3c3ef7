/*
 * Checks how weak handles, callbacks and signals behave once their owner lets go, and how a
 * guarded call reports an error. Counter inherits Owner, so handles made from it follow its life.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "platform/base/Guard.h"
#include "platform/base/Signal.h"

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Counter : Owner {
    void add(int amount) { total += amount; }
    void tick() { ++total; }
    int total = 0;
};

// Kept out of line so that it has a stack frame of its own, which the guard test looks for by name
// in the log.
[[gnu::noinline]] int readPastTheEnd() {
    return std::vector<int>{}.at(3);
}

TEST(Lifetime, CallbacksEndWithTheirOwnerOrWhenDropped) {
    auto counter = std::make_unique<Counter>();
    const Weak<Counter> weak = counter.get();
    const Callback<void(int)> early{counter.get(), &Counter::add};
    early(5);
    // Ends the callbacks made so far but not the object: total stays at 5, and a callback made
    // later still adds the sixth.
    counter->dropCallbacks();
    early(100);
    const Callback<void(int)> late{counter.get(), &Counter::tick};
    late(100);
    EXPECT_EQ(weak->total, 6);

    const Callback<int()> answer{*counter, [] { return 7; }};
    EXPECT_EQ(answer(), 7);
    counter.reset();
    EXPECT_EQ(answer(), 0);
    EXPECT_FALSE(late);
    EXPECT_THROW(weak->tick(), std::logic_error);
}

TEST(Lifetime, ARetiredObjectGetsNoNewHandles) {
    Counter counter;
    counter.retire();
    EXPECT_FALSE(Weak<Counter>(&counter));
    EXPECT_FALSE(Callback<>(&counter, &Counter::tick));
}

TEST(Signal, ListenersMayChangeOrDestroyItWhileItEmits) {
    Owner owner;
    auto signal = std::make_unique<Signal<int>>();
    std::vector<int> calls;
    Connection second;
    // Round 1 drops listener 2 before its turn and adds a 3 that waits for the next emission.
    // Round 2 gives 1 and 3. Round 3 destroys the signal after its 1, so no 3 follows.
    signal->connect({owner, [&](int round) {
                         calls.push_back(1);
                         second.disconnect();
                         signal->connect({owner, [&] { calls.push_back(3); }});
                         if (round == 3) signal.reset();
                     }});
    second = signal->connect({owner, [&] { calls.push_back(2); }});
    for (const int round : {1, 2, 3}) signal->emit(round);
    EXPECT_THAT(calls, ElementsAre(1, 1, 3, 1));
}

TEST(Guard, LogsTheStackOfTheThrowAndGoesOn) {
    LogCapture log;
    int reports = 0;
    // The listener itself throws: that error is logged second and not reported to it again, so
    // reports stays at 1.
    const ErrorListener listener([&](const std::string&) {
        ++reports;
        fail("the reporter is broken too");
    });
    EXPECT_FALSE(guarded(readPastTheEnd));
    EXPECT_TRUE(guarded([] {}));
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(AllOf(HasSubstr("range_check"),
                                  ContainsRegex(R"(readPastTheEnd\(\) \(\S*LifetimeTest\.cpp:[0-9]+\))")),
                            HasSubstr("reporter is broken")));
}

}  // namespace
