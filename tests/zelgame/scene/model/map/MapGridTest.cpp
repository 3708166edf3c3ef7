/*
 * Builds map grids in memory and reads real ones from the asset folder, to check how they are cut
 * into cells, stored and loaded. The in-memory cases start from blank, then either query cells and
 * blocks or send the grid through encodeMapGrid, decodeMapGrid and loadMapGrid. The asset cases
 * turn pixel positions into cells, always taking off gridOffsetY first, and compare the cell's
 * group with what the place needs.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "schema/scene.h"
#include "schema/task.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/map/MapGrid.h"

namespace {

TEST(MapGridFile, TheLargestGridSurvivesItsFileAtFourBytesACell) {
    // Cells are 40 pixels wide and high: 16384 / 40 gives 409 columns and 11264 / 40 gives 281
    // rows, so the cell set next is the last one. Its group of 300 would not fit in a single byte.
    MapGrid grid = MapGrid::blank(106, 16384, 11264);
    grid.cell(409, 281)->group = 300;
    grid.cell(1, 2)->mark(MAP_DRAW_TYPE_SHOAL_AREA);
    grid.jump_cross.push_back({16000, 2, 3, 11000});
    const std::string bytes = encodeMapGrid(grid);
    EXPECT_EQ(decodeMapGrid(bytes), grid);
    // 409 * 281 cells at four bytes take 459,716 bytes; the extra tenth leaves some 11,490 for
    // everything that is not a cell.
    EXPECT_LT(bytes.size(), 409 * 281 * 4.1);
}

TEST(MapGridFile, OddSizesLeavePartialBlocksAndStripsWithoutCells) {
    const MapGrid grid = MapGrid::blank(1, 5300, 4010);
    EXPECT_EQ(grid.gridOffsetY(), 10);
    EXPECT_TRUE(grid.cell(132, 100));
    // Columns and rows count from 1, so 0 is outside, and 5300 / 40 = 132.5 leaves no cell for
    // column 133.
    for (const auto& [column, row] : {std::pair{133, 1}, {1, 101}, {0, 1}, {2, 0}})
        EXPECT_FALSE(grid.cell(column, row));
    // The leftover lies at opposite ends: among columns the high one, 21, is cut, among rows it is
    // row 1, while row 16 is whole.
    EXPECT_EQ(grid.blockFlag(20, 16), MapGrid::BLOCK_WHOLE);
    EXPECT_EQ(grid.blockFlag(21, 16), MapGrid::BLOCK_PARTIAL);
    EXPECT_EQ(grid.blockFlag(20, 1), MapGrid::BLOCK_PARTIAL);
    EXPECT_EQ(grid.blockFlag(22, 1), MapGrid::BLOCK_EMPTY);
}

TEST(MapGridFile, ADamagedFileIsRefusedWithItsName) {
    const MapGrid sound = MapGrid::blank(5, 400, 400);
    const std::string bytes = encodeMapGrid(sound);
    std::string flipped = bytes;
    // One bit changes and the length stays the same, so a check of the size alone would miss it.
    flipped[bytes.size() / 2] ^= 1;
    MapGrid noTiles = sound, tooFewCells = sound;
    noTiles.titleWidth = 0;
    tooFewCells.width = 60000;

    LogCapture log;
    const TempFolder folder;
    const FileSystem files(folder.path(), folder.path());
    for (const auto& damaged :
         {std::string(), bytes.substr(0, 60), flipped, encodeMapGrid(noTiles), encodeMapGrid(tooFewCells)}) {
        folder.write("config/map/5.grid", damaged);
        EXPECT_FALSE(loadMapGrid(files, 5));
        EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("config/map/5.grid")));
    }
}

TEST(SampleMaps, EveryPlaceOfNoteCanBeWalkedToFromTheEntry) {
    struct Place {
        // The last two places of map 6106 expect group 2, an area numbered apart from the rest.
        int x, y, group = 1;
    };
    const std::pair<int, std::vector<Place>> maps[] = {
        {9005,
         {{1400, 900},
          {2640, 1000},
          {2380, 1000},
          {1400, 1230},
          {1080, 1130},
          {1720, 1130},
          {1130, 780},
          {1690, 780},
          {2250, 1110},
          {340, 1010},
          {600, 1000}}},
        {6106,
         {{200, 1800},
          {480, 1800},
          {4900, 1300},
          {4620, 1380},
          {1200, 2300},
          {1900, 1450},
          {3400, 2000},
          {3700, 900},
          {900, 1400},
          {2000, 2600},
          {3300, 1350},
          {1500, 700},
          {1700, 2850},
          {3950, 2380},
          {4120, 2900, 2},
          {4400, 3080, 2}}},
        {303, {{230, 300}, {460, 450}, {1080, 680}}},
        {9006, {{1400, 540}, {1660, 530}, {880, 640}}},
    };
    const TempFolder writable;
    const FileSystem files(defaultAssetFolder(), writable.path());
    for (const auto& [id, places] : maps) {
        const MapGrid grid = loadMapGrid(files, id).value();
        for (const Place place : places) {
            const auto cell = grid.cellAtPixel(place.x, place.y - grid.gridOffsetY());
            EXPECT_EQ(cell->group, place.group) << id << ": " << place.x << "," << place.y;
        }
    }
}

TEST(SampleMaps, WhereATaskIsHandedInThePlayerStandsBesideTheNpcOnWalkableGround) {
    // Right in front of the NPC the player's figure, mounted above all, covers him and his name.
    constexpr int BESIDE = 60;
    struct Stand {
        std::string what;
        int mapId, npcId, x, y;
    };
    const TempFolder writable;
    const FileSystem files(defaultAssetFolder(), writable.path());
    const TableStore tables(files);
    std::vector<Stand> stands;
    for (const TaskRow& row : ConfigManager::getTask()) {
        // A position counts as unset only when both coordinates are 0.
        if (row.end_npc != 0 && (row.end_posx != 0 || row.end_posy != 0))
            stands.push_back(
                {"task " + std::to_string(row.id), row.end_npc_scene, row.end_npc, row.end_posx, row.end_posy});
    }
    for (const BountyRow& row : ConfigManager::getBountyCfg()) {
        for (const BountyNpc& npc : row.npc) {
            // Each entry holds map, x and y in that order; at() throws on a shorter one.
            for (const IntList& place : npc.scene)
                stands.push_back({"bounty " + std::to_string(row.id), place.values.at(0), npc.id, place.values.at(1),
                                  place.values.at(2)});
        }
    }
    // Without any stand the loop below would pass having checked nothing.
    ASSERT_FALSE(stands.empty());
    for (const Stand& stand : stands) {
        SCOPED_TRACE(stand.what);
        const auto scene = ConfigManager::getScene(stand.mapId);
        ASSERT_TRUE(scene);
        const auto npc = ConfigManager::findSceneNpc(*scene, stand.npcId);
        ASSERT_TRUE(npc);
        EXPECT_GE(std::abs(stand.x - npc->pos_x), BESIDE) << "NPC " << stand.npcId;
        // The grid goes by the scene's resid, which need not equal the map id of the row.
        const MapGrid grid = loadMapGrid(files, scene->resid).value();
        const auto cell = grid.cellAtPixel(stand.x, stand.y - grid.gridOffsetY());
        ASSERT_TRUE(cell);
        EXPECT_NE(cell->group, 0) << stand.x << "," << stand.y;
    }
}

}  // namespace
