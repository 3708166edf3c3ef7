// Draws the skills that are cast in view: picks and pools their players, shows their hits and shakes the screen.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "zelgame/scene/view/skill/HitEffects.h"
#include "zelgame/scene/view/skill/SkillEffectDefines.h"
#include "zelgame/scene/view/skill/SkillHurts.h"
#include "zelgame/scene/view/skill/templates/SkillTP_Shake.h"

class ActorSo;
class SceneView;
class SkillEffectBase;
struct SkillEffectType;
struct SkillRow;

namespace engine {
class Node;
}

class SceneSkillView : public Owner {
public:
    explicit SceneSkillView(SceneView& scene);
    ~SceneSkillView();

    SceneView& scene() const { return _scene; }
    engine::Node& backNode() const;
    engine::Node& frontNode() const;

    void playSkill(int skillId, ActorSo& caster, const std::vector<std::string>& targets,
                   std::optional<engine::Vec2> point = {});
    /// Applies the hits at the moment at which the skill lands, whether or not it is drawn.
    void playHurtSkill(int skillId, const std::string& casterId, const std::vector<HitRecord>& hits,
                       engine::Vec2 casterPoint, engine::Vec2 aimPoint);
    /// The caster may have gone.
    void playTargetEffect(const std::vector<std::string>& targets, int hitEffectId, Ptr<ActorSo> caster, int skillId);
    void playTargetEffect(ActorSo& target, int hitEffectId, Ptr<ActorSo> caster, int skillId);
    /// Dropped while another runs.
    void shakeScreen(Shake shake, double phaseTime, Callback<> onComplete = {});

    /// How many players of a type have started and are not done.
    int getSkillCount(SkillPlayType type) const;
    void resetMaxSkillNum() { _curSkillCount.clear(); }
    /// For a map that is left: what its casts draw goes with it, and so do the casts that wait for their delay.
    void endAllSkills();

private:
    using Player = Shared<SkillEffectBase>;
    /// The effect list is empty for the types that always show the same effects.
    using PoolKey = std::pair<SkillPlayType, std::vector<int>>;

    bool areSkillsHidden() const;
    bool checkSkillDisplayCondition(const ActorSo& caster, const std::vector<std::string>& targets) const;
    static PoolKey getSkillCacheKey(const SkillEffectType& type, const SkillRow& skill);
    Player allocSkillFromPool(const SkillEffectType& type, const SkillRow& skill);
    void freeSkillToPool(const SkillEffectType& type, const SkillRow& skill, SkillEffectBase& player);

    SceneView& _scene;
    bool _isIos;
    std::map<PoolKey, std::vector<Player>> _skillEffects;
    /// Playing, or waiting out their delay.
    std::unordered_map<const SkillEffectBase*, Player> _taken;
    /// Owns the casts that wait for their delay.
    Owner _waiting;
    std::map<SkillPlayType, int> _curSkillCount;
    HitEffects _hitEffects;
    SkillHurts _hurts;
    SkillTP_Shake _shake;
};
