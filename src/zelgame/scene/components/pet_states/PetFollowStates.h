// How a pet keeps its master company: standing, strolling beside it, and running after it.
#pragma once

#include "zelgame/scene/components/pet_states/PetState.h"

class PetIdleState : public PetState {
public:
    PetIdleState(BasePetSo& so, BasePetAIComponent& ai) : PetState(so, ai, PetAIStates::Idle) {}

    void onEnter(const PetStateArgs& args) override;
    void onUpdate(double dt) override;

private:
    double _idleTime = 0;
};

class PetFollowState : public PetState {
public:
    /// A pet that has stood by its master for longer than these seconds takes another place beside him.
    static constexpr double ChangePosTime = 5;

    PetFollowState(BasePetSo& so, BasePetAIComponent& ai) : PetState(so, ai, PetAIStates::Follow) {}

    void onEnter(const PetStateArgs& args) override;
    void onUpdate(double dt) override;

private:
    void follow(bool isForced);

    /// Since the last order.
    double _updateTime = 0;
};

class PetFastFollowState : public PetState {
public:
    PetFastFollowState(BasePetSo& so, BasePetAIComponent& ai) : PetState(so, ai, PetAIStates::FastFollow) {}

    void onEnter(const PetStateArgs& args) override;
    void onUpdate(double dt) override;

private:
    void catchUp(const ActorSo& master);

    /// No run is under way: the pet starts one as soon as it may walk.
    bool _isWaiting = false;
};
