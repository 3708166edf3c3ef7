// The loaded map grids, each with what the path finder needs of it.
#pragma once

#include "platform/base/Ptr.h"
#include "zelgame/scene/model/map/MapGrid.h"

namespace spatial {
class MapGrid;
}

struct MapData {
    Shared<MapGrid> config;
    /// A cell can be walked when it has a group.
    Shared<const spatial::MapGrid> findpathData;
};

namespace MapUtil {

/// The same object for as long as the map stays loaded. Throws, naming the file, when that is missing or corrupt.
Shared<MapData> getMapConfigData(int resourceId);
/// Frees the cells, also for those who still hold the map. The next request reads the file again.
void releaseMapData(int resourceId);

}  // namespace MapUtil
