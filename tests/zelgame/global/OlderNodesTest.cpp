/*
 * Exercises the older scene nodes: panels built from a skin list, sprites that load textures,
 * skeletons that report their progress and the clipping node. A skin list is flat, and each entry
 * names its parent by position, so parents must come before their children. A panel makes its
 * nodes either within build or over several frames after buildStepwise, and reports creation and
 * readiness through callbacks that ReadyPanel counts. Tests move time by hand, because the length
 * of a frame decides how many nodes it may create.
 */
#include <algorithm>
#include <vector>

#include "core/base/Scene.h"
#include "core/base/Stage.h"
#include "core/base/TextureCache.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "support/InGame.h"
#include "zelgame/global/view/OlderEvents.h"
#include "zelgame/global/view/OlderNodes.h"
#include "zelgame/global/view/Panel.h"

using namespace std::chrono_literals;

namespace {

// Larger than two frames of the biggest budget, 2 * 80 = 160, so the second step in the budget
// test never runs out of leaves.
constexpr int LEAVES = 200;

/// A window with one holder under it and many plain leaves in the holder, each of weight 1.
older::SkinList holderWithLeaves() {
    // Parent numbers count from 1: the window is 1, the holder is 2, and each leaf therefore names
    // 2.
    older::SkinList skin{{.name = "win", .type = "Widget", .width = 400, .height = 300}};
    skin.push_back({.name = "holder", .type = "Widget", .width = 400, .height = 300, .parent = 1});
    for (int leaf = 0; leaf < LEAVES; ++leaf) {
        skin.push_back({.name = "leaf" + std::to_string(leaf), .type = "Widget", .width = 4, .height = 4, .parent = 2});
    }
    return skin;
}

// Keeps counts in place of flags, so a callback that fires twice is caught too.
class ReadyPanel : public older::Panel {
public:
    using Panel::Panel;
    void resReadyCallback() override { ++readyCalls; }
    void allNodeCreatedCallback() override { ++createdCalls; }
    int readyCalls = 0;
    int createdCalls = 0;
};

}  // namespace

class OlderNodes : public InGame {
protected:
    Owner listener;
};

TEST_F(OlderNodes, StepwiseCreationSpendsTheFrameBudgetByTheFrameLength) {
    struct Case {
        double frame;
        int perFrame;
    };
    // Longer frames get smaller budgets. At 0.015 s the leaves come as 80, 160, 200; at 0.05 s
    // they come 20 at a time and need ten frames.
    for (const Case& test : {Case{0.015, 80}, Case{0.025, 60}, Case{0.035, 30}, Case{0.05, 20}}) {
        const auto panel = makeShared<ReadyPanel>(holderWithLeaves(), std::vector<std::string>{});
        panel->buildStepwise();
        const auto holder = panel->getChild("holder");
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->getChildrenCount(), 0) << "only the first layer is made at once";
        step(test.frame);
        EXPECT_EQ(holder->getChildrenCount(), test.perFrame) << test.frame;
        step(test.frame);
        EXPECT_EQ(holder->getChildrenCount(), std::min(LEAVES, 2 * test.perFrame)) << test.frame;
        // The bound on frames turns a panel that never gets ready into a failed check instead of
        // an endless loop.
        for (int frames = 0; frames < LEAVES && !panel->isResReady(); ++frames) step(test.frame);
        EXPECT_EQ(holder->getChildrenCount(), LEAVES);
        EXPECT_TRUE(panel->isAllNodeCreated());
        EXPECT_EQ(panel->createdCalls, 1);
        EXPECT_EQ(panel->readyCalls, 1);
        // The timer that drives the stepwise creation has to stop once the work is done.
        EXPECT_FALSE(panel->timerOpened());
    }
}

TEST_F(OlderNodes, AnEntryWithoutAnEarlierParentIsSkippedAndTheRestIsMade) {
    older::SkinList skin = holderWithLeaves();
    // Leaves four entries: the window, the holder, leaf0 and leaf1.
    skin.resize(4);
    // Index 2 is leaf0, and parent 4 is leaf1 in counting from 1, which does not exist yet when
    // leaf0 is due.
    skin[2].parent = 4;  // points at a later entry
    const auto panel = makeShared<ReadyPanel>(skin, std::vector<std::string>{});
    panel->buildStepwise();
    advance(0.2s);
    EXPECT_TRUE(panel->isResReady());
    EXPECT_FALSE(panel->findChild("leaf0"));
    EXPECT_TRUE(panel->findChild("leaf1"));
    const auto warnings = takeWarnings();
    EXPECT_TRUE(std::ranges::any_of(
        warnings, [](const std::string& line) { return line.find("no earlier parent") != std::string::npos; }));
}

TEST_F(OlderNodes, APanelWithoutSheetsIsReadyJustAfterCreation) {
    const auto panel = makeShared<ReadyPanel>(holderWithLeaves(), std::vector<std::string>{});
    panel->build();
    // All nodes exist when build returns, but readiness is reported only in a later frame, even
    // with no sheets to load.
    EXPECT_EQ(panel->readyCalls, 0);
    EXPECT_EQ(panel->findChild("holder")->getChildrenCount(), LEAVES);
    advance(0.02s);
    EXPECT_EQ(panel->readyCalls, 1);
}

