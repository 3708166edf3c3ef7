/*
 * Listens with objects that write their letter into one shared string, from which the order and
 * number of calls can be read. Listeners are tied to an owner and can be removed by method, by
 * event or by owner. Most cases change the listeners from inside a running dispatch, where
 * additions and removals take effect later than the call that makes them.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/base/EventDispatcher.h"

namespace {

struct Rung {
    int times = 0;
};
struct Knocked {};

// Being an Owner itself, it ends its listeners when it is destroyed.
struct Ear : Owner {
    Ear(std::string& log, char letter) : heard(log), name(letter) {}

    void onRung(const Rung& event) { heard += name + std::to_string(event.times); }
    void onAnything() { heard += name; }

    std::string& heard;
    char name;
};

class Events : public testing::Test {
protected:
    std::string ring() {
        heard.clear();
        bell.dispatchEvent(Rung{1});
        return heard;
    }

    EventDispatcher bell;
    std::string heard;
    Ear a{heard, 'a'};
    Ear b{heard, 'b'};
};

}  // namespace

TEST_F(Events, ListenersRunOnceEachInTheOrderAddedUntilTheirOwnerGoes) {
    auto c = std::make_unique<Ear>(heard, 'c');
    bell.addEventListener(&b, &Ear::onRung);
    bell.addEventListener(c.get(), &Ear::onRung);
    bell.addEventListener(&a, &Ear::onRung);
    bell.addEventListener(&b, &Ear::onRung);
    // This handler takes no event, so the event type has to be named.
    bell.addEventListener<Rung>(&b, &Ear::onAnything);
    bell.addEventListener<Knocked>(&a, &Ear::onAnything);
    // The second onRung of b is a duplicate: it neither runs again nor moves b from its first
    // place.
    EXPECT_EQ(ring(), "b1c1a1b");

    c.reset();
    bell.removeEventListener(&b, &Ear::onRung);
    EXPECT_EQ(ring(), "a1b");
    bell.removeEventListener<Rung>(&a);
    EXPECT_EQ(ring(), "b");
    EXPECT_TRUE(bell.hasEventListener<Knocked>(&a));
}

TEST_F(Events, ARemovalDuringADispatchWaitsForTheNextUseOfTheDispatcher) {
    bool nests = false;
    // The removal alone leaves b in the running dispatch. With the nested dispatch the dispatcher
    // is used again, which applies the removal before b's turn.
    bell.addEventListener<Rung>(&a, [&] {
        bell.removeEventListener(&b, &Ear::onRung);
        if (nests) bell.dispatchEvent(Knocked{});
    });
    bell.addEventListener(&b, &Ear::onRung);
    EXPECT_EQ(ring(), "b1");
    EXPECT_EQ(ring(), "");

    nests = true;
    bell.addEventListener(&b, &Ear::onRung);
    EXPECT_EQ(ring(), "");
}

TEST_F(Events, AListenerAddedDuringADispatchWaitsForTheNext) {
    bell.addEventListener<Rung>(&a, [&] { bell.addEventListener(&b, &Ear::onRung); });
    EXPECT_EQ(ring(), "");
    // The second ring adds the same listener again, yet b is heard only once.
    EXPECT_EQ(ring(), "b1");
}

TEST_F(Events, ListenersReplacedDuringADispatchOfAnotherEventLetGoOfWhatTheEndedOnesHeld) {
    // As a controller does at each entry into a scene: it drops its callbacks and listens again.
    Owner session;
    const auto held = std::make_shared<int>(0);
    bell.addEventListener<Rung>(&a, [&] {
        session.dropCallbacks();
        bell.addEventListener<Knocked>(&session, [held] {});
    });
    for (int entry = 0; entry < 3; ++entry) ring();
    // One count is the local pointer and one the latest listener. Knocked is never dispatched, so
    // the clean-up can't depend on that.
    EXPECT_EQ(held.use_count(), 2) << "the last listener holds it, and no ended one";
}

TEST_F(Events, AnErrorEndsTheDispatchAndLeavesTheDispatcherUsable) {
    bell.addEventListener<Rung>(&a, [] { throw std::runtime_error("deaf"); });
    bell.addEventListener(&b, &Ear::onRung);
    EXPECT_THROW(ring(), std::runtime_error);
    // The listener of a threw first, so b was not reached.
    EXPECT_EQ(heard, "");
    bell.removeEventListenersOf(&a);
    EXPECT_EQ(ring(), "b1");
}

TEST_F(Events, AListenerMayDestroyTheDispatcher) {
    auto source = std::make_unique<EventDispatcher>();
    // The dispatcher dies within its own dispatch, which must then stop without calling b.
    source->addEventListener<Rung>(&a, [&] { source.reset(); });
    source->addEventListener(&b, &Ear::onRung);
    source->dispatchEvent(Rung{});
    EXPECT_EQ(heard, "");
}
