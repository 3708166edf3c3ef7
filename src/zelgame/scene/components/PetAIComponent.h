// The mind of the main pet. It follows its master and fights the master's target; it never looks for one itself.
#pragma once

#include "zelgame/scene/components/BasePetAIComponent.h"

class PetAIComponent : public BasePetAIComponent {
public:
    /// Starts out following.
    explicit PetAIComponent(BasePetSo& so);

    void doFight() { changeStateForce(PetAIStates::Fight); }
    /// Closes in on the target, and then fights.
    void lockAndFight(Ptr<ActorSo> target, std::optional<int> skillId);
    void doFlyShow(std::optional<double> sleepTime) { changeStateForce(PetAIStates::PetFlyShow, {.time = sleepTime}); }
    void doFlyHide() { changeStateForce(PetAIStates::PetFlyHide); }

    bool isAttackState() const { return getCurStateID() == PetAIStates::Fight; }
    bool isFlyShowState() const { return getCurStateID() == PetAIStates::PetFlyShow; }
    bool isFlyHideState() const { return getCurStateID() == PetAIStates::PetFlyHide; }

private:
    bool canDecide() const override { return !isFlyShowState() && !isFlyHideState(); }
    void decide(bool isInFollowDis) override;
    void checkFight();
    void onMasterTargetChangeHandler();
};
