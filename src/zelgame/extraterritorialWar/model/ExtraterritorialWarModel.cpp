/*
 * Resets the field's records and keeps the fire area in step with the scene. The model's own copy
 * outlasts a change of map within the field, from which checkPoisonCircleState can hand it to the
 * scene again.
 */
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"

#include "core/base/EventBus.h"
#include "platform/base/Log.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/PoisonCircleVo.h"

void ExtraterritorialWarModel::resetData() {
    _bossVo = {};
    _monsterVo = {};
    _dupVo = {};
    _taskVo = {};
    _dupEntranceVo = {};
    _enterWarBehaviorCallBack = {};
    _enterWarBehaviorType = ExtraterritorialWarDefine::showDup;
    // The claim latch is not reset here; the controller's request guard frees it.
    _fireArea.reset();
}

// The area must be present, as it is read without a check; both callers make sure of that.
void ExtraterritorialWarModel::handFireAreaToScene() const {
    PoisonCircleData circle{.center = _fireArea->center, .radius = _fireArea->radius};
    ModelManager::getModel<SceneModel>().refreshPoisonCircleData(circle);
}

void ExtraterritorialWarModel::updatePoisonCircleData(int x, int y, int radius) {
    // A negative radius means removal, while 0 is still stored as an area.
    if (radius < 0) {
        log_warn("extraterritorial field: a fire area of radius {} is removed", radius);
        return removePoisonCircleData();
    }
    _fireArea = FireArea{.center = {x, y}, .radius = static_cast<double>(radius)};
    // The scene is updated before the event, so listeners find the new circle there.
    handFireAreaToScene();
    fireGlobalEvent(Event::ShowExtraterritorialWarPoisonCircle{});
}

void ExtraterritorialWarModel::removePoisonCircleData() {
    _fireArea.reset();
    ModelManager::getModel<SceneModel>().removePoisonCircleData();
    fireGlobalEvent(Event::RemoveExtraterritorialWarPoisonCircle{});
}

void ExtraterritorialWarModel::checkPoisonCircleState() {
    if (checkPoisonCircleWhetherAppear()) return handFireAreaToScene();
    removePoisonCircleData();
}
