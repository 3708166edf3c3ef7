// The main player vanishes from one map and appears in the next: in a puff of light, or through a black hole.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

// Departure. It ends in finish, either after the pause or when another state cuts it short, so the
// callback that switches the map is not lost.
class ChangeMapUpState : public ActorState {
public:
    explicit ChangeMapUpState(ActorSo& so) : ActorState(so, States::ChangeMapUp) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States next) override;
    void onUpdate(double dt) override;
    // Holds other states off until finish has run; only the arrival may replace it earlier.
    bool canChangeTo(States next) override { return _isComplete || next == States::ChangeMapDown; }

private:
    void vanishStep();
    void finish();

    Callback<> _finishCallback;
    double _totalTime = 0;
    // Counts down past zero, where it measures the pause before the switch.
    double _remainderTime = 0;
    bool _isBlackHole = false;
    bool _isComplete = true;
};

// Arrival. It first waits out _sleepTime with the figure hidden, then uses _remainderTime to bring
// it in.
class ChangeMapDownState : public ActorState {
public:
    explicit ChangeMapDownState(ActorSo& so) : ActorState(so, States::ChangeMapDown) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override;
    void onUpdate(double dt) override;
    void onActorDestroyed() override;
    // Nothing replaces an arrival on request before it completes, though onLeave still restores
    // the figure if it is forced out.
    bool canChangeTo(States) override { return _isComplete; }

private:
    void appearStep();
    void showArrival();

    Callback<> _finishCallback;
    double _sleepTime = 0;
    double _totalTime = 0;
    double _remainderTime = 0;
    bool _isBlackHole = false;
    bool _showedEffect = false;
    bool _isComplete = true;
};
