/*
 * Checks the geometry of maps: cells and pixels, jump links between separate areas, paths, the
 * joystick, the camera and routes from map to map. Tests that need exact numbers write a grid of
 * two banks and enter it; the others use the sample scenes. Cells are 40 pixels wide and counted
 * from 1. Heights that are no multiple of 40 matter throughout, because the remainder is taken off
 * the y of configured places.
 */
#include "core/base/Stage.h"
#include "zelgame/scene/model/ModelAlone.h"
#include "zelgame/scene/model/vo/PlacedVos.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/ResUtil.h"
#include "zelgame/scene/utils/SceneUtil.h"

namespace {

using engine::Vec2;

class SceneMap : public ModelAlone {
protected:
    /// Two banks, with a gap from x = 800 to 1000 between them.
    void enterBanks(int width, int height, std::vector<MapJumpLink> links) {
        MapGrid grid = MapGrid::blank(CUSTOM, width, height);
        for (int column = 1; column <= grid.maxGridX(); ++column) {
            for (int row = 1; row <= grid.maxGridY(); ++row) {
                // Column 20 ends at x = 800 and column 25 at x = 1000. Group 0 marks the gap,
                // which cannot be walked on.
                grid.cell(column, row)->group = column <= 20 ? 1 : column > 25 ? 2 : 0;
            }
        }
        // The links are part of the encoded grid, so they must be set before it is written, and
        // the grid written before the scene is entered.
        grid.jump_cross = std::move(links);
        writeGrid(grid);
        model().enterScene(CUSTOM, {100, 100});
    }

