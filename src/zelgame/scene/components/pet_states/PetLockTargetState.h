// A pet closes in on a target: at a run, in a rush or in a flash, by how far it has to go.
#pragma once

#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/components/pet_states/PetState.h"

class PetLockTargetState : public PetState {
public:
    enum class LockType { None, Move, Rush, Flash };

    /// The gaps up to which a pet runs, and rushes.
    static constexpr double MoveMaxDisOffset = 500;
    static constexpr double RushMaxDisOffset = 800;

    /// For the gap between the pet's reach and its target.
    static LockType chooseLockType(double gap, bool isFigure);

    PetLockTargetState(BasePetSo& so, BasePetAIComponent& ai) : PetState(so, ai, PetAIStates::LockTarget) {}

    void onEnter(const PetStateArgs& args) override;
    void onUpdate(double dt) override;
    /// Not even its stop point is within its reach of the target: it stays, and decides again as they move.
    bool isWaiting() const { return _isWaiting; }

private:
    void lockTarget();
    engine::Vec2 chooseStopPoint(const ActorSo& target) const;
    void approach(engine::Vec2 point);
    void arrive();

    Weak<ActorSo> _target;
    std::optional<int> _skillId;
    /// `None` unless the pet is on its way.
    LockType _curLockType = LockType::None;
    /// Since the last after-image, or the last look at a target out of reach.
    double _updateTime = 0;
    bool _hasDecided = false;
    bool _isWaiting = false;
};
