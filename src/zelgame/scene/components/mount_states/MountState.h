// What riding and being on foot share: the rider's short jump from one to the other.
#pragma once

#include "zelgame/scene/components/base/StatesComponent.h"
#include "zelgame/scene/model/consts/StateConsts.h"

class ActorSo;
class MountStatesComponent;

struct MountArgs {
    /// Runs when the change is done.
    Callback<> onComplete{};
    /// Without the jump and the fade.
    bool instant = false;
};

class MountState : public SceneState<MountStates, MountArgs> {
public:
    void onEnter(const MountArgs& args) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;
    bool canChangeTo(MountStates) override { return _isComplete; }

    /// The rider's height above the ground.
    double getStandHeight() const { return _standHeight; }
    bool getIsChanging() const { return !_isComplete; }

protected:
    struct Leap {
        double standHeight = 0;
        double apex = 0;
        /// The height, from its start, at which the jump is over.
        double endHeight = 0;
        bool isSkipped = false;
    };

    MountState(ActorSo& so, MountStatesComponent& states, MountStates id) : SceneState(id), _so(so), _states(states) {}

    virtual Leap planLeap() const = 0;
    virtual Actions getStandActionId() const = 0;
    virtual Actions getMoveActionId() const = 0;
    /// `progress` runs from 0 to 1. The owner has a render object.
    virtual void fadeStep(double progress) = 0;
    /// The state is shown without a jump.
    virtual void onShownAtRest() {}
    virtual void onLanded() {}
    /// Places the parts and tells the listeners.
    virtual void changeStateCompelete() = 0;

    /// From 0 to 1.
    void setMountOpacity(double share);

    ActorSo& _so;
    MountStatesComponent& _states;

private:
    Actions getActionId() const;
    void land();

    Callback<> _completeCallback;
    double _standHeight = 0;
    double _jumpHeight = 0;
    double _endHeight = 0;
    double _accuTime = 0;
    bool _isComplete = true;
};
