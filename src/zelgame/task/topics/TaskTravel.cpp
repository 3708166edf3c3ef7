/*
 * Brings the player to a task's NPC or point, and chooses between walking and flying. gotoNpc and
 * gotoTaskPos mark him as on the road and, when shoes are wished for, ask grantsFlight. A granted
 * wish goes to flyTo, which asks the server for the flight or first puts the question of gold.
 * Once the server has allowed it, the same two methods are called with isAfterFlight and skip
 * those checks. Between the steps they share task::state(), where the flying task and the one-time
 * guide flag are kept.
 */
#include "zelgame/task/topics/TaskTravel.h"

#include "platform/base/Log.h"
#include "schema/scene.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/minimap/MiniMapController.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/task/topics/TaskAccess.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int FLIGHT_OFFER_SECONDS = 5;
// Compared with each purse on its own, never with their sum.
constexpr int FLIGHT_PRICE = 2;

bool isCurrentMap(int mapId) {
    return mapId == MainPlayData::get().mapId;
}

/// Whether a wish to fly is met. Mostly the player is told why not.
bool grantsFlight(int mapId, engine::Vec2 point) {
    // The scene that forbids shoes is the one the player stands in, not the one he is bound for.
    // This refusal gives no message and leaves the guide flag unspent.
    const auto scene = ConfigManager::getScene(MainPlayData::get().mapId);
    if (scene && scene->is_shoes == 0) return false;
    // Reading the flag spends it, so the fly-shoes guide lifts the distance check for one wish
    // only.
    const bool isGuided = std::exchange(task::state().guideFlyShoes, false);
    const bool isFree = PetController::getModel().getInfiniteDelivery();
    if (!isGuided && !isFree && !TaskTravel::checkNeedFlyDistance(mapId, point)) {
        task::tell("目标点在附近,开始自动寻路");
        return false;
    }
    // Asked after the distance, so on this battleground a short way gets the message about a
    // nearby target instead.
    if (!isCurrentMap(TaskDefine::TaiGuBattleGround)) return true;
    task::tell(lang(text::NoFlyingOnThisMap));
    return false;
}

/// With `isGranted`, it is the flight that the server has allowed.
void moveToTaskPoint(int mapId, engine::Vec2 point, const Callback<>& onArrival, bool isGranted = false) {
    SceneController::get().mainPlayerMoveTo(
        mapId, point, {.onArrival = onArrival, .autoFind = true, .fly = isGranted, .isFlyGranted = isGranted});
}

}  // namespace

void TaskTravel::gotoNpc(int mapId, int npcId, TravelMode mode, engine::Vec2 standPoint) {
    // Looked up even when a stand point is given: an NPC that the scene lacks ends the trip before
    // the player is marked as on the road.
    const auto talk = SceneController::getNpcPosAndRadius(mapId, npcId);
    if (!talk) return log_warn("a task leads to NPC {}, whom scene {} lacks", npcId, mapId);
    task::state().isOnRoad = true;
    // Only (0, 0) means that no stand point was given; (0, 5) counts as one.
    const bool hasStandPoint = standPoint.x != 0 || standPoint.y != 0;
    const engine::Vec2 goal = hasStandPoint ? standPoint : talk->point;
    auto& scene = SceneController::get();
    if (mode.isAfterFlight) {
        // The grant holds for the NPC's own map. Anywhere else the player is sent on without it.
        if (!isCurrentMap(mapId)) return scene.playerGotoNpc(mapId, npcId);
        return scene.playerGotoNpc(mapId, npcId, {.fly = true, .x = goal.x, .y = goal.y, .isFlyGranted = true});
    }
    if (mode.useFlyShoes && grantsFlight(mapId, goal)) return flyTo(mapId, goal, npcId);
    // On foot the raw stand point is passed on, so without one it stays (0, 0) and the goal worked
    // out above is not used.
    scene.playerGotoNpc(mapId, npcId, {.x = standPoint.x, .y = standPoint.y});
}

void TaskTravel::gotoTaskPos(int mapId, engine::Vec2 point, Callback<> onArrival, TravelMode mode) {
    task::state().isOnRoad = true;
    if (mode.isAfterFlight) return moveToTaskPoint(mapId, point, onArrival, isCurrentMap(mapId));
    // The callback is moved only once the flight is granted, because the && stops before flyTo
    // otherwise; the walk below still has it whole.
    if (mode.useFlyShoes && grantsFlight(mapId, point)) return flyTo(mapId, point, 0, std::move(onArrival));
    moveToTaskPoint(mapId, point, onArrival);
}

