/*
 * Plays hits in three stages: `playHurt` waits out the delay, `land` looks up the caster and the
 * targets as they are at that moment, and `playHurtFunc` has one target react and then writes its
 * new state. Reactions run before the HP write, so they see the target's old HP. A knock-back in
 * steps is a chain of timers, each registered under the target.
 */
#include "zelgame/scene/view/skill/SkillHurts.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "protocol/BattleProtocol.h"
#include "schema/skill.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/MonsterSo.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

constexpr int HURTS_PER_FRAME = 3;
/// The skills at this position of the skill bar knock back in steps.
constexpr int STEPPED_SKILL_POS = 2;
// The rest at each stop, added to the time of the slide itself.
constexpr double BEAT_BACK_PAUSE = 0.07;

// A skill with no entry in the table counts as one hurt.
void hurtManTimes(ActorSo& target, int skillId) {
    target.setCurHurtSkillId(skillId);
    target.doHurt({}, StateConsts::SkillHurtCount.valueOr(skillId, 1));
}

// Each stop is measured from `start`, as the share its mark has of the last mark, and the last
// step goes to `end` itself. With marks of 0.25 and 1.0 the target stops after a quarter of the
// way and then at the end. `marks` must not be empty.
void beatBackStep(MonsterSo& target, engine::Vec2 start, engine::Vec2 end, const SkillConsts::BeatBackMarks& marks,
                  std::size_t step) {
    if (step + 1 == marks.size()) return target.playBeatBackAction(end);

    const engine::Vec2 way = (end - start) * static_cast<float>(marks.at(step) / marks.back());
    target.playBeatBackAction(start + way);
    // `marks` is held by reference, so it has to outlive the whole chain of timers.
    const auto next = [=, &target, &marks] { beatBackStep(target, start, end, marks, step + 1); };
    game().timerManager().delayToTime({target, next}, BEAT_BACK_PAUSE + way.length() / BattleConsts::BEAK_BACK_SPEED);
}

// Moves only monsters, and only for a skill that has marks; for the rest the call does nothing,
// even when `knocksBackInSteps` let it through.
void beatBackManyTimes(ActorSo& target, engine::Vec2 end, int skillId) {
    const auto monster = Ptr(&target).as<MonsterSo>();
    const auto marks = SkillConsts::MutilBeatBackSkillList.find(skillId);
    if (!monster || !monster->isMonsterType() || !marks) return;

    // The start is read when the hit lands, not when the delay has passed.
    const auto first = [=, start = target.getPosition()] { beatBackStep(*monster, start, end, *marks, 0); };
    const double delay = SkillConsts::MutilBeatBackDelayTime.valueOr(skillId);
    if (delay <= 0) return first();
    game().timerManager().delayToTime({target, first}, delay);
}

bool knocksBackInSteps(int skillId) {
    const auto skill = ConfigManager::getSkill(skillId);
    return skillId == SkillConsts::RushSkillId || (skill && skill->pos == STEPPED_SKILL_POS);
}

void reactToKill(const ActorSo& caster, ActorSo& target, const HitRecord& hit, const SkillHurts::Blow& blow) {
    const auto monster = target.getVo().as<MonsterVo>();
    if (monster && target.isMonsterType() && monster->getIsBeatFly()) {
        target.setBeatFlyPoint(blow.casterPoint, blow.casterId, blow.skillId);
        hurtManTimes(target, blow.skillId);
    }

    const engine::Vec2 end(hit.pos_to_x, hit.pos_to_y);
    // A record of this status with a point such as (120, 80) still goes on, but then only a
    // stepped skill can push the target.
    const bool isMoved = hit.status != BattleConsts::BATTLE_MOVE_NO_TARGET;
    // A record that moves nobody may leave its point out.
    if (!isMoved && end == engine::Vec2()) return;
    if ((isMoved && caster.isMainPlayerType()) || knocksBackInSteps(blow.skillId)) {
        beatBackManyTimes(target, end, blow.skillId);
    }
}

// Without a knock-back only monsters that are not robots flinch. With one, the main player's
// stepped skills push in stages and other hits in a single slide.
void reactToWound(const ActorSo& caster, ActorSo& target, const HitRecord& hit, int skillId) {
    if (hit.status != BattleConsts::BATTLE_MOVE_BREAK_BACK) {
        if (target.isMonsterType() && !target.isRobotType()) hurtManTimes(target, skillId);
        return;
    }

    const engine::Vec2 end(hit.pos_to_x, hit.pos_to_y);
    target.setDirToTarget(&caster);
    if (caster.isMainPlayerType() && knocksBackInSteps(skillId)) return beatBackManyTimes(target, end, skillId);
    if (const auto monster = Ptr(&target).as<MonsterSo>()) monster->playBeatBackAction(end);
}

void playHurtFunc(Ptr<const ActorSo> caster, BaseSo& target, const HitRecord& hit, const SkillHurts::Blow& blow) {
    if (const auto actor = Ptr(&target).as<ActorSo>(); actor && caster) {
        hit.hp <= 0 ? reactToKill(*caster, *actor, hit, blow) : reactToWound(*caster, *actor, hit, blow.skillId);
    }

    const auto vo = target.getVo().as<ActorVo>();
    // HP only falls here: at 60 a record of 80 is passed over and one of 40 is taken, and a target
    // at 0 stays there. The shield has no such guard and takes the value of whichever record lands
    // last.
    if (vo->getHp() > 0 && hit.hp < vo->getHp()) vo->setHp(hit.hp);
    vo->setShield(hit.shield);
    if (target.isMainPlayerType()) {
        // A slower skill's hit lands after a quicker one that the server dealt later: it gives back nothing.
        MainPlayData::get().updateDataByKey({{.type = AttributeConsts::UPDATE_HP, .value = vo->getHp()},
                                             {.type = AttributeConsts::UPDATE_SHIELD, .value = hit.shield}});
    }
}

}  // namespace

void SkillHurts::playHurt(const Blow& blow, const std::vector<HitRecord>& hits, double delay) {
    if (hits.empty()) return;
    if (delay <= 0) return land(blow, hits);
    // The blow and the hits are copied, since the caller's references may be gone when the timer
    // fires.
    game().timerManager().delayToTime({this, [this, blow, hits] { land(blow, hits); }}, delay);
}

void SkillHurts::land(const Blow& blow, const std::vector<HitRecord>& hits) {
    // Weak, because the calls put off to later frames may outlive the caster; they then change HP
    // and shield without a reaction.
    const Weak<ActorSo> caster = _scene.getActor(blow.casterId);
    std::vector<TimerManager::Call> later;
    int found = 0;
    for (const HitRecord& hit : hits) {
        const auto target = _scene.getObject(hit.id);
        if (!target) continue;
        // Only targets that are found count. Of eight found, three are hurt at once and five are
        // handed on to be split over frames.
        if (++found <= HURTS_PER_FRAME) {
            playHurtFunc(caster, *target, hit, blow);
        } else {
            later.emplace_back(*target, [=] { playHurtFunc(caster, *target, hit, blow); });
        }
    }
    if (!later.empty()) game().timerManager().splitToFrames(std::move(later), HURTS_PER_FRAME);
}
