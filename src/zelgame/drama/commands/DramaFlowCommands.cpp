// The entering and leaving steps of every group, and the commands that steer a group's flow.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaAPI.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/drama/model/DramaModel.h"
#include "zelgame/drama/model/vo/DramaGroupVo.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"

namespace {

constexpr auto HUD_VIEW = "HudView";

/// What the entering step does once a dungeon group's map has been entered, or at once.
void finishEntering(DramaGroupVo& group) {
    DramaController& stories = DramaController::get();
    if (!group.isNoSkip()) stories.openSkip();
    stories.setIsInDrama(true);
    fireGlobalEvent(Event::EnterDrama{group.getID()});
}

/// The dungeon's map counts once the player stands in it: while the change of map runs, its loading screen would hide
/// the scene's beginning. A change of map that ends elsewhere, or a way out of the dungeon before it, leaves the scene
/// behind: it would wait for ever without the HUD and the touch that it took.
Coroutine enterWhenInDup(DramaGroupVo& group) {
    bool isElsewhere = false;
    Owner watching;
    EventBus& bus = EventBus::get();
    bus.addEventListener<Event::MapChangeEnd>(&watching, [&isElsewhere] {
        if (!MapTypeUtil::isInDup()) isElsewhere = true;
    });
    bus.addEventListener<Event::ExitDup>(&watching, [&isElsewhere] { isElsewhere = true; });
    co_await Async::waitCondition([&isElsewhere] {
        return isElsewhere || (MapTypeUtil::isInDup() && !MainPlayerStateUtil::getPlayerIsChangingMap());
    });
    if (isElsewhere) co_return group.leaveBehind();
    finishEntering(group);
}

void enterDrama(DramaCall& call) {
    DramaGroupVo& group = call.group;
    if (!call.nextIs("exitDup")) {
        if (group.getShowUIMode() == ShowUIMode::Hide) game().ui().hide(HUD_VIEW);
        if (group.getShowUIMode() == ShowUIMode::HideWithoutTask) HudController::get().hideAllPanelWithoutTask();
    }
    SceneController::get().setSceneEnableTouch(false);
    OnHookController::get().stopOnHook();
    // A dead player stays down: standing him up would show him alive while the server waits for his revive.
    if (const auto player = SceneController::getMainPlayerSo();
        player && !player->isChangeMapFlyState() && !player->isDiedState())
        player->doForceIdle();
    TaskController::get().setAutoGotoTaskTarget(false);
    DramaController::get().reqDramaStart();
    if (group.hasActiveCondition(DramaConditions::DupBegin) && call.inCoroutine) {
        call.waitFor(enterWhenInDup(group));
        return;
    }
    finishEntering(group);
}

void leaveDrama(DramaCall& call) {
    DramaGroupVo& group = call.group;
    DramaController& stories = DramaController::get();
    if (group.getShowUIMode() == ShowUIMode::Hide) game().ui().show(HUD_VIEW);
    if (group.getShowUIMode() == ShowUIMode::HideWithoutTask) HudController::get().showAllPanelWithoutTask();
    SceneController::get().setSceneEnableTouch(true);
    if (!group.isNoSkip()) stories.closeSkip();
    stories.setIsInDrama(false);
    fireGlobalEvent(Event::ExitDrama{group.getID()});
    const bool startedByPlayer = group.hasActiveCondition(DramaConditions::TaskAccept) ||
                                 group.hasActiveCondition(DramaConditions::CreatePlayer);
    const bool isFollowed = DramaController::getModel().hasDramaByDramaEndId(group.getID());
    if (!startedByPlayer && !isFollowed && !call.previousIs("exitDup")) OnHookController::get().startOnHook();
    TaskController::get().setAutoGotoTaskTarget(true);
    stories.reqDramaEnd();
}

void delay(DramaCall& call) {
    call.waitFor(DramaAPI::waitSeconds(call.cmd.param_1 / DramaAPI::MILLISECONDS));
}

void exitDup(DramaCall&) {
    DupMainController::get().requestExitDup(0);
}

void continueTask(DramaCall&) {
    TaskController::checkAutoDoTask();
}

}  // namespace

void DramaAPI::addFlowCommands(Table& table) {
    table.insert({{"enterDrama", enterDrama},
                  {"leaveDrama", leaveDrama},
                  {"delay", delay},
                  {"exitDup", exitDup},
                  {"continueTask", continueTask}});
}
