// The ground's blocks and the poison clouds as the camera moves.
#include "core/base/TextureCache.h"
#include "platform/engine/animation/AnimationNode.h"
#include "support/InWorld.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/view/camera/CameraControl.h"
#include "zelgame/scene/view/map/MapView.h"

namespace {

// Block indexes start at 1. A map of 1792 by 1280 divides evenly into 7 by 5 blocks of 256, so
// there is no offset and a range far too large is cut to {1, 1}..{7, 5}.
TEST(BlockGridTest, TheTopRowEndsAtTheMapsEdgeAndRangesStayInside) {
    const BlockGrid even({1792, 1280}, {256, 256});
    EXPECT_EQ(even.blockOffsetY(), 0);
    EXPECT_EQ(even.getBlockRange({-10, 0}, {5000, 5000}), (BlockRange{{1, 1}, {7, 5}}));

    const BlockGrid uneven({1792, 4000}, {256, 256});
    EXPECT_EQ(uneven.maxBlockY(), 16);
    // 4000 / 256 is 15.6, so 16 rows are needed. They are 4096 high, and the 96 left over hang
    // below the map's bottom edge.
    EXPECT_EQ(uneven.blockOffsetY(), 96);
    // The bottom row shows only 256 - 96 = 160 of its height, so y 161 lies in row 2: (161 + 96) /
    // 256 is just over 1, and indexes start at 1.
    EXPECT_EQ(uneven.getBlockRange({300, 161}, {100, 100}), (BlockRange{{2, 2}, {2, 2}}));
}

class MapViewTest : public InWorld {
protected:
    static constexpr BlockIndex UNDER_PLAYER{8, 6};
    static constexpr engine::Vec2 ELSEWHERE{4000, 2800};

    MapViewTest() { startAt(FIELD, MEADOW); }

    static Ptr<const MapBlockRo> block(BlockIndex index) { return world().mapView()->findBlock(index); }

    // The camera's position is only set here; the frame that follows lets the map view act on it.
    void look(engine::Vec2 point) {
        world().getCameraControl().setCameraPos(point);
        step();
    }

    // Any visible animation lying directly in the back effect layer counts as a cloud, so a test
    // has to see this list empty before it shows poison.
    static std::vector<engine::Vec2> clouds() {
        std::vector<engine::Vec2> shown;
        for (const auto& node : world().backEffectLayer->getChildren()) {
            if (node->isVisible() && Ptr(node.get()).as<engine::AnimationNode>()) shown.push_back(node->getPosition());
        }
        return shown;
    }
};

TEST_F(MapViewTest, ABlockThatLeavesTheScreenIsKeptForAWhileAndThenFreed) {
    advance(1s);
    // A weak reference, so that the test itself does not keep the block alive and can see it
    // freed.
    const Weak<const MapBlockRo> first = block(UNDER_PLAYER);
    const std::string url = first->getUrl();
    EXPECT_TRUE(first->getNode()->getBoundingBox().contains(MEADOW));
    EXPECT_EQ(first->getNode()->getTexture(), TextureCache::get().getTexture(url));

    look(ELSEWHERE);
    advance(3s);
    look(MEADOW);
    // As long as the absence that frees the block below. A countdown left running from the first
    // three seconds away would have ended by now.
    advance(7s);
    EXPECT_EQ(block(UNDER_PLAYER).get(), first.get());

    look(ELSEWHERE);
    advance(7s);
    EXPECT_FALSE(first);
    EXPECT_FALSE(TextureCache::get().getTexture(url));
}

TEST_F(MapViewTest, ANewBlockShowsItsPartOfTheSnapshotUntilItHasLoaded) {
    world().getCameraControl().setCameraPos({0, 3584});
    // Places the blocks without running a frame, so the new block is looked at before its own
    // picture can replace the snapshot.
    world().updateScenePos(0);
    const auto corner = block({1, 14})->getNode();
    EXPECT_EQ(corner->getTexture(), TextureCache::get().getTexture("map/6106/6106.jpg"));
    EXPECT_EQ(corner->getSpriteFrame().source.origin(), engine::Vec2(0, 0));
    EXPECT_EQ(corner->getBoundingBox().size(), engine::Size(256, 256));
    screenshot("snapshot");
}

TEST_F(MapViewTest, TheGroundIsKeptOnlyForTheSameMap) {
    const Weak<MapView> field = world().mapView();
    changeMap(FIELD, ELSEWHERE + engine::Vec2(400, 280));
    EXPECT_TRUE(field);
    changeMap(VILLAGE, {1400, 900});
    EXPECT_FALSE(field);
    EXPECT_FALSE(TextureCache::get().getTexture("map/6106/6106.jpg"));
}

TEST_F(MapViewTest, CloudsCoverWhatIsPoisonedAndFollowTheCircle) {
    advance(2s);
    SceneModel& model = world().sceneModel();
    ASSERT_TRUE(clouds().empty());
    model.refreshPoisonCircleData({.center = MEADOW, .radius = 300});
    // The loop below would pass on an empty list, so the list is checked first.
    ASSERT_FALSE(clouds().empty());
    for (const auto cloud : clouds()) EXPECT_LT(cloud.distance(MEADOW), 300);

    // The inner circle is left at its defaults here, so the clouds within it must go. Those of the
    // outer circle lie beyond its radius of 400, with 60 allowed for centres just inside the
    // border.
    model.refreshPoisonCircleData({.outterCenter = MEADOW, .outterRadius = 400, .openInnerAndOutterCircle = true});
    ASSERT_FALSE(clouds().empty());
    for (const auto cloud : clouds()) EXPECT_GT(cloud.distance(MEADOW), 340);
    advance(500ms);
    screenshot("poison");

    model.removePoisonCircleData();
    EXPECT_TRUE(clouds().empty());
}

}  // namespace
