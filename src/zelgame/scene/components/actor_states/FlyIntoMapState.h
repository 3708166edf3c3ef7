// After a pause, the main player's body glides into the map along a fixed curve. Its place in the map stays as it is.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

class FlyIntoMapState : public ActorState {
public:
    explicit FlyIntoMapState(ActorSo& so) : ActorState(so, States::FlyIntoMap) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;
    bool canChangeTo(States) override { return _isComplete; }

private:
    double curveY() const;
    void placeBody();
    void placeShadow(engine::Vec2 position);

    Callback<> _completeCallback;
    engine::Vec2 _shadowPosition;
    double _birthPosY = 0;
    double _curPosX = 0;
    double _waitedTime = 0;
    bool _isComplete = true;
};
