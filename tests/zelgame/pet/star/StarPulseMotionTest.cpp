/*
 * Steps two models of the star window frame by frame with fixed input and checks the numbers they
 * give. The motion takes its stars from enter() and then advances by step() until isRunning()
 * turns false; goOut() and reEnter() start further runs on the same object, so they come after an
 * entry has ended. Stars are numbered from 1 and the centre is the last of the list. The cycle
 * gets its random numbers from a function passed in, which lets a test script them.
 */
#include <gtest/gtest.h>

#include "zelgame/pet/view/star/StarPulseMotion.h"

namespace {

using engine::Vec2;

// Three stars round a centre at (0, 0): to the right and up, to the left, and straight above.
std::vector<Vec2> homes() {
    return {{50, 50}, {-300, 30}, {0, 200}, {0, 0}};
}

TEST(StarPulseMotion, StarsArePushedAwayFromTheCentreByAtMostAHundred) {
    StarPulseMotion motion;
    motion.enter(homes(), homes());
    EXPECT_EQ(motion.star(1).offset, (Vec2{100, 100}));
    // The direction is scaled so that its longer axis reaches 100: (-300, 30) times 100/300 gives
    // (-100, 10), and (50, 50) grows to (100, 100).
    EXPECT_FLOAT_EQ(motion.star(2).offset.x, -100);
    EXPECT_FLOAT_EQ(motion.star(2).offset.y, 10);
    EXPECT_EQ(motion.star(3).offset, (Vec2{0, 100}));
    EXPECT_EQ(motion.star(4).offset, (Vec2{}));
    EXPECT_EQ(motion.star(1).position, (Vec2{150, 150}));
    EXPECT_EQ(motion.star(1).opacity, 0);
}

TEST(StarPulseMotion, TheDirectionRunsBetweenTheClickablePartsNotTheNodes) {
    // Nodes whose origin lies 30 below and left of their clickable part: the star straight above the centre's
    // clickable part goes straight up.
    StarPulseMotion motion;
    motion.enter({{-30, 170}, {-30, -30}}, {{0, 200}, {0, 0}});
    EXPECT_EQ(motion.star(1).offset, (Vec2{0, 100}));
    EXPECT_EQ(motion.star(1).position, (Vec2{-30, 270}));
}

TEST(StarPulseMotion, TheEntryAddsOneEffectAFrameAndEndsAtHomeAfterTheLastStar) {
    StarPulseMotion motion;
    motion.enter(homes(), homes());
    std::vector<int> effects;
    int frames = 0;
    // The cap on frames turns a motion that does not stop into a failed expectation instead of a
    // hang.
    while (motion.isRunning() && frames < 100) {
        if (const auto star = motion.step().effectStar) effects.push_back(*star);
        ++frames;
    }
    EXPECT_EQ(effects, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_GT(motion.getFrame(), motion.starCount());
    EXPECT_FALSE(motion.isRunning());
    for (int id = 1; id <= motion.starCount(); ++id) {
        EXPECT_EQ(motion.star(id).position, motion.star(id).home) << id;
        EXPECT_EQ(motion.star(id).opacity, 1) << id;
    }
}

TEST(StarPulseMotion, TheSpeedFactorRunsDownAndStartsAgain) {
    StarPulseMotion motion;
    motion.enter(homes(), homes());
    motion.step();
    // Three stars besides the centre: 2 - 0.3 x 3.
    EXPECT_NEAR(motion.getSpeed(), 1.1, 1e-9);
    motion.step();
    motion.step();
    // Three steps make nine cuts of 0.3. Without a restart that would leave 2 - 2.7 = -0.7, so 0.4
    // shows that the factor was raised again on the way.
    EXPECT_NEAR(motion.getSpeed(), 0.4, 1e-9);
}

TEST(StarPulseMotion, GoingOutEndsOnceTheFirstStarIsFullyOutAndReEntryAddsNoEffect) {
    StarPulseMotion motion;
    motion.enter(homes(), homes());
    while (motion.isRunning()) motion.step();
    motion.goOut();
    int frames = 0;
    bool hasGoneOut = false;
    while (motion.isRunning() && frames < 20) {
        // Overwritten at each step, so it ends as the answer of the frame that stopped the motion.
        hasGoneOut = motion.step().hasGoneOut;
        ++frames;
    }
    EXPECT_TRUE(hasGoneOut);
    EXPECT_LE(frames, 6);
    EXPECT_EQ(motion.star(1).position, (Vec2{150, 150}));

    motion.reEnter();
    while (motion.isRunning()) EXPECT_FALSE(motion.step().effectStar);
    EXPECT_EQ(motion.star(3).position, motion.star(3).home);
}

}  // namespace

#include "zelgame/pet/view/star/StarAmbientCycle.h"

namespace {

TEST(StarAmbientCycle, AnIndexNeverComesTwiceRunningAndEvenDrawsAreMeteors) {
    StarAmbientCycle cycle;
    // Draws in pairs: the kind, then the index (q mod 3 + 1).
    std::vector<int> draws{2, 3, 5, 6, 4, 7, 1, 9};
    std::size_t at = 0;
    const auto draw = [&](int, int) { return draws.at(at++); };
    const auto first = cycle.next(draw);
    EXPECT_EQ(first.kind, StarAmbientCycle::Kind::Meteor);
    EXPECT_EQ(first.index, 1);
    // 6 gives index 1 again, so the pair is drawn anew.
    const auto second = cycle.next(draw);
    EXPECT_EQ(second.kind, StarAmbientCycle::Kind::Meteor);
    EXPECT_EQ(second.index, 2);
    // Two draws made the first result; 5 and 6 were thrown away, then 4 and 7 were kept.
    EXPECT_EQ(at, 6U);
    EXPECT_EQ(cycle.next(draw).kind, StarAmbientCycle::Kind::RotatingStar);
}

TEST(StarAmbientCycle, TheThirdMeteorFallsFromTheLastThirdOfTheTop) {
    // A third of the width is 400, so the last one starts at 800. The meteor crosses it while
    // falling 0.6135 x 400 = 245.4, from 600 to about 354.6.
    const auto path = StarAmbientCycle::meteorPath(3, {1200, 600});
    EXPECT_FLOAT_EQ(path.from.x, 800);
    EXPECT_FLOAT_EQ(path.from.y, 600);
    EXPECT_FLOAT_EQ(path.to.x, 1200);
    EXPECT_NEAR(path.to.y, 600 - 0.6134969325153374 * 400, 1e-3);
}

}  // namespace
