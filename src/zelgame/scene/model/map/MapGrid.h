// The grid of one map resource: its size, the mask kinds of each tile, its block flags and its jump links.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ptr.h"

class FileSystem;

enum MapDrawType {
    MAP_DRAW_TYPE_GROUP = 11,
    MAP_DRAW_TYPE_MASK,
    MAP_DRAW_TYPE_SAFE,
    MAP_DRAW_TYPE_HIDE,
    MAP_DRAW_TYPE_ANSWER_A,
    MAP_DRAW_TYPE_ANSWER_B,
    MAP_DRAW_TYPE_SWIM,
    MAP_DRAW_TYPE_SKY,
    MAP_DRAW_TYPE_HIGH_SKY,
    MAP_DRAW_TYPE_SHOAL_AREA,
};

struct MapCell {
    std::uint16_t group = 0;  ///< the connected walkable region, from 1; 0 cannot be walked
    std::uint16_t marks = 0;

    bool has(MapDrawType kind) const { return kind == MAP_DRAW_TYPE_GROUP ? group != 0 : (marks & bit(kind)) != 0; }
    void mark(MapDrawType kind) { marks |= bit(kind); }
    bool operator==(const MapCell&) const = default;

private:
    static int bit(MapDrawType kind) { return 1 << (kind - MAP_DRAW_TYPE_GROUP); }
};

/// In content coordinates: pixels from the art's bottom-left corner.
struct MapJumpLink {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const MapJumpLink&) const = default;
};

/// Columns and rows, of tiles and of blocks, count from 1 at the bottom left.
struct MapGrid {
    static constexpr int BLOCK_SIZE = 256;
    static constexpr int BLOCK_WHOLE = 0;
    static constexpr int BLOCK_PARTIAL = 1;
    static constexpr int BLOCK_EMPTY = 100;

    int mapId = 0;
    int width = 0;
    int height = 0;
    double sceneScale = 1;
    int titleWidth = 40;
    int titleHeight = 40;
    std::vector<MapCell> maskData;        ///< column after column; may be emptied to release it
    std::vector<std::uint8_t> alphaData;  ///< column after column
    std::vector<MapJumpLink> jump_cross;

    /// A map with a picture in every block and no walkable cell.
    static MapGrid blank(int mapId, int width, int height);

    int maxGridX() const { return width / titleWidth; }
    int maxGridY() const { return height / titleHeight; }
    /// What a content y is reduced by to give a scene y.
    int gridOffsetY() const { return height % titleHeight; }
    int maxBlockX() const;
    int maxBlockY() const;

    /// Empty outside the grid and once the cells are released.
    Ptr<const MapCell> cell(int column, int row) const;
    Ptr<MapCell> cell(int column, int row);
    // The tile of a scene position, which may lie outside the grid. The strips of art just left of and below the grid
    // belong to its first column and row.
    int columnOfPixel(double x) const;
    int rowOfPixel(double y) const;
    Ptr<const MapCell> cellAtPixel(double x, double y) const { return cell(columnOfPixel(x), rowOfPixel(y)); }
    /// BLOCK_EMPTY outside the map.
    int blockFlag(int column, int row) const;

    bool operator==(const MapGrid&) const = default;
};

/// "config/map/<id>.grid"
std::string mapGridPath(int resourceId);
/// Logs an error that names the file when it is missing or corrupt.
std::optional<MapGrid> loadMapGrid(const FileSystem& files, int resourceId);

std::string encodeMapGrid(const MapGrid& grid);
std::optional<MapGrid> decodeMapGrid(std::string_view bytes);
