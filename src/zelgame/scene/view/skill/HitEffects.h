// The sparks on those who are hit. Each plays once, and then waits for the next hit.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

class ActorSo;
class EffectAnimationRo;

namespace engine {
class Node;
}

class HitEffects : public Owner {
public:
    /// `turning` is the skill row's `hit_random_angle`.
    void show(int effectId, engine::Node& layer, ActorSo& target, Ptr<const ActorSo> caster, int turning);
    /// Lights the target's body up for a moment.
    static void playHitShader(ActorSo& target);
    /// Ends those that are playing.
    void endAll();

private:
    using Effect = Shared<EffectAnimationRo>;

    Effect allocHitEffect(int effectId);
    void freeHitEffectToPool(EffectAnimationRo& effect);

    std::unordered_map<int, std::vector<Effect>> _idle;
    std::unordered_map<const EffectAnimationRo*, Effect> _playing;
};
