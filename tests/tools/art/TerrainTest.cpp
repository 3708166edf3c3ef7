/*
 * Builds grids from a small text map and checks their cells' groups and flags and their jump
 * links. The tests add a bridge or link line to the map's end and parse it afresh.
 */
#include <gmock/gmock.h>

#include "art/map/Terrain.h"

namespace {

// Two meadows on either side of a river. The height leaves a grid offset of 20.
const std::string RIVER_MAP = R"(map 1600x820 meadow
land 300,400 1300,400 width=640
water 800,0 800,820 width=200
pool 300,400 width=360
safe 1300,400 width=200
house 1200,200
)";

MapGrid gridOf(const std::string& source) {
    return art::buildGrid(art::parseTerrain(source, "river.map"), 7);
}

MapCell cellUnder(const MapGrid& grid, int x, int y) {
    // Cells are 40 pixels wide and count from 1, rows from below the offset: 580,400 is column 15,
    // row 10. The point must lie on the grid.
    return *grid.cell(x / 40 + 1, (y - grid.gridOffsetY()) / 40 + 1);
}

TEST(Terrain, TheGridFollowsTheDescription) {
    const MapGrid grid = gridOf(RIVER_MAP);
    EXPECT_EQ(cellUnder(grid, 580, 400).group, 1);
    EXPECT_EQ(cellUnder(grid, 1000, 400).group, 2);
    for (const auto& [x, y] : {std::pair{800, 400}, {20, 800}, {1200, 260}})
        EXPECT_EQ(cellUnder(grid, x, y).group, 0) << x;
    EXPECT_TRUE(cellUnder(grid, 300, 400).has(MAP_DRAW_TYPE_SWIM));
    EXPECT_TRUE(cellUnder(grid, 430, 400).has(MAP_DRAW_TYPE_SHOAL_AREA));
    EXPECT_TRUE(cellUnder(grid, 1200, 400).has(MAP_DRAW_TYPE_MASK));
    EXPECT_TRUE(cellUnder(grid, 1300, 440).has(MAP_DRAW_TYPE_SAFE));
    EXPECT_FALSE(cellUnder(grid, 1000, 400).has(MAP_DRAW_TYPE_SAFE));

    // The bridge joins the banks, so the east one is no longer group 2.
    EXPECT_EQ(cellUnder(gridOf(RIVER_MAP + "bridge 800,400"), 1000, 400).group, 1);
}

TEST(Terrain, AJumpLinkNeedsAGroupAtBothEnds) {
    EXPECT_THAT(gridOf(RIVER_MAP + "link 580,400 1000,500").jump_cross,
                testing::ElementsAre(MapJumpLink{580, 400, 1000, 500}));
    for (const char* link : {"link 800,400 1000,400", "link 580,400 9000,400"}) {
        EXPECT_THAT([&] { gridOf(RIVER_MAP + link); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("river.map:7: the link's end")));
    }
}

}  // namespace
