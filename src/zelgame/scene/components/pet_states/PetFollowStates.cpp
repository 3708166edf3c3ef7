#include "zelgame/scene/components/pet_states/PetFollowStates.h"

#include <algorithm>
#include <cmath>

#include "core/GameMode.h"
#include "platform/base/Random.h"
#include "zelgame/scene/components/BasePetAIComponent.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/BasePetSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr double FOLLOW_INTERVAL = 0.5;
/// A pet within this gap of its master is close enough.
constexpr int CLOSE_GAP = 50;
constexpr double STROLL_SPEED_SHARE = 0.7;
/// So near that the pet shares its master's hiding place.
constexpr double HIDING_STAND_OFF = 10;
constexpr engine::Vec2 DEFAULT_SIDE{-1, 1};
/// How far above or below its master's feet a pet beside him stands at most.
constexpr float BESIDE_RISE = BattleConsts::GRID_LENGTH;

/// Where a pet stands by its master, from a way that may lead above, below or into him: beside his figure, a rider's
/// his mount, on the way's side, left or right. Below him its name would lie across his figure, above him his figure
/// across its own.
engine::Vec2 besideOf(engine::Vec2 way, engine::Vec2 side, double contact) {
    const float leftOrRight = (way.x != 0 ? way.x : side.x) < 0 ? -1.0F : 1.0F;
    return {leftOrRight * std::max(std::abs(way.x), static_cast<float>(contact)),
            std::clamp(way.y, -BESIDE_RISE, BESIDE_RISE)};
}

/// Whether a figure other than the pet and its master stands there, the pet's body in its own: a monster's as its
/// row gives it, anyone else's, an NPC's too, at least a cell.
bool isTaken(const BasePetSo& pet, const ActorSo& master, engine::Vec2 place) {
    const auto scene = SceneView::instance();
    if (!scene) return false;
    return std::ranges::any_of(scene->getAllSo(), [&](const auto& entry) {
        const BaseSo& other = *entry.second;
        const double body = std::max<double>(other.getVolume(), BattleConsts::GRID_LENGTH);
        return &other != &pet && &other != &master && other.getPosition().distance(place) < body + pet.getVolume();
    });
}

}  // namespace

void PetIdleState::onEnter(const PetStateArgs& args) {
    _so.doForceIdle();
    _idleTime = args.time.value_or(0);
    _finishCallback = args.onFinish;
}

void PetIdleState::onUpdate(double dt) {
    _idleTime -= dt;
    if (_idleTime <= 0) finish();
}

void PetFollowState::onEnter(const PetStateArgs&) {
    _updateTime = 0;
    const PetAIStates previous = _ai.getPreStateID();
    if (previous == PetAIStates::FastFollow && _so.getMasterSo()) {
        follow(true);
    } else if (previous != BasePetAIComponent::NO_STATE) {
        _so.doIdle();
    }
}

void PetFollowState::onUpdate(double dt) {
    _updateTime += dt;
    if (_updateTime >= FOLLOW_INTERVAL) follow(false);
}

void PetFollowState::follow(bool isForced) {
    constexpr int CELL = BattleConsts::GRID_LENGTH;
    const ActorSo& master = *_so.getMasterSo();
    const engine::Vec2 offset = _so.getPosition() - master.getPosition();
    const double distance = offset.length();
    // Its master's figure as it is drawn, a rider's his mount; a pet below him stands nearer, as the ground is seen at
    // a slant.
    const double contact = master.getDrawnVolume() + _so.getVolume() - (offset.y < 0 ? CELL : 0);
    const bool isContent = _updateTime < ChangePosTime;
    if (!isForced && isContent && distance < CLOSE_GAP + contact) return;

    const bool strolls = isForced || (isContent && distance < StateConsts::PetFollowDis + contact);
    const double speed = master.getVo()->getSpeed() * (strolls ? STROLL_SPEED_SHARE : 1);

    Random& random = game().random();
    engine::Vec2 side = (distance == 0 ? DEFAULT_SIDE : offset).normalized();
    const bool hides = master.getIsInHideArea();
    const double standOff = hides ? HIDING_STAND_OFF : contact + random.between(0, CELL);
    const engine::Vec2 scatter{random.between(-CELL, CELL), random.between(-CELL, CELL)};
    _updateTime = 0;
    engine::Vec2 way = side * static_cast<float>(standOff) + scatter;
    if (!hides) {
        way = besideOf(way, side, master.getDrawnVolume() + _so.getVolume());
        // Where another stands on that side of him, an NPC he talks to or a foe, the other side.
        const engine::Vec2 across{-way.x, way.y};
        const engine::Vec2 at = master.getPosition();
        if (isTaken(_so, master, at + way) && !isTaken(_so, master, at + across)) way = across;
    }
    _so.doMove(master.getPosition() + way, {}, speed);
}

void PetFastFollowState::onEnter(const PetStateArgs&) {
    _isWaiting = true;
    onUpdate(0);
}

void PetFastFollowState::onUpdate(double) {
    // A stun, or the server putting the pet down elsewhere, ends the run without its end: the pet runs again.
    if (!_so.isMoveState()) _isWaiting = true;
    const Ptr<ActorSo> master = _so.getMasterSo();
    if (!_isWaiting || !master || !_so.getCanChangeToMove()) return;
    _isWaiting = false;
    catchUp(*master);
}

void PetFastFollowState::catchUp(const ActorSo& master) {
    _so.doIdle();
    const engine::Vec2 way = master.getPosition() - _so.getPosition();
    const double reach = std::max(way.length() - master.getVolume() - _so.getVolume(), 0.0);
    const double run = reach - CLOSE_GAP + game().random().between(0, CLOSE_GAP);
    if (run <= 0) return _ai.doFollow();
    _so.doMove(_so.getPosition() + way.normalized() * static_cast<float>(run), {&_ai, &BasePetAIComponent::doFollow},
               master.getFastFollowSpeed(), MoveType::FastFollow);
}