    static const SceneInfoVo& scene() { return *model().getSceneInfo(); }
};

TEST_F(SceneMap, CellsCoverTheLargestMapUpToItsEdges) {
    enterBanks(16384, 11264, {});
    // Only whole cells count: 16384 / 40 gives 409 columns, so x = 16360 is already outside. At
    // the other end there is a column 0, which reaches to -40, and -41 falls off it. The last
    // point is too large for an integer and must simply have no cell.
    const std::pair<Vec2, bool> cases[] = {{{0, 0}, true},         {{-40, -40}, true},  {{-41, 0}, false},
                                           {{16359, 11239}, true}, {{16360, 0}, false}, {{0, 11240}, false},
                                           {{3e38, -3e38}, false}};
    for (const auto& [point, hasCell] : cases) {
        EXPECT_EQ(static_cast<bool>(scene().getGridMaskData(point)), hasCell) << point.x << "," << point.y;
    }
    EXPECT_EQ(scene().getGridByPixel({39.9, 40}), (spatial::Cell{1, 2}));
    EXPECT_EQ(scene().getPixelByGrid({1, 2}), Vec2(20, 60));
    EXPECT_FALSE(scene().isPixelAttainable({900, 100}));
    // 11264 is 281 rows of 40 and 24 pixels over, and the place moves by those 24.
    EXPECT_EQ(model().getNpc(1)->getPosition(), Vec2(90, 500 - 24));
}

TEST_F(SceneMap, LinksAreShiftedOnceAndABrokenOneIsSkipped) {
    // The height leaves a remainder of 8, so 300 becomes 292. The first link ends at x = 900, in
    // the gap, and has no group to lead to.
    enterBanks(2000, 1208, {{700, 300, 900, 300}, {700, 1000, 1100, 1200}});
    const auto grid = scene().getMapConfig();
    model().enterScene(CUSTOM_TWIN, {});
    // One message for each of the two entries. The y is 292 both times; a second shift of the
    // shared grid would have made it 284.
    EXPECT_EQ(takeErrors(), Heard(2, "1 group is nil! (900/292)"));
    EXPECT_EQ(scene().getMapConfig(), grid);
    using Jumps = std::vector<SceneInfoVo::GroupJump>;
    // The one good link is filed under both groups, with its ends swapped, so it can be taken
    // either way.
    EXPECT_EQ(scene().getGroupJumpData().at(1), (Jumps{{{700, 992}, {1100, 1192}, 2}}));
    EXPECT_EQ(scene().getGroupJumpData().at(2), (Jumps{{{1100, 1192}, {700, 992}, 1}}));

    const auto path = FindPathUtil::areaFindPath({1500, 100}, {100, 100}).value();
    ASSERT_EQ(path.size(), 3);
    EXPECT_TRUE(path[1].isJump);
    // Coming from the right bank, the jump starts at (1100, 1192), and the point flagged as a jump
    // is where it lands.
    EXPECT_EQ(path[1].point, Vec2(700, 992));

    // Another map frees the cells, and whoever holds the grid can still read its size.
    model().enterScene(LAIR, {});
    EXPECT_FALSE(grid->cell(1, 1));
    EXPECT_EQ(grid->width, 2000);
}

TEST_F(SceneMap, TheJoystickSlidesAlongAWallAndStopsInACorner) {
    enterBanks(2000, 1200, {});
    EXPECT_EQ(FindPathUtil::fixRockerDestPoint({100, 100}, {200, 100}), Vec2(200, 100));
    // The push goes right into the gap and down along it. The part to the right is lost, and the
    // part down must carry on past 550.
    const Vec2 slid = FindPathUtil::fixRockerDestPoint({799, 500}, {870, 570});
    EXPECT_TRUE(FindPathUtil::isDestPointValid(slid));
    EXPECT_GT(slid.y, 550);
    // With the gap to the right and the map's end below, no part of the push is left and the start
    // comes back unchanged.
    EXPECT_EQ(FindPathUtil::fixRockerDestPoint({799, 1199}, {870, 1270}), Vec2(799, 1199));
}

TEST_F(SceneMap, TheCameraCentresAPointButStaysOnTheMap) {
    model().enterScene(FIELD, {});
    const Vec2 half = Stage::get().adjustDesignSize.center();
    // A point near an edge is held half a screen away from it. The field's lower edge lies at 3584
    // - 24, because the remainder of its height does not belong to the map.
    const std::pair<Vec2, Vec2> cases[] = {
        {{2000, 1500}, {2000, 1500}}, {{10, 10}, half}, {{9000, 9000}, Vec2(5120, 3584 - 24) - half}};
    for (const auto& [point, center] : cases) {
        EXPECT_EQ(SceneUtil::getSceneCenterByMainPlayerPos(point), center);
        const Vec2 layer = SceneUtil::changeRolePositionToMapPostiton(scene(), point);
        // Going to the layer's position and back must give the same centre, also where it was held
        // at an edge.
        EXPECT_EQ(SceneUtil::getSceneCenterPosBySceneLayerPos(layer), center);
    }
}

TEST_F(SceneMap, AMapSmallerThanTheScreenStandsInItsMiddle) {
    enterBanks(1000, 600, {});
    const engine::Size screen = Stage::get().adjustDesignSize;
    for (const Vec2 point : {Vec2(100, 100), Vec2(900, 550)}) {
        EXPECT_EQ(SceneUtil::getSceneCenterByMainPlayerPos(point), Vec2(500, 300));
        const Vec2 layer = SceneUtil::changeRolePositionToMapPostiton(scene(), point);
        // The spare room is split evenly, so the layer stays put wherever the player walks.
        EXPECT_EQ(layer, Vec2(screen.width - 1000, screen.height - 600) / 2);
    }
}

TEST_F(SceneMap, RoutesCrossMapsByTheNearestExits) {
    using Route = SceneGraphVo::Route;
    const auto route = [](int from, int to, Vec2 start = {}) {
        return model().getSceneGraph().spanMapMoveTarget(from, to, start, {5, 6}, 7);
    };
    EXPECT_EQ(route(VILLAGE, LAIR), (Route{{VILLAGE, {2640, 1000}}, {FIELD, {4900, 1300}}, {LAIR, {5, 6}, 7}}));
    // From x = 600 the exits lie 500 and 300 away, so the second is taken although it comes later
    // in the list.
    EXPECT_EQ(route(CROSSROADS, FIELD, {600, 0}).at(0).position, Vec2(900, 0));
    EXPECT_EQ(route(DUNGEON, DUNGEON), (Route{{DUNGEON, {5, 6}, 7}}));
    // The crossroads leads to the field, but no exit leads back. The dungeon gets no route out
    // even though its row has an exit to the village.
    EXPECT_EQ(route(FIELD, CROSSROADS), Route{});
    EXPECT_EQ(route(DUNGEON, VILLAGE), Route{});
    constexpr int NO_SUCH_SCENE = 99999;
    EXPECT_EQ(route(VILLAGE, NO_SUCH_SCENE), Route{}) << "a scene that no table holds";
    // Nodes count from 1 and -1 means no edge. The direct way from 1 to 2 costs 9, the way over 3
    // costs 1 + 2.
    EXPECT_EQ(FindPathUtil::dijkstra({{0, 9, 1}, {-1, 0, -1}, {-1, 2, 0}}, 1, 2), (std::vector{1, 3, 2}));
}

TEST_F(SceneMap, EveryPlaceOfTheSampleWorldCanBeReached) {
    for (const int sceneId : {VILLAGE, FIELD, LAIR, TEMPLE}) {
        model().enterScene(sceneId, {});
        const SceneRow& row = *scene().getSceneConfig();
        const auto expectReachable = [&](int x, int y) {
            // Configured places get the same shift in y as the scene's objects.
            const Vec2 place(x, y - scene().getGridOffsetY());
            EXPECT_TRUE(FindPathUtil::areaFindPath({row.enter_posx, row.enter_posy}, place))
                << sceneId << ": " << x << "," << y;
        };
        for (const SceneNpc& npc : row.npc_list) expectReachable(npc.pos_x, npc.pos_y);
        for (const SceneMonsterPoint& spot : row.monsterpoint) expectReachable(spot.posx, spot.posy);
        for (const SceneExit& exit : row.exits) {
            expectReachable(exit.posx, exit.posy);
            // Each exit needs a counterpart in the map it leads to, and that one's target is where
            // a player coming back arrives. Too close to the exit, the player would stand in the
            // way out again at once.
            const SceneExit& back = *SceneGraphVo::getPortal(exit.sid, sceneId);
            expectReachable(back.tx, back.ty);
            EXPECT_GT(Vec2(back.tx, back.ty).distance({exit.posx, exit.posy}),
                      2 * exit.radius * BattleConsts::GRID_LENGTH);
        }
    }
}

TEST_F(SceneMap, ThePreloadListsNameFilesThatExist) {
    for (const auto& paths :
         {ResUtil::getDressResList(1101), ResUtil::getRideResList(10001), ResUtil::getWeaponResList(1300),
          ResUtil::getWingResList(10001), ResUtil::getEffectResPathList({35001, 0}),
          ResUtil::getNearMapBlockResList(FIELD, {5000, 0})}) {
        // An empty list would pass the loop below without checking anything.
        EXPECT_FALSE(paths.empty());
        for (const std::string& path : paths) EXPECT_TRUE(files.isFileExist(path)) << path;
    }
}

}  // namespace
