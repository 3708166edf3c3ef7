/*
 * Takes a cast from the request to the return of its player. playSkill checks whether the cast may
 * be seen, gets a player from the pool or makes one, and starts it at once or after the row's
 * delay; the done callback lowers the running count and frees the player. From allocation until it
 * is freed or destroyed, a player is owned by _taken. Hits go their own way through _hurts,
 * without the display checks.
 */
#include "zelgame/scene/view/skill/SceneSkillView.h"

#include <algorithm>
#include <utility>

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/Sdk.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/skill/SkillEffectBase.h"
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

SceneSkillView::SceneSkillView(SceneView& scene) : _scene(scene), _isIos(Sdk::get().isIos), _hurts(scene) {}

SceneSkillView::~SceneSkillView() = default;

engine::Node& SceneSkillView::backNode() const {
    return *_scene.backEffectLayer;
}

engine::Node& SceneSkillView::frontNode() const {
    return *_scene.frontEffectLayer;
}

bool SceneSkillView::areSkillsHidden() const {
    return _scene.sceneModel().getSceneHideFlag() || _scene.sceneModel().getSceneSkillHideFlag();
}

bool SceneSkillView::checkSkillDisplayCondition(const ActorSo& caster, const std::vector<std::string>& targets) const {
    const bool isMainPlayer = caster.isMainPlayerType();
    // Stands before the exception for the main pet below, so with this setting the pet's skills
    // are hidden too.
    if (!isMainPlayer && SettingController::getModel().getValue(SettingDefine::MaskEffect)) return false;
    // A cast from a hidden area is drawn only if the main player is in such an area as well or is
    // among the targets.
    if (caster.getIsInHideArea()) {
        const auto player = _scene.mainPlayerSo;
        return player && (player->getIsInHideArea() || std::ranges::count(targets, player->getId()) > 0);
    }
    return isMainPlayer || caster.isMainPetType() || !caster.isCloakingState();
}

void SceneSkillView::playSkill(int skillId, ActorSo& caster, const std::vector<std::string>& targets,
                               std::optional<engine::Vec2> point) {
    if (areSkillsHidden()) return;
    const auto skill = ConfigManager::getSkill(skillId);
    if (!skill) return log_error_once("skill has no config:{}", skillId);
    if (!checkSkillDisplayCondition(caster, targets)) return;

    const Ptr<ActorSo> first = targets.empty() ? nullptr : _scene.getActor(targets.front());
    // Shown at the request, without the row's delay, and before a player is sought, so the main
    // player sees the hit even if the type's limit leaves the cast without a player. Only the
    // first target is looked at.
    if (first && first->isMainPlayerType() && !SkillConsts::SkillTypeWhenHitEffect.contains(skill->skill_play_type)) {
        playTargetEffect(*first, skill->hit_effect, &caster, skillId);
    }

    const auto type = findSkillEffectType(skill->skill_play_type);
    const Ptr<SkillEffectBase> player = type ? allocSkillFromPool(*type, *skill) : nullptr;
    if (!player) return;

    const auto begin = [=, this, caster = Weak(&caster), target = Weak<ActorSo>(first)] {
        // Caster and target may go during the delay. `first` is tested only to tell a target that
        // has gone from a cast that never had one. The running count is untouched here, because it
        // rises only below.
        if (!caster || (first && !target)) return freeSkillToPool(*type, *skill, *player);
        const auto onDone = [=, this] {
            --_curSkillCount[type->id];
            freeSkillToPool(*type, *skill, *player);
        };
        // Must come before play, which can call onDone before it returns when nothing is left to
        // wait for.
        ++_curSkillCount[type->id];
        player->play({*skill, *caster, targets, target, point}, {this, onDone});
    };
    if (skill->delay.empty()) return begin();
    // The delay is in milliseconds: 500 becomes 0.5 seconds. _waiting owns the callback so that
    // endAllSkills can drop it.
    game().timerManager().delayToTime({_waiting, begin}, skill->delay.front() / 1000.0);
}

