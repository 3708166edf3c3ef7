/*
 * Checks how progress bars, sliders and star bars turn values into shares, positions and widths.
 * Animations move only as the tests advance time, so the expected values follow from rate,
 * duration and seconds passed.
 */
#include <cmath>

#include "platform/ui/WidgetTest.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/bars/Slider.h"
#include "platform/ui/bars/StarBar.h"

namespace zel {
namespace {

using BarsTest = WidgetTest;

TEST_F(BarsTest, AnimateAtARateOrOverADurationAndAlwaysFinish) {
    load(R"(<ProgressBar name="bar" max="200" animated="true" rate="0.5"/>)");
    const auto bar = find<ProgressBar>("bar");
    int finished = 0;
    double reported = 0;
    bar->subscribeEvent(AnimFinished, {owner, [&] { ++finished; }});
    bar->subscribeEvent(ValueChanged, {owner, [&](const ValueEvent& event) { reported = event.value; }});

    // 500 is cut to the maximum of 200. A rate of 0.5 is half the maximum per second, so 100 is
    // reported after one second and the bar is full after two.
    bar->setValue(500);
    advance(1);
    EXPECT_NEAR(reported, 100, 0.01);
    advance(1.1);
    EXPECT_EQ(bar->getPercent(), 1);
    EXPECT_EQ(finished, 1);

    // From 200 to 100 in 4 seconds is 25 per second, hence 175 after the first.
    bar->animateTo(100, 4);
    advance(1);
    EXPECT_NEAR(bar->getValue(), 175, 0.01);
    // The jump cuts the animation short. Together with setting the same value again it adds
    // exactly one finish, and the remaining time must not move the bar off 50.
    bar->jumpToValue(50);
    bar->setValue(50);
    advance(4);
    EXPECT_EQ(reported, 50);
    EXPECT_EQ(finished, 2);
}

TEST_F(BarsTest, OddValuesGiveAShareFromZeroToOne) {
    load(R"(<ProgressBar name="bar"/>)");
    const auto bar = find<ProgressBar>("bar");
    const double cases[][3] = {{250, 1000, 0.25}, {5, 0, 0}, {-5, 10, 0}, {NAN, 10, 0}, {5, NAN, 0}, {1e30, 10, 1}};
    for (const auto& [value, maximum, share] : cases) {
        // The value goes in before its maximum, so 250 must outlast the bar's earlier maximum to
        // give 250 / 1000 = 0.25.
        bar->setValue(value);
        bar->setMaximumValue(maximum);
        EXPECT_EQ(bar->getPercent(), share) << value << " of " << maximum;
    }
}

TEST_F(BarsTest, ASliderFollowsTheFingerEvenInsideAList) {
    load(R"(<ScrollView size="300 100"><Slider name="slider" step="10"/><Widget height="400"/></ScrollView>)");
    const auto slider = find<Slider>("slider");
    const Vec2 center = slider->getScreenCenter();
    director.input().touchBegan(0, center + Vec2(4, 0));
    EXPECT_EQ(slider->getValue(), 50);
    // A vertical drag would normally scroll the list, but the slider keeps the touch it began
    // with. Far past the end, the value stops at 100.
    director.input().touchMoved(0, center + Vec2(4, 80));
    director.input().touchMoved(0, center + Vec2(900, 80));
    EXPECT_EQ(slider->getValue(), 100);
}

TEST_F(BarsTest, StarsWithoutUnlitOnesStayCentred) {
    load(R"(<StarBar name="stars" starSize="20" gap="0" value="5"/>)");
    const auto stars = find<StarBar>("stars");
    const Vec2 center = stars->getScreenCenter();
    stars->setValue(2.5);
    // A half star still takes a whole place: 2.5 needs three stars of 20. The middle one, index 1,
    // must sit on the old centre.
    EXPECT_EQ(stars->getWidth(), 60);
    EXPECT_EQ(stars->convertToWorldSpace(stars->getStarCenter(1)), center);
}

}  // namespace
}  // namespace zel
