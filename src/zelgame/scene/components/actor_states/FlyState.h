// A long, fast leap without the mount. The HUD is away while the main player flies.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

class FlyState : public ActorState {
public:
    explicit FlyState(ActorSo& so) : ActorState(so, States::Fly) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;
    void onActorDestroyed() override { showHudAgain(); }
    bool canChangeTo(States next) override;

private:
    void hideHud();
    void showHudAgain();
    /// From 0 to 1.
    double mountOpacity() const;

    Callback<> _completeCallback;
    double _jumpTime = 0;
    double _accuTime = 0;
    double _startHeight = 0;
    bool _isComplete = true;
    /// Remembered, since a value object forgets its kind when it leaves the scene.
    bool _isMainPlayer = false;
};
