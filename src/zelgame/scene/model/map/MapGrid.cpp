/*
 * Builds a map's grid in memory, answers tile and block lookups on it, and converts it to and from
 * the bytes of its file. Encoding writes the mark, the header, the jump links, one byte per block,
 * four bytes per cell and last a checksum; decoding takes them in the same order, so the two must
 * change together. Lookups turn columns and rows that count from 1 into an index whose stride is
 * computed from the current size fields, so a change of size, tile side or scale needs new arrays
 * too.
 */
#include "zelgame/scene/model/map/MapGrid.h"

#include <cmath>
#include <utility>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace {

// The art baker writes these files with this code; a new format needs a new mark and a clean bake.
constexpr std::string_view GRID_MAGIC = "VMG1";
// The seven numbers are those that encodeMapGrid lists, the link count last.
constexpr int GRID_HEADER_BYTES = 7 * 4;
constexpr int GRID_LINK_BYTES = 4 * 4;
constexpr int GRID_CELL_BYTES = 2 * 2;
constexpr int GRID_CHECKSUM_BYTES = 4;
// Keeps a hostile or odd size from overflowing: with a scale of at least 0.001 a side has at most
// 256000 blocks, which fits an int, and the products fit 64 bits.
constexpr int LARGEST_MAP_SIDE = 1 << 16;
// The scale is stored in thousandths, so 1.25 becomes 1250 and finer digits are lost.
constexpr double GRID_SCALE_UNIT = 1000;

// The 32-bit FNV-1a hash. It is unsigned so that the multiplication may wrap; the result can be
// negative as an int.
int gridChecksum(std::string_view bytes) {
    std::uint32_t hash = 0x811c9dc5;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x01000193;
    return static_cast<int>(hash);
}

// Lowest byte first on every machine: 300 in two bytes is 0x2C, 0x01.
void putGridNumber(std::string& bytes, int value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

// Takes the number off the front of the caller's view, so successive calls walk through the file.
// The cast to unsigned char keeps bytes from 128 up from spreading their sign over the higher
// bits.
int takeGridNumber(std::string_view& bytes, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes.at(i))} << 8 * i;
    bytes.remove_prefix(size);
    return static_cast<int>(value);
}

// With tiles of 40, pixels 0 to 39 give 1 and 40 gives 2. From -40 to just below 0 the sum floors
// to 0, which is moved to 1; -41 gives -1, where no cell is found.
int tileOfPixel(double pixel, int tileSize) {
    const int tile = floorToInt(pixel / tileSize + 1);
    return tile == 0 ? 1 : tile;
}

// Has to pass before the grid's counts are computed: they divide by the tile sides and the scale.
// A tile no larger than the map also ensures at least one column and one row.
bool hasSoundMeasures(const MapGrid& grid) {
    const auto fits = [](int tile, int side) { return 0 < tile && tile <= side && side <= LARGEST_MAP_SIDE; };
    return fits(grid.titleWidth, grid.width) && fits(grid.titleHeight, grid.height) && grid.sceneScale > 0;
}

}  // namespace

MapGrid MapGrid::blank(int mapId, int width, int height) {
    MapGrid grid{.mapId = mapId, .width = width, .height = height};
    grid.maskData.resize(static_cast<std::size_t>(grid.maxGridX()) * grid.maxGridY());
    for (int column = 1; column <= grid.maxBlockX(); ++column) {
        for (int row = 1; row <= grid.maxBlockY(); ++row) {
            // The spare pixels lie in the last column and the bottom row. At 600 by 600, column 3
            // would reach 768, and 600 leaves 88 over for row 1.
            const bool partial = column * BLOCK_SIZE > width || (row == 1 && height % BLOCK_SIZE != 0);
            grid.alphaData.push_back(partial ? BLOCK_PARTIAL : BLOCK_WHOLE);
        }
    }
    return grid;
}

// Rounds up, so that a remainder gets a block of its own, whereas tiles drop it: 1000 pixels at
// scale 2 are 1000 / 512, hence 2 blocks.
int MapGrid::maxBlockX() const {
    return static_cast<int>(std::ceil(width / (BLOCK_SIZE * sceneScale)));
}

int MapGrid::maxBlockY() const {
    return static_cast<int>(std::ceil(height / (BLOCK_SIZE * sceneScale)));
}

Ptr<const MapCell> MapGrid::cell(int column, int row) const {
    // A row that is too high must be refused here, since its index would fall into the next
    // column. A column that is too high runs past the array and is caught below.
    if (column < 1 || row < 1 || row > maxGridY()) return nullptr;
    // With 10 rows, column 2 and row 3 give 10 + 2 = 12.
    const auto index = static_cast<std::size_t>(column - 1) * maxGridY() + (row - 1);
    return index < maskData.size() ? &maskData[index] : nullptr;
}

