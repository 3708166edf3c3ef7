/*
 * Turns ids from the config tables into the paths of the files that would be drawn. Dresses,
 * mounts, weapons and wings are first resolved to model ids, and appendModel then lists the files
 * of each model's first actions. Models and effects whose pack has not arrived are swapped for
 * their replacement on the way, so the same call can give other paths once the pack is here. Map
 * blocks are found from the camera's view and the map's grid instead.
 */
#include "zelgame/scene/utils/ResUtil.h"

#include <fmt/core.h>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/update/DownloadExtLogic.h"
#include "platform/base/Numbers.h"
#include "schema/arms_model.h"
#include "schema/dress.h"
#include "schema/effect.h"
#include "schema/frame.h"
#include "schema/mount_model.h"
#include "schema/scene.h"
#include "schema/wing_model.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/utils/MapUtil.h"
#include "zelgame/scene/utils/SceneUtil.h"

namespace ResUtil {
namespace {

/// What a figure does as soon as it is shown. The rest is loaded when it is first played.
constexpr auto FIRST_ACTIONS = constSet<Actions>(
    {Actions::Stand, Actions::Move, Actions::Stand2, Actions::Move2, Actions::RideStand, Actions::RideMove});

template <class Row>
int idAsDrawn(const Row& row) {
    // A replaceId of 0 means that there is none; the row's own id is then used even while its pack
    // is absent.
    return row.replaceId != 0 && checkIsUseReplaceRes(row.ext) ? row.replaceId : row.id;
}

// An id without a frame row adds nothing, so callers can pass on a table's model fields unchecked.
void appendModel(Paths& paths, int modelId, bool hasFrontHalf = false) {
    const auto wanted = ConfigManager::getFrame(modelId);
    if (!wanted) return;
    const int id = idAsDrawn(*wanted);
    // The actions and their file counts are read from the row of the model that is drawn, since a
    // replacement may be split into files differently.
    for (const FrameAction& files : ConfigManager::getFrame(id)->frame) {
        const Actions action = BattleConsts::MODEL_RES_ACTION_NAME.valueOr(files.name);
        if (!FIRST_ACTIONS.contains(action)) continue;
        for (auto& path : getModelActionResList(id, action, files.fileNum, false)) paths.push_back(std::move(path));
        // The front half comes in addition to the action's ordinary files, not in their place.
        if (hasFrontHalf) paths.push_back(getModelActionResList(id, action, 1, true).front());
    }
}

}  // namespace

// With IsExt off the pack's name is never looked at, and everything is drawn as itself.
bool checkIsUseReplaceRes(const std::string& ext) {
    return game().config().IsExt && !DownloadExtLogic::get().hasExt(ext);
}

std::string getEffectResPath(int effectId) {
    return fmt::format("effect/{0}/{0}.csprite", effectId);
}

std::string getModelActionBaseName(int modelId, Actions action, bool isFrontHalf) {
    // For model 3001 and an action numbered 4 this gives 300104, and 300124 for the front half.
    const int number = static_cast<int>(action);
    return isFrontHalf ? fmt::format("{}2{}", modelId, number) : fmt::format("{}{:02}", modelId, number);
}

Paths getModelActionResList(int modelId, Actions action, int fileNum, bool isFrontHalf) {
    const std::string head = fmt::format("model/{}/{}", modelId, getModelActionBaseName(modelId, action, isFrontHalf));
    // A single file has no suffix. With a fileNum of 3 the names end in _1, _2 and _3, so the
    // count must match the files that exist.
    if (isFrontHalf || fileNum <= 1) return {head + ".csprite"};
    Paths paths;
    for (int file = 1; file <= fileNum; ++file) paths.push_back(fmt::format("{}_{}.csprite", head, file));
    return paths;
}

int getMapPictureId(const SceneRow& scene) {
    // A scene can borrow another map's pictures through mapBlockId; its grid still comes from
    // resid.
    return scene.mapBlockId > 0 ? scene.mapBlockId : scene.resid;
}

std::string getMapBlockResPath(int pictureId, int column, int row) {
    return fmt::format("map/{}/front/pic{}_{}.csprite", pictureId, column, row);
}

Paths getEffectResPathList(const std::vector<int>& effectIds) {
    Paths paths;
    for (const int id : effectIds) {
        if (const auto effect = ConfigManager::getEffect(id)) paths.push_back(getEffectResPath(idAsDrawn(*effect)));
    }
    return paths;
}

Paths getModelResList(const std::vector<int>& modelIds) {
    Paths paths;
    for (const int id : modelIds) appendModel(paths, id);
    return paths;
}

Paths getDressResList(int dressId) {
    Paths paths;
    if (const auto dress = ConfigManager::getDress(dressId)) {
        appendModel(paths, dress->res_id);
        appendModel(paths, dress->hair);
    }
    return paths;
}

Paths getRideResList(int mountId) {
    Paths paths;
    if (const auto mount = ConfigManager::getMount(mountId)) appendModel(paths, mount->res_id, true);
    return paths;
}

Paths getWeaponResList(int weaponId) {
    Paths paths;
    if (const auto weapon = ConfigManager::getArmsModel(weaponId)) appendModel(paths, weapon->res_id);
    return paths;
}

Paths getWingResList(int wingId) {
    Paths paths;
    if (const auto wing = ConfigManager::getWing(wingId)) {
        appendModel(paths, wing->res_id);
        appendModel(paths, wing->left_res_id);
    }
    return paths;
}

Paths getNearMapBlockResList(int sceneId, engine::Vec2 position) {
    const auto scene = ConfigManager::getScene(sceneId);
    // While the scene's pack is not here there are no blocks to name, and the grid is not loaded
    // either.
    if (!scene || checkIsUseReplaceRes(scene->ext)) return {};
    const auto map = MapUtil::getMapConfigData(scene->resid)->config;
    const engine::Rect view = SceneUtil::getViewRect(*map, position);
    // The rows of blocks hang from the map's top edge.
    const double size = MapGrid::BLOCK_SIZE * map->sceneScale;
    // The lower edge of row 1. With a usable height of 1000 and 4 rows of 256 it is 1000 - 1024 =
    // -24, so the lowest row hangs 24 below the map.
    const double bottom = map->height - map->gridOffsetY() - map->maxBlockY() * size;
    Paths paths;
    // With blocks of 256, a view from 300 to 900 covers columns 2 to 4. A block that only touches
    // the view's right edge is left out.
    for (int column = floorToInt(view.x / size) + 1; column <= ceilToInt(view.right() / size); ++column) {
        for (int row = floorToInt((view.y - bottom) / size) + 1; row <= ceilToInt((view.top() - bottom) / size);
             ++row) {
            // A map smaller than the view also yields columns and rows outside its grid, so
            // blockFlag is asked about those too.
            if (map->blockFlag(column, row) == MapGrid::BLOCK_EMPTY) continue;
            paths.push_back(getMapBlockResPath(getMapPictureId(*scene), column, row));
        }
    }
    return paths;
}

}  // namespace ResUtil
