/*
 * Brings the escorting player to the two award points and reports each arrival. A repeating timer
 * compares the player's map and position with the point of the model's current stage, and a hit
 * sends the finish request and locks further ones for a while. The walk runs on separate delayed
 * timers. This topic never moves the stage on itself; it reads the stage afresh each time, and a
 * server report changes it.
 */
#include "zelgame/convoy/topics/ConvoyArrival.h"

#include <utility>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TimerManager.h"
#include "schema/convoy_pos_config.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/model/ConvoyPlaces.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"

namespace {

constexpr double CHECK_SECONDS = 0.5;
constexpr double SUBMIT_LOCK_SECONDS = 3;
constexpr double WALK_DELAY_SECONDS = 0.6;
constexpr int FIRST_STAGE = 1;

engine::Vec2 pointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// The points are read once here. Without a places row they stay at zero, but goToConvoy and check
// then return before using them.
void ConvoyArrival::init() {
    BaseTopic::init();
    if (const auto row = ConvoyPlaces::row()) {
        _firstPoint = pointOf(row->first_award_x, row->first_award_y);
        _secondPoint = pointOf(row->second_award_x, row->second_award_y);
    }
}

void ConvoyArrival::backLogin() {
    stopTimers();
}

void ConvoyArrival::stopTimers() {
    TimerManager& timers = game().timerManager();
    // Each id is zeroed along with its timer, because oprState takes a nonzero id to mean that the
    // check is running.
    timers.removeTimer(std::exchange(_checkTimer, 0));
    timers.removeTimer(std::exchange(_lockTimer, 0));
    for (const TimerId walk : std::exchange(_walks, {})) timers.removeTimer(walk);
    // The timer that would have lifted the lock is gone, so it is lifted here; otherwise no
    // arrival could be sent again.
    _disableSubmit = false;
}

void ConvoyArrival::oprState(bool on) {
    if (!on) {
        game().timerManager().removeTimer(std::exchange(_checkTimer, 0));
        return;
    }
    // Each report of a running escort comes through here. Without the test a second timer would
    // start and the first one's id would be lost.
    if (_checkTimer == 0) _checkTimer = game().timerManager().addTimer({this, &ConvoyArrival::check}, CHECK_SECONDS);
}

void ConvoyArrival::walkLater() {
    // Each report of a running escort walks once; the earliest fires first.
    _walks.push_back(game().timerManager().delayToTime({this,
                                                        [this] {
                                                            // The fired timer's id leaves the list first, so
                                                            // that stopTimers later removes only walks still
                                                            // waiting.
                                                            _walks.erase(_walks.begin());
                                                            goToConvoy();
                                                        }},
                                                       WALK_DELAY_SECONDS));
}

void ConvoyArrival::goToConvoy() {
    const auto row = ConvoyPlaces::row();
    if (!row) return;
    // Any stage but the first leads to the second point, while check accepts exactly 1 or 2.
    const bool isFirst = getModel().getPhase() == FIRST_STAGE;
    const int mapId = isFirst ? row->first_award_map_id : row->second_award_map_id;
    SceneController::get().mainPlayerMoveTo(mapId, isFirst ? _firstPoint : _secondPoint);
}

void ConvoyArrival::check() {
    const auto row = ConvoyPlaces::row();
    const auto player = SceneController::getMainPlayerVo();
    if (!row || !player) return;
    const int stage = getModel().getPhase();
    const int mapId = MainPlayData::get().mapId;
    // The map must match as well, since the same coordinates on another map would otherwise count
    // as an arrival.
    if (stage == FIRST_STAGE && mapId == row->first_award_map_id) {
        submitConvoy(player->getPosition(), _firstPoint, stage);
    } else if (stage == FIRST_STAGE + 1 && mapId == row->second_award_map_id) {
        submitConvoy(player->getPosition(), _secondPoint, stage);
    }
}

void ConvoyArrival::submitConvoy(engine::Vec2 position, engine::Vec2 point, int stage) {
    // At a distance of 209 the request goes out, at 210 it does not.
    if (_disableSubmit || position.distance(point) >= ARRIVAL_DISTANCE) return;
    ConvoyController::get().sendConvoyFinish(stage);
    // The check runs every 0.5 seconds and the stage stays the same until the server reports. The
    // lock keeps a player standing at the point from sending each time, and its end after 3
    // seconds lets an unanswered request be repeated.
    _disableSubmit = true;
    TimerManager& timers = game().timerManager();
    timers.removeTimer(_lockTimer);
    _lockTimer = timers.delayToTime({this,
                                     [this] {
                                         _lockTimer = 0;
                                         _disableSubmit = false;
                                     }},
                                    SUBMIT_LOCK_SECONDS);
}
