/*
 * Reads a map's grid on the first request, derives the path finder's grid from it and keeps both
 * under the resource id until they are released. Later requests share that one object.
 */
#include "zelgame/scene/utils/MapUtil.h"

#include <map>

#include "core/GameMode.h"
#include "core/base/PerRun.h"
#include "platform/base/Guard.h"
#include "platform/spatial/MapGrid.h"

namespace MapUtil {
namespace {

struct LoadedMaps : PerRun<LoadedMaps> {
    std::map<int, Shared<MapData>> byResourceId;
};

Shared<MapData> load(int resourceId) {
    std::optional<MapGrid> loaded = loadMapGrid(game().files(), resourceId);
    if (!loaded) fail("cannot enter a map without " + mapGridPath(resourceId));
    const auto grid = makeShared<MapGrid>(std::move(*loaded));
    const auto isWalkable = [&grid](int column, int row) {
        // The path finder counts cells from 0 and the map from 1, so its cell (0, 0) is the map's
        // (1, 1).
        return grid->cell(column + 1, row + 1)->has(MAP_DRAW_TYPE_GROUP);
    };
    return makeShared<MapData>(
        MapData{grid, makeShared<spatial::MapGrid>(grid->maxGridX(), grid->maxGridY(), isWalkable)});
}

}  // namespace

Shared<MapData> getMapConfigData(int resourceId) {
    auto& maps = LoadedMaps::get().byResourceId;
    if (const auto loaded = findIn(maps, resourceId)) return *loaded;
    // The right side runs first, so a load that throws leaves no empty entry behind.
    return maps[resourceId] = load(resourceId);
}

void releaseMapData(int resourceId) {
    const auto released = LoadedMaps::get().byResourceId.extract(resourceId);
    // The path finder's grid is left as it is for those who still hold it. An id that isn't loaded
    // changes nothing.
    if (released) released.mapped()->config->maskData = std::vector<MapCell>();
}

}  // namespace MapUtil