// The pointer leads into maskData and is lost when that vector is resized or emptied.
Ptr<MapCell> MapGrid::cell(int column, int row) {
    return const_cast<MapCell*>(std::as_const(*this).cell(column, row).get());
}

int MapGrid::columnOfPixel(double x) const {
    return tileOfPixel(x, titleWidth);
}

int MapGrid::rowOfPixel(double y) const {
    return tileOfPixel(y, titleHeight);
}

int MapGrid::blockFlag(int column, int row) const {
    if (column < 1 || row < 1 || row > maxBlockY()) return BLOCK_EMPTY;
    const auto index = static_cast<std::size_t>(column - 1) * maxBlockY() + (row - 1);
    return index < alphaData.size() ? alphaData[index] : BLOCK_EMPTY;
}

std::string mapGridPath(int resourceId) {
    return fmt::format("config/map/{}.grid", resourceId);
}

// No bytes means missing; bytes that decodeMapGrid refuses mean corrupt.
std::optional<MapGrid> loadMapGrid(const FileSystem& files, int resourceId) {
    const std::string path = mapGridPath(resourceId);
    const auto bytes = files.read(path);
    auto grid = bytes ? decodeMapGrid(*bytes) : std::nullopt;
    if (!grid) log_error("map grid {} is {}", path, bytes ? "corrupt" : "missing");
    return grid;
}

// Both arrays must have their full length for the grid's sizes, or decodeMapGrid refuses the
// result.
std::string encodeMapGrid(const MapGrid& grid) {
    std::string bytes(GRID_MAGIC);
    const auto scale = static_cast<int>(std::lround(grid.sceneScale * GRID_SCALE_UNIT));
    const auto links = static_cast<int>(grid.jump_cross.size());
    for (const int value : {grid.mapId, grid.width, grid.height, grid.titleWidth, grid.titleHeight, scale, links}) {
        putGridNumber(bytes, value, 4);
    }
    for (const MapJumpLink& link : grid.jump_cross) {
        for (const int value : {link.x1, link.y1, link.x2, link.y2}) putGridNumber(bytes, value, 4);
    }
    bytes.append(grid.alphaData.begin(), grid.alphaData.end());
    for (const MapCell& cell : grid.maskData) {
        putGridNumber(bytes, cell.group, 2);
        putGridNumber(bytes, cell.marks, 2);
    }
    // The checksum is computed before its own bytes are appended, so it covers all that precedes
    // it, the mark included.
    putGridNumber(bytes, gridChecksum(bytes), GRID_CHECKSUM_BYTES);
    return bytes;
}

std::optional<MapGrid> decodeMapGrid(std::string_view bytes) {
    // Makes sure that the cuts and header reads below stay within the bytes.
    if (bytes.size() < GRID_MAGIC.size() + GRID_HEADER_BYTES + GRID_CHECKSUM_BYTES) return std::nullopt;
    auto checksum = bytes.substr(bytes.size() - GRID_CHECKSUM_BYTES);
    bytes.remove_suffix(GRID_CHECKSUM_BYTES);
    if (!bytes.starts_with(GRID_MAGIC) || takeGridNumber(checksum, 4) != gridChecksum(bytes)) return std::nullopt;
    bytes.remove_prefix(GRID_MAGIC.size());

    MapGrid grid;
    for (int* field : {&grid.mapId, &grid.width, &grid.height, &grid.titleWidth, &grid.titleHeight}) {
        *field = takeGridNumber(bytes, 4);
    }
    grid.sceneScale = takeGridNumber(bytes, 4) / GRID_SCALE_UNIT;
    // Held in 64 bits so that the multiplication below cannot overflow.
    const std::int64_t links = takeGridNumber(bytes, 4);
    if (links < 0 || !hasSoundMeasures(grid)) return std::nullopt;
    const std::int64_t blocks = std::int64_t{grid.maxBlockX()} * grid.maxBlockY();
    const std::int64_t cells = std::int64_t{grid.maxGridX()} * grid.maxGridY();
    // An exact match, checked before anything is resized: the reads below then cannot run out, and
    // a wrong count cannot ask for more memory than the file accounts for.
    if (std::ssize(bytes) != links * GRID_LINK_BYTES + blocks + cells * GRID_CELL_BYTES) return std::nullopt;

    grid.jump_cross.resize(links);
    for (MapJumpLink& link : grid.jump_cross) {
        for (int* field : {&link.x1, &link.y1, &link.x2, &link.y2}) *field = takeGridNumber(bytes, 4);
    }
    grid.alphaData.assign(bytes.begin(), bytes.begin() + blocks);
    bytes.remove_prefix(blocks);
    grid.maskData.resize(cells);
    for (MapCell& cell : grid.maskData) {
        cell.group = takeGridNumber(bytes, 2);
        cell.marks = takeGridNumber(bytes, 2);
    }
    return grid;
}
