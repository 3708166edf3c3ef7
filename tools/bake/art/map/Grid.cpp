/*
 * Turns a map's terrain into the grid of cells that tells where one can walk. Each cell is judged
 * by its centre alone and starts either closed, with group 0, or UNGROUPED. A flood fill then
 * gives connected cells a shared number, and only after that can the links be checked, since both
 * their ends must lie in a numbered group.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "art/map/Terrain.h"

namespace art {
namespace {

/// How far into a pool one wades before swimming.
constexpr double SHOAL_WIDTH = 90;
/// A walkable cell that has no group yet.
constexpr std::uint16_t UNGROUPED = 0xffff;
/// Smaller pockets are accidents of ragged edges, and are closed.
constexpr std::size_t SMALLEST_GROUP = 12;

bool inside(Box box, Point p) {
    return p.x >= box.x && p.x < box.right() && p.y >= box.y && p.y < box.bottom();
}

MapCell cellAt(const Terrain& terrain, Point p) {
    const bool bridged = std::ranges::any_of(terrain.bridges, [&](Box deck) { return inside(deck, p); });
    // A bridge opens its cells whatever lies below; elsewhere the centre must be on land and more
    // than 12 from the water. The props come afterwards, so a blocking prop closes even a bridged
    // cell.
    bool walkable = bridged || (terrain.land.contains(p) && terrain.water.at(p) > 12);
    MapCell cell;
    for (const Prop& prop : terrain.props) {
        if (inside(prop.kind->blocked, p - prop.foot)) walkable = false;
        if (inside(prop.kind->covered, p - prop.foot)) cell.mark(MAP_DRAW_TYPE_MASK);
    }
    for (const auto& [kind, area] : terrain.regions) {
        if (area.contains(p)) cell.mark(kind);
    }
    if (!bridged && terrain.pool.contains(p))
        cell.mark(terrain.pool.at(p) < -SHOAL_WIDTH ? MAP_DRAW_TYPE_SWIM : MAP_DRAW_TYPE_SHOAL_AREA);
    cell.group = walkable ? UNGROUPED : 0;
    return cell;
}

/// Gives the group to all ungrouped cells that can be walked to from one, and answers them.
std::vector<Ptr<MapCell>> flood(MapGrid& grid, int column, int row, std::uint16_t group) {
    std::vector<Ptr<MapCell>> reached;
    std::vector<std::pair<int, int>> open{{column, row}};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        const auto cell = grid.cell(x, y);
        // A cell may wait on the stack several times, so this test also ends repeat visits.
        // Neighbours are pushed without a bounds check and rely on it too.
        if (!cell || cell->group != UNGROUPED) continue;
        cell->group = group;
        reached.push_back(cell);
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached;
}

void numberGroups(MapGrid& grid) {
    std::uint16_t next = 1;
    for (int column = 1; column <= grid.maxGridX(); ++column) {
        for (int row = 1; row <= grid.maxGridY(); ++row) {
            const auto reached = flood(grid, column, row, next);
            // A start that is closed or already numbered reaches nothing and takes the lower path
            // as well, so numbers advance only for groups that are kept.
            if (reached.size() >= SMALLEST_GROUP) {
                ++next;
                continue;
            }
            for (const auto cell : reached) cell->group = 0;
        }
    }
}

bool hasGroupAt(const MapGrid& grid, int x, int y) {
    const auto cell = grid.cellAtPixel(x, y - grid.gridOffsetY());
    return cell && cell->group != 0;
}

}  // namespace

MapGrid buildGrid(const Terrain& terrain, int mapId) {
    MapGrid grid = MapGrid::blank(mapId, terrain.width, terrain.height);
    for (int column = 1; column <= grid.maxGridX(); ++column) {
        for (int row = 1; row <= grid.maxGridY(); ++row) {
            // Rows count from the bottom while y runs down: of 10 rows, row 1 has its centre 9.5
            // cell heights from the top.
            const Point center{(column - 0.5) * grid.titleWidth, (grid.maxGridY() - row + 0.5) * grid.titleHeight};
            *grid.cell(column, row) = cellAt(terrain, center);
        }
    }
    numberGroups(grid);
    for (const auto& [link, place] : terrain.links) {
        for (const auto& [x, y] : {std::pair{link.x1, link.y1}, {link.x2, link.y2}}) {
            if (!hasGroupAt(grid, x, y))
                throw std::runtime_error(fmt::format("{}: the link's end {},{} has no group", place, x, y));
        }
        grid.jump_cross.push_back(link);
    }
    return grid;
}

}  // namespace art
