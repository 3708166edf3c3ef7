/*
 * Runs actions on a node of the test scene and checks its state after exact stretches of time. The
 * fixture's count() makes an action that takes no time and raises calls, which shows when and how
 * often a sequence reaches a point.
 */
#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/base/Guard.h"
#include "platform/engine/action/Action.h"

namespace engine {
namespace {

using namespace action;

struct ActionTest : EngineTest {
    Action count() {
        return call({scene, [this] { ++calls; }});
    }

    Ptr<Node> node = scene.add<Node>();
    int calls = 0;
};

// A round takes 1 second, the longer part of its spawn. At 2.5 seconds two rounds have moved the
// node by 20 and the third by 5; at 3.5 the scaling from 1 to 3 is halfway, at 2.
TEST_F(ActionTest, TimeLeftOverPassesOnThroughSequencesSpawnsAndRepeats) {
    const Action round = sequence({spawn({moveBy(1, {10, 0}), fadeOut(0.5)}), count()});
    node->runAction(sequence({repeat(round, 3), scaleTo(1, 3)}));
    step(2.5);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(node->getOpacity(), 0);
    step(1);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    advance(0.5);
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, MovesAddUpAJumpLandsAndARotationTakesTheShortWay) {
    node->setRotation(350);
    node->runAction(moveBy(1, {10, 0}));
    node->runAction(jumpBy(1, {20, 0}, 50));
    // From 350 to 30 the short way is 40 forward through 360, so half of it ends at 370, which
    // reads as 10.
    node->runAction(rotateTo(1, 30));
    step(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(15, 50));
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
    step(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
}

TEST_F(ActionTest, EndlessRoundsOfNoTimeRunOnceAFrameUntilStoppedByTag) {
    // A round without length could repeat forever within one frame, so each frame runs it once:
    // three frames, three calls.
    node->runAction(repeatForever(count()), 7);
    const ActionId other = node->runAction(delay(10));
    advance(3 * FRAME);
    node->stopActionByTag(7);
    step();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(node->isActionRunning(other));
}

TEST_F(ActionTest, ACallbackMayThrowOrReplaceTheNodesActions) {
    LogCapture log;
    // Stopping all actions also ends the sequence that is running this callback, so hide() is
    // never reached. The new action starts with the next step, not in this one.
    const auto replace = [&] {
        node->stopAllActions();
        node->runAction(count());
    };
    node->runAction(sequence({call({scene, [] { fail("broken"); }}), call({scene, replace}), hide()}));
    step();
    EXPECT_EQ(log.takeErrors().size(), 1);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, CurvesRunFromZeroToOneWithoutALeap) {
    using namespace easing;
    for (const Easing& curve :
         std::vector<Easing>{sineIn, sineOut, sineInOut, exponentialIn, exponentialOut, exponentialInOut, bounceIn,
                             bounceOut, bounceInOut, backIn, backOut, powerIn(3), powerOut(2), powerInOut(2)}) {
        EXPECT_NEAR(curve(0), 0, 1e-5);
        EXPECT_NEAR(curve(1), 1, 1e-5);
        for (int at = 0; at < 1000; ++at) ASSERT_NEAR(curve(at / 1000.0f), curve((at + 1) / 1000.0f), 0.04);
    }
    // The curve bends the time of the whole spawn: at 0.5 it gives 0.25, hence 25 of 100.
    node->runAction(spawn({moveTo(1, {100, 0})}).eased(powerIn(2)));
    step(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
}

}  // namespace
}  // namespace engine
