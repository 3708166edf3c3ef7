/*
 * Keeps the current scene's row, map grid and jump links, and answers questions about pixels and
 * cells from them. A change of scene replaces all three together and publishes the new id in
 * MainPlayData.
 */
#include "zelgame/scene/model/vo/SceneInfoVo.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/scene.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/utils/MapUtil.h"
#include "zelgame/scene/utils/ResUtil.h"

void SceneInfoVo::setSceneId(int sceneId) {
    if (sceneId != _sceneId) reloadConfig(sceneId);
}

void SceneInfoVo::reloadConfig(int sceneId) {
    const auto row = SceneModel::getMapConfig(sceneId);
    // Both lookups come before the row and id are stored, so if one throws, the old scene stays in
    // place and setSceneId can try the same id again.
    _map = MapUtil::getMapConfigData(row->resid);
    _sceneConfig = row;
    _sceneId = sceneId;
    // Reads the grid through _map, so it has to follow the assignment above.
    initGroupConnectedData();
    MainPlayData::get().mapId = sceneId;
}

// The grid is shared and keeps its links as the file has them.
void SceneInfoVo::initGroupConnectedData() {
    _groupJumpData.clear();
    int linkNumber = 0;
    const auto groupAt = [&](engine::Vec2 end) {
        const auto group = getGridGroup(getGridByPixel(end));
        if (!group) log_error("{} group is nil! ({}/{})", linkNumber, end.x, end.y);
        return group;
    };
    for (const MapJumpLink& link : _map->config->jump_cross) {
        ++linkNumber;
        // The file's y values still include the grid offset; without taking it off, the group
        // would be looked up in the wrong row.
        const engine::Vec2 a{link.x1, link.y1 - getGridOffsetY()};
        const engine::Vec2 b{link.x2, link.y2 - getGridOffsetY()};
        const auto groupA = groupAt(a);
        const auto groupB = groupAt(b);
        // Both ends are looked up before this test, so each bad end is logged. One bad end drops
        // the whole link.
        if (!groupA || !groupB) continue;
        // Stored once per direction: a link between groups 2 and 5 is listed under 2 leading to 5,
        // and under 5 leading back.
        _groupJumpData[*groupA].push_back({a, b, *groupB});
        _groupJumpData[*groupB].push_back({b, a, *groupA});
    }
}

int SceneInfoVo::getMapId() const {
    return _sceneConfig->resid;
}

int SceneInfoVo::getMapResId() const {
    return ResUtil::getMapPictureId(*_sceneConfig);
}

int SceneInfoVo::getMapType() const {
    return _sceneConfig->type;
}

bool SceneInfoVo::getMapIsSafe() const {
    return _sceneConfig->is_safe == 1;
}

int SceneInfoVo::getInitDirection() const {
    return _sceneConfig->init_direction;
}

bool SceneInfoVo::checkMapIsSameResource(int otherSceneId) const {
    const auto other = ConfigManager::getScene(otherSceneId);
    return other && other->resid == getMapId();
}

bool SceneInfoVo::checkIsMapResExit() const {
    return !ResUtil::checkIsUseReplaceRes(_sceneConfig->ext);
}

void SceneInfoVo::releaseMapData() {
    MapUtil::releaseMapData(getMapId());
}

Shared<const MapGrid> SceneInfoVo::getMapConfig() const {
    return _map->config;
}

Shared<const spatial::MapGrid> SceneInfoVo::getMapFindpathData() const {
    return _map->findpathData;
}

int SceneInfoVo::getGridOffsetY() const {
    return _map->config->gridOffsetY();
}

spatial::Cell SceneInfoVo::getGridByPixel(engine::Vec2 point) const {
    return {_map->config->columnOfPixel(point.x), _map->config->rowOfPixel(point.y)};
}

engine::Vec2 SceneInfoVo::getPixelByGrid(spatial::Cell cell) const {
    // Cells count from 1, hence the minus 0.5: with a width of 40, cell 1 has its centre at 20 and
    // cell 3 at 100.
    return {_map->config->titleWidth * (cell.x - 0.5), _map->config->titleHeight * (cell.y - 0.5)};
}

int SceneInfoVo::getGridRangeByPixelRange(double pixels) const {
    // Rounded up so that the cells cover the whole range: 100 pixels at a width of 40 give 3. Only
    // the width is used, not the height.
    return ceilToInt(pixels / _map->config->titleWidth);
}

std::optional<int> SceneInfoVo::getGridGroup(spatial::Cell cell) const {
    const auto found = std::as_const(*_map->config).cell(cell.x, cell.y);
    // The group number counts only with its mark; an unmarked cell gives nothing, like one outside
    // the grid.
    return found && found->has(MAP_DRAW_TYPE_GROUP) ? std::optional<int>(found->group) : std::nullopt;
}

bool SceneInfoVo::isPixelAttainable(engine::Vec2 point) const {
    return hasMark(point, MAP_DRAW_TYPE_GROUP);
}

Ptr<const MapCell> SceneInfoVo::getGridMaskData(engine::Vec2 point) const {
    return _map->config->cellAtPixel(point.x, point.y);
}

bool SceneInfoVo::hasMark(engine::Vec2 point, MapDrawType kind) const {
    const auto cell = getGridMaskData(point);
    // A point outside the grid carries no mark, so it is neither attainable nor safe.
    return cell && cell->has(kind);
}
