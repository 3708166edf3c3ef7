// How pets attack: the main pet for as long as its master has a target, a figure once for each order.
#pragma once

#include "zelgame/scene/components/pet_states/PetState.h"

class DynamicPetAIComponent;
class DynamicPetSo;
class PetAIComponent;

class PetFightState : public PetState {
public:
    PetFightState(BasePetSo& so, PetAIComponent& ai);

    void onEnter(const PetStateArgs& args) override;
    void onUpdate(double dt) override;
    void onLeave(PetAIStates next) override;

private:
    void fight();

    PetAIComponent& _mind;
    double _untilNextStep = 0;
};

class PetFightOnceState : public PetState {
public:
    PetFightOnceState(DynamicPetSo& so, DynamicPetAIComponent& ai);

    void onEnter(const PetStateArgs& args) override;

private:
    void closeIn(ActorSo& target, int skillId);

    DynamicPetSo& _figure;
    DynamicPetAIComponent& _mind;
};
