// An actor falls. All but players then lie for a while and fade away.
#pragma once

#include "zelgame/scene/components/ActorStatesComponent.h"

class DiedState : public ActorState {
public:
    explicit DiedState(ActorSo& so) : ActorState(so, States::Died) {}

    void onEnter(const ActorStateArgs& args) override;
    void onLeave(States) override;
    void onUpdate(double dt) override;
    void onCreateRo() override;
    /// Other players follow whatever the server reports; the rest stay until they are revived.
    bool canChangeTo(States) override;

private:
    void fall();
    void onFallen();
    void startFadeOut() { _isFading = true; }
    void doCompleteCallback() { _completeCallback.take()(); }

    Callback<> _completeCallback;
    double _fadeTime = 0;
    bool _isFading = false;
};
