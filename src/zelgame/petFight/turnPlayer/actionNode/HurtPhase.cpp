/*
 * Plays the hurt entries of one attack report against the fighters they name. Each entry puts on
 * its buffs before its type decides what else happens, and a fighter that is not found is passed
 * over. Two counters tie the delayed part together: damage() raises _damages when it schedules a
 * hit, landed() raises _landed when the wait is over, and the callback runs when they meet.
 * Neither is reset, so one object serves one start().
 */
#include "zelgame/petFight/turnPlayer/actionNode/HurtPhase.h"

#include "core/managers/ConfigManager.h"
#include "protocol/PetBattleRecords.h"
#include "schema/pet_battle.h"
#include "schema/skill.h"
#include "zelgame/petFight/PetFightUtil.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"
#include "zelgame/petFight/turnPlayer/BattleStage.h"
#include "zelgame/petFight/turnPlayer/FighterMaps.h"
#include "zelgame/petFight/turnPlayer/actionNode/AttackActionNode.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/view/FlyTextUtil.h"

namespace {

constexpr engine::Vec2 SUCK_TEXT_POINT{0, 20};
/// A projectile leaves above the actor's feet and ends above its target's.
constexpr engine::Vec2 LAUNCH_HEIGHT{0, 70};
constexpr engine::Vec2 ARRIVAL_HEIGHT{0, 60};
constexpr double CASTER_WAIT_SECONDS = 0.05;

const char* const SUCK_TEXT = "吸血+";

}  // namespace

// The skill's own entry wins over the effect's, and the default serves when there is neither: with
// 0.4 for the effect and 0.6 for the skill, the answer is 0.6.
double HurtPhase::hurtDelay() const {
    const int effect = _node.skillEffect();
    double delay = PetFightConst::DelayHurtEffect.valueOr(effect, PetFightConst::DefaultHurtDelay);
    if (const auto bySkill = PetFightConst::DelayHurtSkill.find(_node.getReport().skill_id)) delay = *bySkill;
    return delay;
}

int HurtPhase::start(std::function<void()> onLanded) {
    _onLanded = std::move(onLanded);
    const std::vector<BattleHurt> hurts = _node.getReport().hurt_list;
    for (const BattleHurt& hurt : hurts) {
        putOnBuffs(hurt);
        switch (hurt.type) {
            case BattleConsts::BATTLE_HURT_TYPE_SUCK: suck(hurt); break;
            case BattleConsts::BATTLE_HURT_TYPE_TREAT: treat(hurt); break;
            default: damage(hurt);
        }
    }
    // Zero when no damage entry found its target; landed() then never runs, so the caller must not
    // wait for onLanded.
    return _damages;
}

void HurtPhase::putOnBuffs(const BattleHurt& hurt) {
    if (hurt.buffs.empty()) return;
    const auto target = _node.fighters().find(hurt.target_id, "buff target");
    if (!target) return;
    for (const BattleHurtBuff& buff : hurt.buffs) {
        const auto row = conf(table::pet_battle_buff_config).find(buff.id);
        if (!row) continue;
        if (row->effect != 0) target->addEffect(row->effect, row->location);
        if (row->start_effect != 0) target->playEffect(row->start_effect);
    }
}

void HurtPhase::suck(const BattleHurt& hurt) {
    const auto target = _node.fighters().find(hurt.target_id, "target");
    if (!target) return;
    if (target->isDrawn())
        FlyTextUtil::createTurnBuff(SUCK_TEXT + std::to_string(hurt.value), SUCK_TEXT_POINT, target->getHolder());
    target->getVo()->setHp(target->getVo()->getHp() + hurt.value);
}

void HurtPhase::treat(const BattleHurt& hurt) {
    const auto target = _node.fighters().find(hurt.target_id, "target");
    if (!target) return;
    FlyTextUtil::createTurnFlyText(_node.stage().getFightArea(), target->getVo()->getPosition(), hurt.type, hurt.value);
    if (const auto skill = _node.skill(); skill && skill->hit_effect != 0) target->playEffect(skill->hit_effect);
    target->getVo()->setHp(target->getVo()->getHp() + hurt.value);
}

void HurtPhase::damage(const BattleHurt& hurt) {
    const auto target = _node.fighters().find(hurt.target_id, "target");
    if (!target) return;
    // Counted only once the target is found, so that a missing fighter cannot keep onLanded
    // waiting.
    ++_damages;
    double extraWait = 0;
    const int effect = _node.skillEffect();
    if (PetFightUtil::isRangeAttack(_node.skill()) && effect != 0) {
        const auto actor = _node.actor();
        // The extra wait goes into both the projectile's start and the damage below, so that they
        // still meet: with a hurt delay of 0.5 the sprite flies from 0.05 to 0.55, and the damage
        // lands at 0.55.
        if (_node.getReport().skill_id == PetFightConst::NormalSkill::Caster) extraWait = CASTER_WAIT_SECONDS;
        if (actor) {
            _node.projectiles().launch(_node.stage().getFightArea(), effect,
                                       {.from = actor->getVo()->getPosition() + LAUNCH_HEIGHT,
                                        .to = target->getVo()->getPosition() + ARRIVAL_HEIGHT,
                                        .facing = target->getVo()->getPosition() - actor->getVo()->getPosition(),
                                        .waitSeconds = extraWait,
                                        .flightSeconds = hurtDelay(),
                                        .name = _node.nextEffectName()});
        }
    }
    const int hitEffect = _node.skill() ? _node.skill()->hit_effect : 0;
    _node.wait(hurtDelay() + extraWait, [this, hurt, hitEffect] {
        _node.removeTimedOutBuffs();
        // Looked up again, as the fighter may be gone after the wait. landed() runs either way, or
        // the count would stay short.
        if (const auto struck = _node.fighters().find(hurt.target_id, "target")) {
            struck->doHurt(hurt.value, hitEffect);
            FlyTextUtil::createTurnFlyText(_node.stage().getFightArea(), struck->getVo()->getPosition(), hurt.type,
                                           hurt.value);
        }
        landed();
    });
}

void HurtPhase::landed() {
    // Relies on start() having counted the whole list before the first wait runs out.
    if (++_landed == _damages && _onLanded) _onLanded();
}
