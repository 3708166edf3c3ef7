/*
 * Reacts to map changes and story scenes while the player is in the story dungeon, and opens its
 * result window. After a run it lets the main task go on. Its handlers read the entered dungeon
 * from the model.
 */
#include "zelgame/dup/subcontroller/DupTyroController.h"

#include "schema/dup_config.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/topics/TaskAutoDo.h"

void DupTyroController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterDrama>([] {});
    addGlobalEventHandler<Event::ExitDrama>([this] { onExitDrama(); });
    addGlobalEventHandler(&DupTyroController::onMapChange);
}

void DupTyroController::onMapChange(const Event::MapChange& change) {
    // The model must already hold the entered dungeon when this event arrives, as both the type
    // and the id are read from it below.
    if (!DupModel::checkEnterDup(change.oldMapType, change.mapType)) return;
    if (getModel().getEnterDupType() != DupDefine::TyroType) return;
    const auto row = getModel().getDupCfg(getModel().getEnterDupId());
    // A dungeon without a description gets no card.
    if (row && !row->enter_desc.empty()) openWindow("TyroDupDesView", {});
}

void DupTyroController::onExitDrama() {
    // Story scenes also end outside dungeons, where no trace should appear.
    if (!MapTypeUtil::isInDup()) return;
    HudController::get().showTraceView(DupDefine::DupTraceView(DupDefine::TyroType));
    const auto vo = getModel().getDupVo(DupDefine::TyroType);
    // The arrow event is fired only for a run already passed.
    if (vo && vo->getIsPass()) fireGlobalEvent(Event::ShowArraw{});
}

void DupTyroController::showDupSuccessView(DupDefine::DupResultType /*resultType*/, const DupResultData& /*data*/) {
    // The window reads the awards from the story record.
    openWindow("DupTyroSuccessView", {});
}

void DupTyroController::requestViewDataWhenExitDup() {
    TaskAutoDo::continueDoTask();
}
