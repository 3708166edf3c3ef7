/*
 * Runs an action as two parts side by side: a form picked from the report's fields, and for most
 * forms a hurt phase. The form's start tells whether it will end the action itself; if not, the
 * last damage or a short wait does. Forms report back through pieceDone or finish, and both lead
 * to the base's end, which lets only the first call through.
 */
#include "zelgame/petFight/turnPlayer/actionNode/AttackActionNode.h"

#include <cstdint>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/pet_battle.h"
#include "schema/skill.h"
#include "zelgame/petFight/PetFightUtil.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"
#include "zelgame/petFight/turnPlayer/FighterMaps.h"
#include "zelgame/petFight/turnPlayer/actionNode/ActionForms.h"
#include "zelgame/petFight/turnPlayer/actionNode/HurtPhase.h"

namespace {

/// How long an action waits for its hurts when nothing else would end it.
constexpr double FALLBACK_END_SECONDS = 0.5;

struct CampHealth {
    std::int64_t hp = 0;
    std::int64_t hpMax = 0;
};

void logFighter(const PetObject& fighter, bool isSubstitute, CampHealth& sum) {
    const PFBaseVo& vo = *fighter.getVo();
    log_info("  {}{}: {} / {} ({:.1f}%)", vo.getName(), isSubstitute ? " (substitute)" : "", vo.getHp(), vo.getHpMax(),
             vo.getHpPercent());
    sum.hp += vo.getHp();
    sum.hpMax += vo.getHpMax();
}

// The second sum starts from the first: starters at 300 / 400 and a substitute at 100 / 100 log
// 300 / 400, then 400 / 500.
void logCamp(const char* camp, const FighterMaps::Map& starters, const FighterMaps::Map& substitutes) {
    log_info(" {}:", camp);
    CampHealth starting;
    for (const auto& [id, fighter] : starters) logFighter(*fighter, false, starting);
    CampHealth all = starting;
    for (const auto& [id, fighter] : substitutes) logFighter(*fighter, true, all);
    log_info("  total {} / {}, with substitutes {} / {}", starting.hp, starting.hpMax, all.hp, all.hpMax);
}

}  // namespace

AttackActionNode::AttackActionNode(BattleStage& stage, const BattleAction& action, FighterMaps& fighters)
    : _stage(stage), _action(action), _fighters(fighters), _skill(PetFightUtil::buildSkill(action.skill_id)) {}

// Defined here because the header only declares ActionForm and HurtPhase, and unique_ptr needs the
// full types to delete them.
AttackActionNode::~AttackActionNode() = default;

void AttackActionNode::execute() {
    logDiagnostics();
    _form = chooseForm();
    const bool isEnded = _form->start(*this);
    // Forms without hurts end themselves, so their result is not needed.
    if (!_form->hasHurts()) return;
    _hurts = std::make_unique<HurtPhase>(*this);
    const int damages = _hurts->start([this, isEnded] {
        if (!isEnded) end();
    });
    // Nothing that was started would end it: the last damage does, or a short wait when none comes.
    if (!isEnded && damages == 0) wait(FALLBACK_END_SECONDS, [this] { end(); });
}

// The order decides, as a report can fit several tests: entrants win over a change of body, and
// both over the skill. The skill's kind is asked only once skill_id is known not to be 0.
std::unique_ptr<ActionForm> AttackActionNode::chooseForm() {
    if (!_action.entrance_member.empty()) return std::make_unique<EntranceForm>();
    if (_action.shape_change != 0) return std::make_unique<ShapeChangeForm>();
    if (_action.actor_id == 0 && _action.hurt_list.empty()) return std::make_unique<BuffsEndForm>();
    if (_action.skill_id == 0 || PetFightUtil::isTalentSkill(_skill)) return std::make_unique<PauseForm>();
    if (PetFightUtil::isFormationSkill(_skill)) {
        // The first round_target entry alone decides; a skill without entries goes to AreaAttack,
        // which finds no group and leaves the end to the hurts.
        const bool isWhole = !_skill->round_target.empty() &&
                             _skill->round_target.front().type == PetFightConst::FormationTargetType::All;
        if (isWhole) return std::make_unique<WholeCampAttack>();
        return std::make_unique<AreaAttack>();
    }
    if (PetFightUtil::isMeleeAttack(_skill)) return std::make_unique<MeleeAttack>();
    if (PetFightUtil::isRangeAttack(_skill)) return std::make_unique<RangeAttack>();
    Logger::logOnce(LL_WARN,
                    fmt::format("skill {} of a battle report is of no kind the battle plays", _action.skill_id));
    // An unknown kind still gets a form that ends, so the replay goes on and its hurts are shown.
    return std::make_unique<PauseForm>();
}

void AttackActionNode::clear() {
    // The base goes first, so that isCleared already holds while the projectiles are taken away.
    BaseActionNode::clear();
    _projectiles.clear();
}

int AttackActionNode::skillEffect() const {
    return PetFightUtil::skillEffectOf(_skill);
}

Ptr<PetObject> AttackActionNode::actor() {
    return _fighters.find(_action.actor_id, "actor");
}

Ptr<PetObject> AttackActionNode::firstTarget() {
    if (_action.hurt_list.empty()) return nullptr;
    return _fighters.find(_action.hurt_list.front().target_id, "target");
}

void AttackActionNode::expectPieces(int pieces) {
    _pieces.expect(pieces, [this] { end(); });
}

void AttackActionNode::pieceDone() {
    // A piece that ends after clear is dropped, so it cannot complete the count.
    if (!isCleared()) _pieces.done();
}

void AttackActionNode::removeTimedOutBuffs() {
    for (const BattleBuffEnd& ended : _action.timeout_buff) {
        const auto row = conf(table::pet_battle_buff_config).find(ended.buff_id);
        // A buff without a config row has no known effect to remove, and the rest of the list
        // still goes on.
        if (!row) continue;
        if (const auto target = _fighters.find(ended.target_id, "buff target")) target->removeEffect(row->effect);
    }
}

std::string AttackActionNode::nextEffectName() {
    // The node's address keeps names apart between nodes alive together, the counter within one
    // node.
    return fmt::format("a{}_{}", static_cast<const void*>(this), ++_effectsPlaced);
}

void AttackActionNode::logDiagnostics() {
    log_info("battle action of round {}, actor {}, skill {}:", _action.round, _action.actor_id, _action.skill_id);
    logCamp("attackers", _fighters.attackers, _fighters.attackerSubstitutes);
    logCamp("defenders", _fighters.defenders, _fighters.defenderSubstitutes);
    for (const BattleHurt& hurt : _action.hurt_list) {
        const auto target = _fighters.find(hurt.target_id, "target");
        log_info("  hurt {} of {} on {}", hurt.value, hurt.type, target ? target->getVo()->getName() : "nobody");
    }
}