void TaskTravel::flyTo(int mapId, engine::Vec2 point, int npcId, Callback<> onArrival) {
    // Copies everything it needs, since the dialog may run it long after flyTo has returned. The
    // current task, however, is read when it runs. The request carries no onArrival; only the walk
    // below uses that.
    const auto fly = [=](bool paysWithGold) {
        setUseFlyShoseId(task::state().curTaskId);
        SceneController::sendMapFlymap(mapId, point, npcId, paysWithGold, true);
    };
    if (checkFlyShoseEnough()) return fly(false);

    const MainPlayData& player = MainPlayData::get();
    // One purse must cover the whole price: with 1 gold and 1 bound gold the player is told that
    // he cannot pay, though together they make 2. He is not sent walking either.
    if (player.gold < FLIGHT_PRICE && player.bindGold < FLIGHT_PRICE)
        return task::tell(lang(text::TaskFlightUnaffordable));
    const auto walk = [=] {
        if (npcId != 0) return SceneController::get().playerGotoNpc(mapId, npcId);
        moveToTaskPoint(mapId, point, onArrival);
    };
    MiniMapController::get().showUseFlyShoesView(MiniMapController::FLY_GOLD_QUESTION, false,
                                                 lang(text::BuyFlyShoesAsk), task::owned([fly] { fly(true); }),
                                                 task::owned(walk));
}

void TaskTravel::gotoTaskByFly(int mapId, Callback<> fly) {
    const auto scene = ConfigManager::getScene(mapId);
    // Without a scene row there is no name to put into the offer, so the flight begins unasked.
    if (!scene) return fly();
    const std::string offer = lang(text::TaskFlightOffer, "", scene->name);
    TipController::get().showConfirm(
        lang(text::TaskFlightTitle), offer, std::move(fly), {},
        {.countdown = FLIGHT_OFFER_SECONDS, .countdownSuffix = offer, .countdownInContent = true});
}

void TaskTravel::setUseFlyShoseId(int taskId) {
    task::state().useShoseFlyTaskId = taskId;
}

void TaskTravel::setGuideFlyShoes(bool isShowing) {
    // Spent by the next call of grantsFlight that gets past its scene check.
    task::state().guideFlyShoes = isShowing;
}

bool TaskTravel::checkFlyShoseEnough() {
    return BagModel::get().getCntByItemTId(TaskDefine::FlyShoseTid) > 0;
}

bool TaskTravel::checkNeedFly(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    // A bounty or branch task gets no free flight, even when its row has the flag.
    return row && row->useFlyShoes == 1 && !TaskRecords::isBountyOrBranch(row->type);
}

bool TaskTravel::checkShowFlyShowGuide(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    // A task without a row counts as one that may show the guide.
    return !row || row->guideShoes != 1;
}

// Goes from the cheap tests to the dear one: another map, then the straight line, and a path
// search only for distances between the two limits.
bool TaskTravel::checkNeedFlyDistance(int mapId, engine::Vec2 point) {
    if (!isCurrentMap(mapId)) return true;
    auto from = SceneController::getMainPlayerPosition();
    // Without a position nothing can be measured, and the way counts as short.
    if (!from) return false;
    const double distance = from->distance(point);
    // A path cannot be shorter than the straight line, so there is no need to search for one here.
    if (distance >= TaskDefine::CheckUseFlyShoesDisance) return true;
    if (distance < BattleConsts::ROLE_MAP_FLY_DISTANCE) return false;

    const auto path = FindPathUtil::areaFindPath(*from, point);
    if (!path) return false;
    double length = 0;
    // The exchange hands back the previous point while storing the new one, so each leg is
    // measured from the last. From (0, 0) by (3, 4) to (3, 10) the legs are 5 and 6, together 11.
    for (const auto& step : *path) length += std::exchange(*from, step.point).distance(step.point);
    return length > TaskDefine::CheckUseFlyShoesDisance;
}

bool TaskTravel::checkInTaskScene(int taskId) {
    const auto row = ConfigManager::getTask(taskId);
    return row && isCurrentMap(row->end_npc_scene);
}