void SceneSkillView::endAllSkills() {
    // Dropped first, so that no waiting cast can start a player that the next line destroys.
    _waiting.dropCallbacks();
    for (const auto& [key, player] : std::exchange(_taken, {})) player->destroy();
    _hitEffects.endAll();
    resetMaxSkillNum();
}

int SceneSkillView::getSkillCount(SkillPlayType type) const {
    const auto count = findIn(_curSkillCount, type);
    return count ? *count : 0;
}

SceneSkillView::PoolKey SceneSkillView::getSkillCacheKey(const SkillEffectType& type, const SkillRow& skill) {
    // Where a type shows the row's effects, a player is reused only for a row with the same list:
    // one made for {1, 2} never serves a row with {3}.
    return {type.id, type.showsRowEffects ? skill.effect : std::vector<int>()};
}

SceneSkillView::Player SceneSkillView::allocSkillFromPool(const SkillEffectType& type, const SkillRow& skill) {
    // A limit of 0 means none. Casts that still wait for their delay are not counted.
    if (type.maxCountOneTime > 0 && getSkillCount(type.id) > type.maxCountOneTime) return nullptr;

    Player player;
    if (const auto idle = findIn(_skillEffects, getSkillCacheKey(type, skill)); idle && !idle->empty()) {
        player = idle->back();
        idle->pop_back();
    } else {
        player = type.make(*this, skill);
    }
    // Entered before the delay starts, since the waiting callback does not own the player.
    _taken.emplace(player.get(), player);
    return player;
}

void SceneSkillView::freeSkillToPool(const SkillEffectType& type, const SkillRow& skill, SkillEffectBase& player) {
    // Keeps the player alive after the erase, until it is destroyed or has moved to the idle list.
    const Player held = _taken.at(&player);
    _taken.erase(&player);

    const int capacity = _isIos && !type.isPooledOnIos ? 0 : type.poolCount;
    // Returns before the lookup below, which would create an empty list for a type that is never
    // pooled.
    if (capacity == 0) return player.destroy();
    auto& idle = _skillEffects[getSkillCacheKey(type, skill)];
    if (countOf(idle) >= capacity) return player.destroy();
    // Only a player that goes back to the pool is reset; one over the capacity is destroyed
    // instead.
    player.reset();
    idle.push_back(held);
}

void SceneSkillView::playHurtSkill(int skillId, const std::string& casterId, const std::vector<HitRecord>& hits,
                                   engine::Vec2 casterPoint, engine::Vec2 aimPoint) {
    // The delay is computed from the points passed in, so the caster need not be in the scene.
    _hurts.playHurt({skillId, casterId, casterPoint}, hits,
                    SkillEffectUtil::getSkillHitDelayTime(skillId, casterPoint, aimPoint));
}

void SceneSkillView::playTargetEffect(const std::vector<std::string>& targets, int hitEffectId, Ptr<ActorSo> caster,
                                      int skillId) {
    for (const std::string& id : targets) {
        if (const auto target = _scene.getActor(id, true)) playTargetEffect(*target, hitEffectId, caster, skillId);
    }
}

void SceneSkillView::playTargetEffect(ActorSo& target, int hitEffectId, Ptr<ActorSo> caster, int skillId) {
    if (areSkillsHidden() || !target.getRo() || !target.canShowHitedEffect()) return;
    const auto skill = ConfigManager::getSkill(skillId);
    // An id of 0 shows no spark, but a target other than the main player still lights up below.
    // Without a skill row the spark is not turned.
    if (hitEffectId > 0)
        _hitEffects.show(hitEffectId, frontNode(), target, caster, skill ? skill->hit_random_angle : 0);
    if (!target.isMainPlayerType()) HitEffects::playHitShader(target);
}

void SceneSkillView::shakeScreen(Shake shake, double phaseTime, Callback<> onComplete) {
    _shake.play(shake, phaseTime, std::move(onComplete));
}
