// A state of a pet's mind, which turns a decision into orders to the pet's body.
#pragma once

#include <optional>

#include "zelgame/scene/components/base/StatesComponent.h"
#include "zelgame/scene/model/consts/StateConsts.h"

class ActorSo;
class BasePetAIComponent;
class BasePetSo;

struct PetStateArgs {
    Weak<ActorSo> target{};
    std::optional<int> skillId{};
    /// The seconds to stand idle, or to wait before fading in.
    std::optional<double> time{};
    Callback<> onFinish{};
};

/// It is updated only while the pet's master is in the scene.
class PetState : public SceneState<PetAIStates, PetStateArgs> {
protected:
    PetState(BasePetSo& so, BasePetAIComponent& ai, PetAIStates id) : SceneState(id), _so(so), _ai(ai) {}

    /// In pixels.
    static double getSkillReach(int skillId);
    bool isInReach(const ActorSo& target, int skillId) const;
    /// Runs the finish callback, at most once for each entry.
    void finish() { _finishCallback.take()(); }

    BasePetSo& _so;
    BasePetAIComponent& _ai;
    Callback<> _finishCallback;
};
