// The main player stands at something that it gathers, frees or summons, while a progress bar fills.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

struct GatherInfo {
    double gatherTime = 0;
    std::string gatherDescribe{};
};

class GatherState : public ActorState {
public:
    explicit GatherState(ActorSo& so) : ActorState(so, States::Gather) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;

    const GatherInfo& getGatherInfo() const { return _info; }

private:
    /// Also turns to the target.
    int takeGatherSkill();
    /// The thing went before the bar was full: another gathered it first.
    void turnToAnotherOfItsKind();

    Callback<> _complateCallback;
    GatherInfo _info;
    double _currentTime = 0;
    double _barSeconds = 0;
    /// The kind of the thing gathered, while it stands.
    int _thingKind = 0;
};
