// The mind of a figure of the XP call. It follows the player, and attacks only when it is told to.
#pragma once

#include "zelgame/scene/components/BasePetAIComponent.h"

class DynamicPetSo;

class DynamicPetAIComponent : public BasePetAIComponent {
public:
    /// Starts out idle.
    explicit DynamicPetAIComponent(DynamicPetSo& so);

    void doIdle(double idleTime, Callback<> onFinish = {});
    void doFightOnce(Ptr<ActorSo> target, Callback<> onFinish);
    /// One attack, and then back to the player. A target that cannot be fought changes nothing.
    void attackOnce(Ptr<ActorSo> target);

    bool isIdleState() const { return getCurStateID() == PetAIStates::Idle; }
    bool isAttackState() const { return getCurStateID() == PetAIStates::FightOnce; }

private:
    void decide(bool isInFollowDis) override;
    void onAttackOver();
};
