// The names of the animation files behind models, effects and map blocks.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

enum class Actions;
struct SceneRow;

/// The lists name what would be drawn now, and leave out what has no row.
namespace ResUtil {

using Paths = std::vector<std::string>;

/// Whether a resource of that pack is drawn by its replacement, since the pack is not here yet.
bool checkIsUseReplaceRes(const std::string& ext);

std::string getEffectResPath(int effectId);
/// The base name of an action's files, which read as a number is also their frame names' header: the model, then
/// the action in two digits, or for the front half of a mount the model, 2 and the action.
std::string getModelActionBaseName(int modelId, Actions action, bool isFrontHalf);
/// The front half of a mount is always one file.
Paths getModelActionResList(int modelId, Actions action, int fileNum, bool isFrontHalf);
/// The map resource whose pictures a scene is drawn with.
int getMapPictureId(const SceneRow& scene);
/// Columns and rows count from 1.
std::string getMapBlockResPath(int pictureId, int column, int row);

Paths getEffectResPathList(const std::vector<int>& effectIds);
Paths getModelResList(const std::vector<int>& modelIds);
Paths getDressResList(int dressId);
Paths getRideResList(int mountId);
Paths getWeaponResList(int weaponId);
Paths getWingResList(int wingId);
/// The blocks on the screen when the player stands at that point of the scene.
Paths getNearMapBlockResList(int sceneId, engine::Vec2 position);

}  // namespace ResUtil
