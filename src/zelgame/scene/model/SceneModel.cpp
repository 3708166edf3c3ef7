#include "zelgame/scene/model/SceneModel.h"

SceneModel::SceneModel() = default;
SceneGraphVo::SceneGraphVo() = default;
