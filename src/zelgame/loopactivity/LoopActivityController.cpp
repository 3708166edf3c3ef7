/*
 * Passes the server's cycle packets to the model, announces them by global events and answers
 * queries from the stored state. The cycle's loop number governs the answers about a kind: once it
 * is LoopNone, no kind is open or clearing and all count as ended, whatever state the model still
 * holds for them.
 */
#include "zelgame/loopactivity/LoopActivityController.h"

#include "core/base/EventBus.h"
#include "protocol/LoopActivityProtocol.h"
#include "zelgame/global/GameData.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/loopactivity/model/LoopActivityModel.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

using namespace LoopActivityDefine;

void LoopActivityController::backLogin() {
    getModel().reset();
}

int LoopActivityController::getRoundNum() const {
    return getModel().getLoopActivityInfo().round;
}

int LoopActivityController::getLoopNum() const {
    return getModel().getLoopActivityInfo().loop;
}

std::int64_t LoopActivityController::getStartTime() const {
    return getModel().getLoopActivityInfo().startTime;
}

std::int64_t LoopActivityController::getEndTime() const {
    return getModel().getLoopActivityInfo().endTime;
}

int LoopActivityController::getDayNum() const {
    return getModel().getDayNum(GameData::get().getServerTime());
}

bool LoopActivityController::isCycleRunning() const {
    return getLoopNum() != LoopNone;
}

// A clearing kind counts as open too, so this and checkIsClearing can both be true.
bool LoopActivityController::checkIsOpen(int type) const {
    const int state = getModel().getState(type);
    return isCycleRunning() && (state == StateOpen || state == StateClearing);
}

bool LoopActivityController::checkIsClearing(int type) const {
    return isCycleRunning() && getModel().getState(type) == StateClearing;
}

// Not the opposite of checkIsOpen: during a cycle, a kind that is ready or has no state is neither
// open nor ended.
bool LoopActivityController::checkIsEnd(int type) const {
    return !isCycleRunning() || getModel().getState(type) == StateEnd;
}

std::int64_t LoopActivityController::getActivityCalcTime(int type) const {
    return getModel().getCalcTime(type);
}

void LoopActivityController::onSCCycleActivityInfo(const SC_CYCLE_ACTIVITY_INFO& packet) {
    // The loop comes before the round on the wire.
    getModel().updateLoopActivityInfo(packet.round, packet.loop, packet.startTime, packet.endTime);
    // Fired after the model is written, so that a listener asking the queries gets the new cycle.
    fireGlobalEvent(Event::LoopActivityInfoUpdate{});
    // The end of the cycle changes the answer for each kind without a state packet, so those who
    // listen for states are told as well.
    if (packet.loop == LoopNone) fireGlobalEvent(Event::LoopActivityStateUpdate{});
}

void LoopActivityController::onSCCycleActivityState(const SC_CYCLE_ACTIVITY_STATE& packet) {
    getModel().updateActivityStates(packet.list);
    fireGlobalEvent(Event::LoopActivityStateUpdate{});
}
