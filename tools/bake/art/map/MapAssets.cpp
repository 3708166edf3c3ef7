#include "art/map/MapAssets.h"

#include <fmt/core.h>

#include "art/map/Terrain.h"
#include "art/output/Formats.h"

namespace art {

Assets makeMap(int mapId, std::string_view source, std::string_view fileName) {
    // The minimap shows the snapshot at its own size.
    constexpr Point LARGEST_SNAPSHOT{860, 560};
    constexpr double BLOCK = MapGrid::BLOCK_SIZE;
    const Terrain terrain = parseTerrain(source, fileName);
    const MapGrid grid = buildGrid(terrain, mapId);
    const Canvas picture = paintTerrain(terrain);

    Assets assets{{mapGridPath(mapId), encodeMapGrid(grid)}};
    for (int column = 1; column <= grid.maxBlockX(); ++column) {
        for (int row = 1; row <= grid.maxBlockY(); ++row) {
            const Box block{(column - 1) * BLOCK, (grid.maxBlockY() - row) * BLOCK, BLOCK, BLOCK};
            assets.push_back({fmt::format("map/{}/front/pic{}_{}.csprite", mapId, column, row),
                              encodeStillCsprite(picture.cropped(block))});
        }
    }
    const double scale = std::min(LARGEST_SNAPSHOT.x / terrain.width, LARGEST_SNAPSHOT.y / terrain.height);
    Canvas snapshot(static_cast<int>(std::lround(terrain.width * scale)),
                    static_cast<int>(std::lround(terrain.height * scale)));
    assets.push_back({fmt::format("map/{0}/{0}.jpg", mapId), snapshot.draw(picture, snapshot.box()).toJpeg()});
    return assets;
}

}  // namespace art
