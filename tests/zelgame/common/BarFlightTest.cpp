/*
 * Checks the effect of icons flying to a bar, which then glows. fillPoint gives the target, fly
 * launches the icons as children of a root widget and reports their arrival, and stop ends both
 * flight and glow. Time moves only through advance, so each check sits at a chosen moment of the
 * effect.
 */
#include <chrono>
#include <string>

#include "platform/engine/render/DrawState.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"
#include "support/InGame.h"
#include "zelgame/common/BarFlight.h"

using namespace std::chrono_literals;

namespace {

class BarFlights : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        root = zel::WidgetManager::get().getRootWidget()->createChild("flightRoot");
        bar = root->createChild("bar");
        // With the anchor at the corner, the bar spans x from 100 to 500 and its middle height is
        // 50 + 10 = 60, the numbers expected below.
        bar->setAnchorPoint(0, 0);
        bar->setSize({400, 20});
        bar->setDerivedPosition({100, 50});
    }
    void TearDown() override {
        root->destroy();
        InGame::TearDown();
    }

    int iconsLeft() {
        int count = 0;
        for (int number = 1; number <= 8; ++number)
            count += root->getDirectChild("flyIcon" + std::to_string(number)) ? 1 : 0;
        return count;
    }

    std::string shaderOf(zel::Widget& widget) {
        const auto shader = widget.getShader();
        return shader ? shader->name : std::string();
    }

    Ptr<zel::Widget> root;
    Ptr<zel::Widget> bar;
};

// Half of 100 lands at 100 + 200 = 300; 150 of 100 stops at the right end, 500, and a maximum of 0
// gives the left end.
TEST_F(BarFlights, TheFillPointFollowsTheShareOfTheBarWithinItsEnds) {
    struct Case {
        double value, maximum;
        float x;
    };
    for (const Case& c : {Case{0, 100, 100}, Case{50, 100, 300}, Case{150, 100, 500}, Case{30, 0, 100}}) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.maximum));
        const engine::Vec2 point = BarFlight::fillPoint(*bar, c.value, c.maximum);
        EXPECT_FLOAT_EQ(point.x, c.x);
        EXPECT_FLOAT_EQ(point.y, 60);
    }
}

TEST_F(BarFlights, EightIconsArriveTogetherAndTheLastCallsOnce) {
    BarFlight flight;
    int arrivals = 0;
    flight.fly(root, {640, 360}, BarFlight::fillPoint(*bar, 1, 2), {}, [&] { ++arrivals; });
    EXPECT_EQ(iconsLeft(), 8);
    advance(400ms);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(flight.flyingCount(), 8);
    // At 700 ms all eight have landed but the callback ran once, not once per icon.
    advance(300ms);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(flight.flyingCount(), 0);
    advance(100ms);
    EXPECT_EQ(iconsLeft(), 0);
}

TEST_F(BarFlights, StoppingRemovesTheIconsInFlightAndNothingArrives) {
    BarFlight flight;
    int arrivals = 0;
    flight.fly(root, {640, 360}, {100, 60}, {.count = 3}, [&] { ++arrivals; });
    advance(200ms);
    flight.stop();
    advance(1s);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(iconsLeft(), 0);
}

TEST_F(BarFlights, TheBarGlowsForHalfASecondUnlessStopped) {
    BarFlight flight;
    const std::string plain = shaderOf(*bar);
    flight.glow(bar);
    EXPECT_EQ(shaderOf(*bar), BarFlight::GLOW_SHADER);
    advance(400ms);
    EXPECT_EQ(shaderOf(*bar), BarFlight::GLOW_SHADER);
    advance(200ms);
    EXPECT_EQ(shaderOf(*bar), plain);

    // Stopping in mid-glow must put the bar's earlier shader back at once, without waiting for the
    // half second.
    flight.glow(bar);
    flight.stop();
    EXPECT_EQ(shaderOf(*bar), plain) << "a stopped page shows its bar plain";
}

}  // namespace
