// The main pet vanishes when its master flies off, and appears again where the master has come down.
#pragma once

#include "zelgame/scene/components/pet_states/PetState.h"

/// The pet stays unseen until its mind changes state.
class PetFlyHideState : public PetState {
public:
    PetFlyHideState(BasePetSo& so, BasePetAIComponent& ai) : PetState(so, ai, PetAIStates::PetFlyHide) {}

    void onEnter(const PetStateArgs& args) override;
    void onUpdate(double dt) override;
    void onLeave(PetAIStates next) override;

private:
    double _remainderTime = 0;
};

class PetFlyShowState : public PetState {
public:
    PetFlyShowState(BasePetSo& so, BasePetAIComponent& ai) : PetState(so, ai, PetAIStates::PetFlyShow) {}

    void onEnter(const PetStateArgs& args) override;
    void onUpdate(double dt) override;
    void onLeave(PetAIStates next) override;

private:
    double _sleepTime = 0;
    double _remainderTime = 0;
    bool _showedEffect = false;
};
