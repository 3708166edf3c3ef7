/*
 * Turns one map's text into its output files. The text is parsed once, and both the grid and one
 * full-size painting come from that terrain. The blocks are cut out of the painting and the two
 * small pictures are shrunk from it, so they all show the same scene.
 */
#include "art/map/MapAssets.h"

#include <fmt/core.h>

#include "art/map/Terrain.h"
#include "art/output/Formats.h"

namespace art {

Assets makeMap(int mapId, std::string_view source, std::string_view fileName) {
    // The minimap and the radar show their pictures unscaled.
    constexpr Point LARGEST_SNAPSHOT{860, 560};
    constexpr Point LARGEST_RADAR{200, 144};
    constexpr double BLOCK = MapGrid::BLOCK_SIZE;
    const Terrain terrain = parseTerrain(source, fileName);
    const MapGrid grid = buildGrid(terrain, mapId);
    const Canvas picture = paintTerrain(terrain);

    Assets assets{{mapGridPath(mapId), encodeMapGrid(grid)}};
    for (int column = 1; column <= grid.maxBlockX(); ++column) {
        for (int row = 1; row <= grid.maxBlockY(); ++row) {
            // Block rows count up from the bottom of the map, but the picture runs down from the
            // top, so the last row is cut at y = 0.
            const Box block{(column - 1) * BLOCK, (grid.maxBlockY() - row) * BLOCK, BLOCK, BLOCK};
            assets.push_back({fmt::format("map/{}/front/pic{}_{}.csprite", mapId, column, row),
                              encodeStillCsprite(picture.cropped(block))});
        }
    }
    const auto shrunk = [&](Point largest) {
        // The smaller ratio keeps the proportions within both limits: 2000x2000 into 860x560 gives
        // 0.28, so 560x560.
        const double scale = std::min(largest.x / terrain.width, largest.y / terrain.height);
        Canvas small(static_cast<int>(std::lround(terrain.width * scale)),
                     static_cast<int>(std::lround(terrain.height * scale)));
        small.draw(picture, small.box());
        return small;
    };
    assets.push_back({fmt::format("map/{0}/{0}.jpg", mapId), shrunk(LARGEST_SNAPSHOT).toJpeg()});
    assets.push_back({fmt::format("ui/radar/{}.png", mapId), shrunk(LARGEST_RADAR).toPng()});
    return assets;
}

}  // namespace art