TEST_F(OlderNodes, AdjustContentSpreadsChildrenOnlyWhenItGrows) {
    const auto panel = makeShared<ReadyPanel>(holderWithLeaves(), std::vector<std::string>{});
    panel->build();
    const auto holder = panel->getChild("holder");
    const float x = holder->getPositionX();
    // Shrinking from 400 to 300 changes the panel's size and leaves its children in place.
    panel->adjustContent(300, 200);
    EXPECT_FLOAT_EQ(holder->getPositionX(), x);
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 300);
    // Restores the starting width; otherwise the next growth would be measured from 300.
    panel->setContentSize({400, 300});
    // The child moves by half of the growth: (600 - 400) / 2 = 100.
    panel->adjustContent(600, 300);
    EXPECT_FLOAT_EQ(holder->getPositionX(), x + 100);
}

TEST_F(OlderNodes, TheLatestTextureRequestWins) {
    const std::string slow = "icons/avatar/1000.png";
    const std::string ready = "icons/avatar/1001.png";
    // With this texture already cached, the second request can finish while the first is still
    // loading.
    TextureCache::get().addGTextureSync(ready);
    const auto sprite = older::Sprite::create("head");
    std::vector<std::string> landed;
    sprite->addEventListener<Event::TextureLoadEnd>(
        &listener, [&landed](const Event::TextureLoadEnd& event) { landed.push_back(event.textureUrl); });
    sprite->setTextureAsync(slow);
    sprite->setTextureAsync(ready);  // lands at once, before the first
    // Waits for the slow texture to reach the cache, so its late arrival has really happened
    // before the sprite is checked.
    advanceUntil([&] { return TextureCache::get().getTexture(slow) != nullptr; });
    advance(0.1s);
    EXPECT_EQ(sprite->getTextureUrl(), ready);
    EXPECT_EQ(sprite->getTexture(), TextureCache::get().getTexture(ready));
    // The overtaken request must neither replace the texture nor send an event of its own.
    EXPECT_EQ(landed, std::vector<std::string>{ready});
    sprite->setTextureAsync(ready);
    EXPECT_EQ(landed.size(), 1U) << "the current path starts no load";
}

TEST_F(OlderNodes, FrameNamesAndTheSharedEmptyFrame) {
    // Dots between the parts become backslashes, and the .png ending is added only where it is
    // missing.
    EXPECT_EQ(older::Sprite::getFileUrlFromSpriteFrameName("com.img.color1"), "com\\img\\color1.png");
    EXPECT_EQ(older::Sprite::getFileUrlFromSpriteFrameName("com.img.color1.png"), "com\\img\\color1.png");
    const auto& first = older::Sprite::getEmptyFrame({0, 0, 1, 1});
    // The shared frame keeps the rectangle of the first call, so the width of 2 asked for here has
    // no effect.
    const auto& later = older::Sprite::getEmptyFrame({0, 0, 2, 2});
    EXPECT_EQ(&first, &later);
    EXPECT_FLOAT_EQ(later.source.width, 1);
}

TEST_F(OlderNodes, TheSkeletonReportsItsEndOncePlainlyAndEachPassLooping) {
    for (const bool loops : {false, true}) {
        older::Spine spine("hero", "res_common/ui/login/skeleton.json");
        // The loop field decides about repetition: setAnimation gets false as its last argument in
        // both passes.
        spine.loop = loops;
        spine.setAnimation(0, "animation", false);
        int ends = 0;
        int lastFrame = -1;
        int frameEvents = 0;
        spine.addEventListener<Event::PlayEnd>(&listener, [&ends] { ++ends; });
        spine.addEventListener<Event::PlayFrame>(&listener, [&](const Event::PlayFrame& event) {
            lastFrame = event.frame;
            ++frameEvents;
        });
        spine.openEventListener();
        Stage::get().getCurrentScene()->addChild(spine);
        advance(3s);
        if (loops) {
            EXPECT_GE(ends, 3) << "one end a pass";
            EXPECT_LT(lastFrame, 64) << "the frame count starts again each pass";
        } else {
            EXPECT_EQ(ends, 1);
            // The count is taken after the end was reported, so one more second must add nothing
            // to it.
            const int seen = frameEvents;
            advance(1s);
            EXPECT_EQ(frameEvents, seen) << "nothing more after the end";
        }
        // The spine is local to this pass, so it stops reporting and leaves the scene before its
        // scope ends.
        spine.closeEventListener();
        spine.removeFromParent();
    }
}

TEST_F(OlderNodes, AClippingNodeTakesAControlsPlaceWithItsChildren) {
    const auto panel = makeShared<ReadyPanel>(holderWithLeaves(), std::vector<std::string>{});
    panel->build();
    const auto holder = panel->getChildAs<older::Control>("holder");
    // Read before the swap, since the clipping node takes over the holder's place, name and
    // children.
    const engine::Vec2 place = holder->getPosition();
    const auto clipping = older::ScissorNode::createWithControl(*holder);
    EXPECT_EQ(panel->getChild("holder").get(), clipping.get());
    EXPECT_TRUE(clipping->isScissorNode);
    EXPECT_EQ(clipping->getChildrenCount(), LEAVES);
    EXPECT_FLOAT_EQ(clipping->getPositionX(), place.x);
    // Still one child: the clipping node replaced the control and was not added beside it.
    EXPECT_EQ(panel->getChildrenCount(), 1);
    const auto made = older::ScissorNode::createDefault();
    EXPECT_EQ(made->getName(), "myScissorNode");
    EXPECT_FLOAT_EQ(made->getContentSize().width, 145);
}
