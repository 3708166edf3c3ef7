#include "core/mvc/ModuleRow.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"

void defineSceneModule(ModuleRow& row) {
    row.controller<SceneController>();
}
