// The main player's XP skill: the screen darkens, the fitted pets come out, and then they attack in waves.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/components/base/ParallelStatesComponent.h"
#include "zelgame/scene/components/parallel_states/XPCallStage.h"

class DynamicPetSo;
class MainPlayerSo;

class XPPetCallState : public ParallelState {
public:
    XPPetCallState(MainPlayerSo& so, ParallelStatesComponent& states) : _so(so), _states(states) {}

    void onEnter() override;
    void onUpdate(double dt) override;
    void onLeave() override;

private:
    void showEnterAnimation();
    void playMasterAnimation();
    void addDynamicPets();
    void showOnePetAnimation(DynamicPetSo& figure);
    void finishEnterAnimation();
    /// The target and the auto-battle that the show put aside.
    void resumeWhatWasPutAside();
    void petsAttack();
    std::vector<std::string> chooseTargets() const;
    void removeAllDynamicPets();

    MainPlayerSo& _so;
    ParallelStatesComponent& _states;
    XPCallStage _stage;
    std::vector<Weak<DynamicPetSo>> _pets;
    /// Makes the figures' ids differ from call to call.
    int _triggerCount = 0;
    int _attackCount = 0;
    double _attackTime = 0;
    std::string _storeTargetId;
    bool _storeAutoBattle = false;
};
