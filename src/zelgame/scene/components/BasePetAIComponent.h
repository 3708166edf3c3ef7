// What the minds of the main pet and of the XP call's figures share: their states, and the watch on the master.
#pragma once

#include <optional>

#include "zelgame/scene/components/pet_states/PetState.h"

/// Every change of state is forced.
class BasePetAIComponent : public StatesComponent<PetAIStates, PetStateArgs>, public Owner {
public:
    /// A pet at this distance from its master, or farther, runs after it.
    static constexpr double FOLLOW_RANGE = 3 * StateConsts::PetFollowDis;

    /// Whether a pet may be set on the target.
    static bool canFight(Ptr<ActorSo> target);

    virtual ~BasePetAIComponent() = default;

    /// Each frame.
    void onUpdate(double dt);

    void doFollow() { changeStateForce(PetAIStates::Follow); }
    void doFastFollow() { changeStateForce(PetAIStates::FastFollow); }
    void doLockTarget(Ptr<ActorSo> target, std::optional<int> skillId, Callback<> onFinish);

    bool isFollowState() const { return getCurStateID() == PetAIStates::Follow; }
    bool isFastFollowState() const { return getCurStateID() == PetAIStates::FastFollow; }
    bool isLockTargetState() const { return getCurStateID() == PetAIStates::LockTarget; }
    /// Locked on a target that it could not strike from where it would stop, the pet stays where it is.
    bool isLockTargetWaiting() const;

protected:
    /// Adds the three states that all pets have.
    explicit BasePetAIComponent(BasePetSo& so);

    /// While this is false the time is saved up, so that the next decision comes at once.
    virtual bool canDecide() const { return true; }
    /// Ten times a second.
    virtual void decide(bool isInFollowDis) = 0;

    BasePetSo& _so;

private:
    double _updateTime = 0;
};
