/*
 * Puts the main player's character on the dice board by driving a scene object inside a window.
 * The constructor builds the data object and the scene object and starts the frame timer.
 * setParent then hangs the rendering under a holder node, and setScale has to follow it, because
 * the scale is applied only to a holder that already exists. Callers use the parent's coordinates,
 * while the stored position is in the holder's. doMovePath stores a path and nextStep works
 * through it, each finished move starting the next.
 */
#include "zelgame/diceTreasureHunt/interfaceObjects/PlayerIo.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "platform/ui/Widget.h"
#include "protocol/SceneRecords.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntEvents.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/consts/RenderObjectConsts.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"

namespace {

constexpr int BOARD_RIDE = 10002;
constexpr int BOARD_WING = 10001;
constexpr int BOARD_WEAPON = 1300;
constexpr int BOARD_SPEED = 130;
constexpr int FULL_HEALTH = 100;

}  // namespace

PlayerIo::PlayerIo() {
    _playerVo = makeShared<PlayerVo>(recordOfMainPlayer());
    _playerSo = makeSceneObject<PlayerSo>(_playerVo);
    _playerVo->setShowInUI();
    startTimer();
}

// The timer goes first, so no frame update is left running for a scene object that is being
// destroyed.
PlayerIo::~PlayerIo() {
    removeTimer();
    removeFromParent();
}

MapPlayerRecord PlayerIo::recordOfMainPlayer() {
    const MainPlayerFields& self = MainPlayData::get().getSelf();
    return {.id = self.playerId,
            .pos_x = 0,
            .pos_y = 0,
            .speed = BOARD_SPEED,
            .hp = FULL_HEALTH,
            .max_hp = FULL_HEALTH,
            .name = self.playerName,
            .sex = self.sex,
            .job = self.job,
            .level = self.level,
            .dress = self.dress,
            .weapon = BOARD_WEAPON,
            .ride = BOARD_RIDE,
            .wing = BOARD_WING,
            .isRide = 1,
            .ride_status = static_cast<int>(MountStates::Up),
            .guild_id = "0",
            .pet_id = "0",
            .flyup_times = self.flyupTimes};
}

void PlayerIo::startTimer() {
    // A non-zero id means the timer is running; a second one would update the avatar twice a
    // frame.
    if (_updateTimer != 0) return;
    _updateTimer = game().timer().setTimer(0, {*this, [this](double seconds) {
                                                   if (_playerSo && !_playerSo->hasDestroy())
                                                       _playerSo->update(seconds);
                                               }});
}

void PlayerIo::removeTimer() {
    game().timer().killTimer(_updateTimer);
    // Zero marks the timer as stopped. With the old id left here, startTimer would return early
    // and the avatar would stay frozen.
    _updateTimer = 0;
}

void PlayerIo::setParent(Ptr<zel::Widget> parent) {
    _holder = makeShared<engine::Node>();
    parent->addChild(_holder);
    _playerSo->createRenderObject({.parent = _holder.get(), .front = _holder.get()});
    // On the board the avatar is a piece: no name over it and no buff marks.
    if (const auto parts = _playerSo->getRo()) {
        parts->removeParts(Parts::Title);
        parts->removeParts(Parts::Buff);
    }
}

void PlayerIo::setPosition(engine::Vec2 position) {
    _playerVo->setPosition(inHolder(position));
}

engine::Vec2 PlayerIo::getPosition() const {
    const engine::Vec2 position = _playerVo->getPosition();
    return {position.x * _scale, position.y * _scale};
}

engine::Vec2 PlayerIo::inHolder(engine::Vec2 point) const {
    return {point.x / _scale, point.y / _scale};
}

void PlayerIo::setDirState(Directions direction) {
    _playerSo->setDirState(direction, true);
}

void PlayerIo::setScale(float scale) {
    if (scale <= 0) return;
    // Read with the old scale and written back with the new one, so the avatar keeps its place in
    // the parent. At scale 1 a point (70, 35) is stored as it is; after setScale(0.7) it is stored
    // as (100, 50).
    const engine::Vec2 position = getPosition();
    _scale = scale;
    if (_holder) _holder->setScale(scale);
    setPosition(position);
}

void PlayerIo::doForceIdle() {
    _playerSo->getStates().changeStateForce(States::Idle);
}

void PlayerIo::replayAnimation() {
    _playerSo->replayAnimation();
}

void PlayerIo::doMovePath(std::vector<PathPoint> path, Callback<> onReach) {
    _pathList = std::move(path);
    _pathIndex = 0;
    _reachCallBack = std::move(onReach);
    nextStep();
}

void PlayerIo::nextStep() {
    // An empty path ends here on the first call, so onReach still runs, with no point announced.
    if (_pathIndex >= _pathList.size()) {
        doForceIdle();
        // The member is emptied before the call because the callback may start a new path, whose
        // own callback must not be overwritten afterwards.
        auto reach = std::move(_reachCallBack);
        _reachCallBack = {};
        if (reach) reach();
        return;
    }
    const PathPoint step = _pathList.at(_pathIndex++);
    // Taken after the increment, so numbers start at 1: a path of three points announces 1, 2 and
    // 3.
    const int number = static_cast<int>(_pathIndex);
    Callback<> reached{*this, [this, number] {
                           doForceIdle();
                           // Announced before the next move starts, so listeners handle this point
                           // first.
                           fireGlobalEvent(Event::PlayerReachedOnePath{number});
                           nextStep();
                       }};
    if (step.moveType == 2) {
        _playerSo->doJump(inHolder(step.point), false, std::move(reached));
    } else {
        _playerSo->doMove(inHolder(step.point), std::move(reached));
    }
}

void PlayerIo::removeFromParent() {
    if (_playerSo && !_playerSo->hasDestroy()) _playerSo->destroy();
    if (_holder) _holder->destroy();
    _holder = nullptr;
}
