#include "zelgame/dup/subcontroller/DupTyroController.h"

#include "zelgame/drama/DramaEvents.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/topics/TaskAutoDo.h"

void DupTyroController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterDrama>([] {});
    addGlobalEventHandler<Event::ExitDrama>([this] { onExitDrama(); });
}

void DupTyroController::onExitDrama() {
    if (!MapTypeUtil::isInDup()) return;
    HudController::get().showTraceView(DupDefine::DupTraceView(DupDefine::TyroType));
    const auto vo = getModel().getDupVo(DupDefine::TyroType);
    if (vo && vo->getIsPass()) fireGlobalEvent(Event::ShowArraw{});
}

void DupTyroController::showDupSuccessView(DupDefine::DupResultType /*resultType*/, const DupResultData& data) {
    openWindow("DupTyroSuccessView", {data});
}

void DupTyroController::requestViewDataWhenExitDup() {
    TaskAutoDo::continueDoTask();
}
