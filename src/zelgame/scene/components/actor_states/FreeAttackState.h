// A channelled attack during which the actor may walk. The main player's own skill strikes and reports at intervals.
#pragma once

#include <vector>

#include "zelgame/scene/components/ActorStatesComponent.h"

struct SkillRow;

class FreeAttackState : public ActorState {
public:
    explicit FreeAttackState(ActorSo& so) : ActorState(so, States::FreeAttack) {}

    void onEnter(const ActorStateArgs& args) override;
    /// A fall ends the walk that was begun during the attack.
    void onLeave(States next) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;
    bool canChangeTo(States next) override { return _complete || next == States::Move; }

private:
    using Targets = std::vector<std::string>;

    void startOwnSkill();
    void doOnceAttack();
    void mainPlayerUseSkill(int skillId, const Targets& targets, const Targets& things);

    /// Empty when the attack is only shown.
    Ptr<const SkillRow> _skill;
    Callback<> _completeCallback;
    int _stepSkillId = 0;
    double _endTime = 0;
    double _actTime = 0;
    double _stepTime = 0;
    double _stepOffsetTime = 0;
    bool _complete = true;
};
