/*
 * Checks how a tree of nodes converts points, orders its children, frees nodes and moves them by
 * actions. The tests build small trees, mostly in the fixture's scene, and let time pass with
 * step, after which a node removed during the frame is gone. Weak handles show when a node dies,
 * while shared ones keep it alive outside the tree.
 */
#include "common/EngineTest.h"
#include "platform/engine/action/Action.h"

namespace engine {
namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, PointsConvertThroughAnchorMirrorAndClockwiseRotation) {
    const auto parent = scene.add<Node>();
    parent->setPosition(100, 100);
    parent->setRotation(90);
    const auto child = parent->add<Node>();
    child->setContentSize({20, 10});
    child->setAnchorPoint(0.5f, 0);
    child->setScale(-2, 1);
    child->setPosition(0, 30);

    // The point (0, 10) lies (-10, 10) from the anchor at (10, 0). Scaling makes that (20, 10),
    // the child's position (20, 40), the clockwise quarter turn (40, -20), and the parent's
    // position (140, 80).
    EXPECT_LT(child->convertToWorldSpace({0, 10}).distance({140, 80}), 1e-3);
    EXPECT_LT(child->convertToNodeSpace({140, 80}).distance({0, 10}), 1e-3);
    EXPECT_TRUE(child->hitTest({135, 119}));
    EXPECT_FALSE(child->hitTest({135, 121}));
    parent->setScale(0);
    EXPECT_FALSE(child->hitTest({100, 100}));
}

TEST_F(NodeTest, ChildrenOfEqualOrderKeepTheOrderOfAdding) {
    for (const char* name : {"a", "b", "c", "d"}) scene.add<Node>()->setName(name);
    const auto order = [&] {
        std::string names;
        for (const auto& child : scene.getChildren()) names += child->getName();
        return names;
    };
    scene.getChildByName("a")->setLocalZOrder(1);
    scene.getChildByName("d")->setLocalZOrder(-1);
    EXPECT_EQ(order(), "dbca");
    // Back at order 0, a stands before b and c again because it was added first, not because it
    // moved last.
    scene.getChildByName("a")->setLocalZOrder(0);
    EXPECT_EQ(order(), "dabc");
    scene.getChildByName("b")->bringToFront();
    EXPECT_EQ(order(), "dacb");
    // The scene already holds a, so this would close the tree into a ring.
    EXPECT_ANY_THROW(scene.getChildByName("a")->addChild(&scene));
}

TEST_F(NodeTest, ANodeThatRemovesItsParentInACallbackLivesToTheEndOfTheFrame) {
    const Weak<Node> parent = scene.add<Node>();
    const Weak<Node> child = parent->add<Node>();
    const auto remove = [&] {
        parent->removeFromParent();
        EXPECT_TRUE(scene.getChildren().empty());
        EXPECT_TRUE(child);
    };
    // The second call would fail the test: removing the parent must also stop the rest of a
    // sequence that is still running.
    child->runAction(action::sequence({action::call({scene, remove}), action::call({scene, [] { FAIL(); }})}));
    step();
    EXPECT_FALSE(child);
}

TEST_F(NodeTest, DestroyEndsHandlesAtOnceButSparesWhatOthersShare) {
    const Weak<Node> window = scene.add<Node>();
    const Weak<Node> moved = scene.add<Node>();
    moved->removeFromParent();
    window->addChild(moved);
    const auto figure = makeShared<Node>();
    moved->addChild(figure);

    window->destroy();
    EXPECT_FALSE(window);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(figure->isRetired());
    EXPECT_FALSE(figure->getParent());
    EXPECT_FALSE(figure->isRunning());
}

TEST_F(NodeTest, ActionsWaitWhileDetachedOrPausedAndSurviveReparenting) {
    const auto node = makeShared<Node>();
    node->runAction(action::moveBy(4, {40, 0}));
    step(1);
    scene.addChild(node);
    step(1);
    node->pauseActions();
    step(1);
    node->resumeActions();
    node->removeFromParent(false);
    step(1);
    scene.addChild(node);
    scene.add<Node>()->addChild(node);
    step(1);
    // The action moves 10 a second, and only the second and the last of the five steps find the
    // node attached and not paused.
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    node->getParent()->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace
}  // namespace engine
