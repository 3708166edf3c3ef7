/*
 * Feeds a scroller with drags, nudges and timed moves frame by frame, without any widgets, and
 * checks the offset at which it comes to rest. The fixture gives it a limit of 1000, and offsets
 * carry over from one gesture to the next within a test.
 */
#include <gtest/gtest.h>

#include "platform/ui/scroll/Scroller.h"

namespace zel {
namespace {

class ScrollerTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.0F / 60;

    ScrollerTest() { scroller.setLimit(1000); }

    void drag(float distance, int frames, int restingFrames = 0) {
        scroller.grab();
        for (int frame = 0; frame < frames + restingFrames; ++frame) {
            if (frame < frames) scroller.dragBy(distance / static_cast<float>(frames));
            scroller.update(FRAME);
        }
        scroller.release();
    }

    float settle() {
        int endings = 0;
        // Adds up the updates that report an ending, so a movement has to end exactly once within
        // the 300 frames.
        for (int frame = 0; frame < 300; ++frame) endings += scroller.update(FRAME);
        EXPECT_EQ(endings, 1);
        return scroller.offset();
    }

    Scroller scroller;
};

TEST_F(ScrollerTest, GlidesOnOnlyWhenReleasedInMotion) {
    drag(100, 10, 10);
    EXPECT_FLOAT_EQ(settle(), 100);
    drag(100, 10);
    // From 100 the drag itself leads to 200; the rest is glide.
    EXPECT_NEAR(settle(), 390, 15);
}

TEST_F(ScrollerTest, EndsResistAndSpringBack) {
    drag(-100, 10);
    EXPECT_NEAR(scroller.offset(), -35, 0.01);
    EXPECT_EQ(settle(), 0);
    drag(900, 5);
    EXPECT_EQ(settle(), 1000);
}

TEST_F(ScrollerTest, AGestureTurnsOnePageAtMost) {
    scroller.setSnap(Scroller::Snap::Page, 300);
    drag(100, 10, 10);
    EXPECT_EQ(settle(), 0);
    drag(60, 3);
    EXPECT_EQ(settle(), 300);
    drag(500, 3);
    // The drag alone would lead from 300 to 800, yet only one page is turned.
    EXPECT_EQ(settle(), 600);
    scroller.nudge(1);
    scroller.nudge(1);
    // From 600 two pages would make 1200, so the limit stops it.
    EXPECT_EQ(settle(), 1000);
}

TEST_F(ScrollerTest, ItemsComeToRestOnTheirStepsAndAWheelTurnMovesByWholeSteps) {
    scroller.setLimit(1008);
    scroller.setSnap(Scroller::Snap::Nearest, 56);
    drag(80, 10, 10);
    EXPECT_EQ(settle(), 56);
    scroller.nudge(90);
    // 56 + 90 = 146 goes to the nearest step, 3 * 56.
    EXPECT_EQ(settle(), 168);
    scroller.nudge(-20);
    EXPECT_EQ(settle(), 112) << "a short turn still moves by one";
}

TEST_F(ScrollerTest, ATimedScrollStaysInsideContentThatShrinks) {
    scroller.scrollTo(800, 0.5F);
    scroller.update(0.1F);
    scroller.setLimit(200);
    EXPECT_EQ(settle(), 200);
}

}  // namespace
}  // namespace zel
