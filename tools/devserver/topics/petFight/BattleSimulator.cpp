/*
 * Fights a whole pet battle at once and returns it as a report of actions. Both camps are copied
 * into one list of fighters; then, round by round, due buffs end, healers mend and the fighters on
 * the field act in order of speed. Blows go through damage(), and whoever falls is replaced from
 * the bench right after the finished action. Actions are appended as they happen with both sides'
 * fury, so the order of calls is the order of the replay. Chance comes from one generator seeded
 * with the report id, so adding or moving a draw changes what follows for the same id.
 */
#include "devserver/topics/petFight/BattleSimulator.h"

#include <algorithm>
#include <array>
#include <deque>
#include <random>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/petFight/RoundTalents.h"
#include "schema/formation.h"
#include "schema/pet_cfg.h"
#include "schema/skill.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {
namespace {

// The values index _camps, _fury and _bench, so they must stay 0 and 1.
enum Side { ATTACK = 0, DEFEND = 1 };

// A talent's id also goes out as the skill id of its action.
constexpr int HEAL_TALENT = 3301;
constexpr int SUCK_TALENT = 3302;
constexpr int BURN_TALENT = 3303;
constexpr int SHIELD_BUFF = 1;
constexpr int MENDING_BUFF = 2;
constexpr int BURN_BUFF = 3;
/// A buff ends this many rounds after it was put on.
constexpr int BUFF_ROUNDS = 2;
/// A fighter with a talent uses it on every third of its turns.
constexpr int TALENT_EVERY = 3;
constexpr int AWAKEN_ROUND = 1;
// Attackers are numbered from 1 and defenders from 101, so ids stay distinct while the attackers
// number at most 100.
constexpr int DEFENDER_ID_BASE = 100;
constexpr int DEFAULT_NORMAL_SKILL = 2001;

// Hits, as multiples of the attack.
constexpr double NORMAL_HIT = 1.0;
// The formation skill hits less hard when it strikes the whole camp than when it strikes one group
// of slots.
constexpr double WHOLE_CAMP_HIT = 0.7;
constexpr double AREA_HIT = 1.1;
constexpr double BURN_HIT = 1.2;
constexpr double HEAL_OF_ATTACK = 1.5;
constexpr double SUCK_SHARE = 0.5;
constexpr double SHIELD_FACTOR = 0.5;
// A hit is scaled by a random factor from 0.9 to 1.1.
constexpr double SPREAD = 0.1;
/// Hits weigh this many attacks, so that a pet falls after a few of them.
constexpr double ATTACK_WEIGHT = 4;
/// Each point of critical strike above the target's tenacity, or of evasion above the striker's hit, is worth this
/// much chance, up to the caps.
constexpr double CHANCE_PER_POINT = 1.0 / 2000;
// Reached at a margin of 1000 points; the cap on misses below is reached at 600.
constexpr double CRITICAL_CHANCE_MOST = 0.5;
constexpr double MISS_CHANCE_MOST = 0.3;
constexpr double CRITICAL_HIT = 1.5;

// A SimFighter with the state that changes during the battle. Its sim is a copy, so new ids and
// slots do not reach the camps handed in.
struct Fighter {
    SimFighter sim;
    Side side = ATTACK;
    std::int64_t hp = 0;
    // False for the bench and for the fallen; a fighter needs this and some life left to act or be
    // hit.
    bool onField = false;
    bool hasChanged = false;
    // Counts its own turns; a formation skill that it fires as the core does not add to them.
    int turns = 0;
    int shieldUntil = 0;
};

// A buff to be reported as over at the start of a round. The target is a member id, not an index
// into _fighters.
struct BuffEnd {
    int round;
    int buff;
    int target;
};

class Fight {
public:
    Fight(std::int64_t reportId, const SimCamp& attackers, const SimCamp& defenders)
        : _random(static_cast<std::uint64_t>(reportId)),
          _camps{RoundTalents::applied(attackers), RoundTalents::applied(defenders)} {
        _report.id = reportId;
        // Both camps are enlisted before the first round, because pointers into _fighters hold
        // only while it does not grow.
        enlist(ATTACK, _report.attack_camp, 1);
        enlist(DEFEND, _report.defend_camp, DEFENDER_ID_BASE + 1);
        _fury = {_camps.at(ATTACK).furyInit, _camps.at(DEFEND).furyInit};
    }

    // The turn order is drawn up once a round, after the buffs and the mending, so a pet that
    // enters during the turns first acts in the next round.
    PetBattleReport run() {
        for (_round = 1; _round <= BattleSimulator::MAX_ROUNDS && !isOver(); ++_round) {
            endBuffs();
            if (_round == AWAKEN_ROUND) awaken();
            mendSides();
            for (const int index : turnOrder()) {
                // Checked before each turn because a turn needs a living enemy: with none,
                // frontEnemy returns null and the attacks would dereference it.
                if (isOver()) break;
                Fighter& actor = _fighters.at(index);
                // The order was fixed before the turns began, so it can name fighters that have
                // fallen since.
                if (!actor.onField || actor.hp <= 0) continue;
                takeTurn(actor);
            }
        }
        _report.result = standing(DEFEND) == 0 ? 1 : 0;
        return _report;
    }

private:
    // Numbers the members first and then the bench without a gap: three members and two on the
    // bench get 1 to 5, or 101 to 105 on the defending side.
    void enlist(Side side, BattleCamp& camp, int firstId) {
        const SimCamp& setup = _camps.at(side);
        camp.player_name = setup.playerName;
        camp.formation = setup.formation;
        camp.fury_init = setup.furyInit;
        int id = firstId;
        for (const auto* group : {&setup.members, &setup.bench}) {
            for (const SimFighter& sim : *group) {
                Fighter fighter{.sim = sim, .side = side, .hp = sim.member.hp_init, .onField = group == &setup.members};
                fighter.sim.member.id = id++;
                (fighter.onField ? camp.members : camp.substitutes).push_back(fighter.sim.member);
                // This is the index that the fighter is about to have, so it must be taken before
                // the push below.
                if (!fighter.onField) _bench.at(side).push_back(static_cast<int>(_fighters.size()));
                _fighters.push_back(fighter);
            }
        }
    }

    // Fastest first. The sort is stable and the attackers were enlisted first, so at equal speed
    // they act before the defenders.
    std::vector<int> turnOrder() const {
        std::vector<int> order;
        for (int i = 0; i < static_cast<int>(_fighters.size()); ++i) {
            if (_fighters.at(i).onField) order.push_back(i);
        }
        std::ranges::stable_sort(
            order, [this](int a, int b) { return _fighters.at(a).sim.speed > _fighters.at(b).sim.speed; });
        return order;
    }

    /// The bench fills every fallen member's slot at once, so a side with nobody on the field has nobody left.
    int standing(Side side) const {
        const auto standsFor = [side](const Fighter& f) { return f.side == side && f.onField && f.hp > 0; };
        return static_cast<int>(std::ranges::count_if(_fighters, standsFor));
    }
    bool isOver() const { return standing(ATTACK) == 0 || standing(DEFEND) == 0; }

    // A null actor gives id 0, as for entrances and ended buffs. Finish filling the action before
    // the next call, since appending may move the earlier ones.
    BattleAction& newAction(const Fighter* actor, int skill) {
        BattleAction& action = _report.action_list.emplace_back();
        action.round = _round;
        action.actor_id = actor ? actor->sim.member.id : 0;
        action.skill_id = skill;
        return action;
    }

    // Gives the acting side its 25 fury up to the cap of 100, so 90 becomes 100, and then writes
    // both sides' values. Actions that earn no fury write the values themselves.
    void closeAction(BattleAction& action, Side side) {
        _fury.at(side) = std::min(BattleSimulator::FURY_MAX, _fury.at(side) + BattleSimulator::FURY_PER_ACTION);
        action.attacker_fury = _fury.at(ATTACK);
        action.defender_fury = _fury.at(DEFEND);
    }

    // At full fury the side's formation skill goes first, fired by the core member whoever's turn
    // it is; the actor still takes its own turn afterwards.
    void takeTurn(Fighter& actor) {
        if (const auto core = formationCore(actor.side)) formationSkill(*core);
        // The formation skill may have felled the last enemy, and the attacks below need one.
        if (isOver() || actor.hp <= 0) return;
        ++actor.turns;
        // Turns 3, 6, 9 and so on use the talent.
        if (actor.sim.talent != 0 && actor.turns % TALENT_EVERY == 0) return talent(actor);
        normalAttack(actor);
    }

    /// Awakened pets take their other body before the first blow.
    void awaken() {
        for (const int index : turnOrder()) {
            Fighter& fighter = _fighters.at(index);
            if (fighter.sim.awakenedBody != 0 && !fighter.hasChanged) changeBody(fighter);
        }
    }

    // Counts as an action of its side and so earns fury: from 0, three changes bring the side to
    // 75 before its first turn.
    void changeBody(Fighter& actor) {
        actor.hasChanged = true;
        BattleAction& action = newAction(&actor, 0);
        action.shape_change = actor.sim.awakenedBody;
        closeAction(action, actor.side);
    }

    /// The camp's fury is full and a standing member holds the formation's core.
    Fighter* formationCore(Side side) {
        if (_fury.at(side) < BattleSimulator::FURY_MAX) return nullptr;
        const auto row = ConfigManager::getFormationData(_camps.at(side).formation);
        // Both rows are checked here, which is why formationSkill dereferences them without a
        // test.
        if (!row || !conf(table::skill).find(row->skill)) return nullptr;
        // The slot decides, not the pet: an entrant that took over the core slot can fire the
        // skill too.
        for (Fighter& fighter : _fighters) {
            if (fighter.side == side && fighter.onField && fighter.hp > 0 && fighter.sim.member.pos == row->kernel)
                return &fighter;
        }
        return nullptr;
    }

    // Spends the side's fury instead of earning any, so it does not go through closeAction.
    void formationSkill(Fighter& core) {
        const auto row = ConfigManager::getFormationData(_camps.at(core.side).formation);
        const SkillRow& skill = *confById(table::skill, row->skill);
        Fighter* first = frontEnemy(core.side);
        // Returning here leaves the fury full and writes no action.
        if (!first || skill.round_target.empty()) return;
        std::vector<Fighter*> targets;
        if (skill.round_target.front().type == PetFightConst::FormationTargetType::All) {
            for (Fighter& f : _fighters)
                if (f.side != core.side && f.onField && f.hp > 0) targets.push_back(&f);
        } else {
            // Each entry lists the slots of one group. With groups {1, 4} and {2, 5} and the front
            // enemy on slot 2, the standing enemies on 2 and 5 are hit. If no group holds its
            // slot, the action has no hits and the fury is still spent.
            const auto group = std::ranges::find_if(skill.round_target, [&](const SkillRoundTarget& entry) {
                return std::ranges::find(entry.args, first->sim.member.pos) != entry.args.end();
            });
            for (Fighter& f : _fighters) {
                const bool inGroup = group != skill.round_target.end() &&
                                     std::ranges::find(group->args, f.sim.member.pos) != group->args.end();
                if (f.side != core.side && f.onField && f.hp > 0 && inGroup) targets.push_back(&f);
            }
        }
        const bool isWhole = skill.round_target.front().type == PetFightConst::FormationTargetType::All;
        BattleAction& action = newAction(&core, skill.id);
        for (Fighter* target : targets)
            action.hurt_list.push_back(damage(core, *target, isWhole ? WHOLE_CAMP_HIT : AREA_HIT));
        _fury.at(core.side) = 0;
        action.attacker_fury = _fury.at(ATTACK);
        action.defender_fury = _fury.at(DEFEND);
        // Comes last, so that the entrances follow the finished action in the replay.
        replaceFallen();
    }

    // Any id other than the two named burns, and burn reports that id as its skill.
    void talent(Fighter& actor) {
        switch (actor.sim.talent) {
            case HEAL_TALENT: return heal(actor);
            case SUCK_TALENT: return suck(actor);
            default: return burn(actor);
        }
    }

    // Picks the standing member of its own side with the smallest share of life. The healer itself
    // is a candidate, so there is always one.
    void heal(Fighter& actor) {
        Fighter* weakest = nullptr;
        for (Fighter& f : _fighters) {
            if (f.side != actor.side || !f.onField || f.hp <= 0) continue;
            // Compares the shares by cross-multiplying: 80 of 400 against 30 of 100 gives 80 * 100
            // < 30 * 400, so the first is weaker although it has more life. On a tie the earlier
            // one stays.
            if (!weakest || f.hp * weakest->sim.member.hp_max < weakest->hp * f.sim.member.hp_max) weakest = &f;
        }
        BattleAction& action = newAction(&actor, HEAL_TALENT);
        const std::int64_t missing = weakest->sim.member.hp_max - weakest->hp;
        const auto value =
            std::min(missing, static_cast<std::int64_t>(static_cast<double>(actor.sim.attack) * HEAL_OF_ATTACK));
        weakest->hp += value;
        weakest->shieldUntil = _round + BUFF_ROUNDS;
        action.hurt_list.push_back({.type = BattleConsts::BATTLE_HURT_TYPE_TREAT,
                                    .target_id = weakest->sim.member.id,
                                    .value = value,
                                    .buffs = {{SHIELD_BUFF}, {MENDING_BUFF}}});
        _buffEnds.push_back({_round + BUFF_ROUNDS, SHIELD_BUFF, weakest->sim.member.id});
        _buffEnds.push_back({_round + BUFF_ROUNDS, MENDING_BUFF, weakest->sim.member.id});
        closeAction(action, actor.side);
    }

    /// Each standing healer of a round-battle talent gives its side's wounded on the field their life back.
    void mendSides() {
        for (Fighter& healer : _fighters) {
            if (!healer.onField || healer.hp <= 0) continue;
            for (const RoundHeal& heal : healer.sim.roundHeals) mend(healer, heal);
        }
    }

    // Gives each wounded pet at most what it lacks: a heal of 50 on one missing 20 gives 20. With
    // nobody wounded there is no action, and mending earns no fury.
    void mend(const Fighter& healer, const RoundHeal& heal) {
        std::vector<BattleHurt> mended;
        for (Fighter& f : _fighters) {
            if (f.side != healer.side || !f.onField || f.hp <= 0) continue;
            const std::int64_t value = std::min(heal.life, f.sim.member.hp_max - f.hp);
            if (value <= 0) continue;
            f.hp += value;
            mended.push_back(
                {.type = BattleConsts::BATTLE_HURT_TYPE_TREAT, .target_id = f.sim.member.id, .value = value});
        }
        if (mended.empty()) return;
        BattleAction& action = newAction(&healer, heal.talent);
        action.hurt_list = std::move(mended);
        action.attacker_fury = _fury.at(ATTACK);
        action.defender_fury = _fury.at(DEFEND);
    }

    // Takes back half of what the blow dealt, cut to a whole number and to the life the actor is
    // missing: a hit of 301 gives at most 150. The gain is a second entry aimed at the actor
    // itself.
    void suck(Fighter& actor) {
        Fighter* target = frontEnemy(actor.side);
        BattleAction& action = newAction(&actor, SUCK_TALENT);
        const BattleHurt hit = damage(actor, *target, NORMAL_HIT);
        action.hurt_list.push_back(hit);
        const std::int64_t missing = actor.sim.member.hp_max - actor.hp;
        const auto drained = std::min(missing, static_cast<std::int64_t>(static_cast<double>(hit.value) * SUCK_SHARE));
        actor.hp += drained;
        action.hurt_list.push_back(
            {.type = BattleConsts::BATTLE_HURT_TYPE_SUCK, .target_id = actor.sim.member.id, .value = drained});
        closeAction(action, actor.side);
        replaceFallen();
    }

    void burn(Fighter& actor) {
        Fighter* target = frontEnemy(actor.side);
        BattleAction& action = newAction(&actor, actor.sim.talent);
        BattleHurt hit = damage(actor, *target, BURN_HIT);
        // A target that was missed or has fallen gets no buff, so no end is scheduled for it
        // either.
        if (target->hp > 0 && hit.type != BattleConsts::BATTLE_HURT_TYPE_MISS) {
            hit.buffs = {{BURN_BUFF}};
            _buffEnds.push_back({_round + BUFF_ROUNDS, BURN_BUFF, target->sim.member.id});
        }
        // Added only now because the list takes a copy, which must already hold the buff.
        action.hurt_list.push_back(hit);
        closeAction(action, actor.side);
        replaceFallen();
    }

    void normalAttack(Fighter& actor) {
        Fighter* target = frontEnemy(actor.side);
        BattleAction& action = newAction(&actor, actor.sim.normalSkill);
        action.hurt_list.push_back(damage(actor, *target, NORMAL_HIT));
        closeAction(action, actor.side);
        replaceFallen();
    }

    /// The standing enemy on the lowest slot: the front column first.
    Fighter* frontEnemy(Side side) {
        // Stays null when no enemy stands; callers that dereference the result rely on takeTurn
        // having ruled that out.
        Fighter* front = nullptr;
        for (Fighter& f : _fighters) {
            if (f.side == side || !f.onField || f.hp <= 0) continue;
            if (!front || f.sim.member.pos < front->sim.member.pos) front = &f;
        }
        return front;
    }

    // Takes the hit off the target and returns its entry. The target must have life left, since
    // the clamp needs an upper bound of at least 1.
    BattleHurt damage(const Fighter& actor, Fighter& target, double factor) {
        const int id = target.sim.member.id;
        if (happens(chanceOf(target.sim.evade - actor.sim.hit, MISS_CHANCE_MOST)))
            return {.type = BattleConsts::BATTLE_HURT_TYPE_MISS, .target_id = id};
        std::uniform_real_distribution<double> spread(1 - SPREAD, 1 + SPREAD);
        // Attack 100 against defence 200 at a factor of 1 gives 100 * 4 - 200 / 2 = 300, spread
        // over 270 to 330. A high defence can make this negative, and the clamp below then deals
        // 1.
        double value = (static_cast<double>(actor.sim.attack) * factor * ATTACK_WEIGHT -
                        static_cast<double>(target.sim.defence) / 2) *
                       spread(_random);
        if (target.shieldUntil >= _round) value *= SHIELD_FACTOR;
        const bool isCritical = happens(chanceOf(actor.sim.critical - target.sim.tenacity, CRITICAL_CHANCE_MOST));
        if (isCritical) value *= CRITICAL_HIT;
        // Never more than it has, so that the sums of the report give its final health.
        const std::int64_t dealt = std::clamp<std::int64_t>(static_cast<std::int64_t>(value), 1, target.hp);
        target.hp -= dealt;
        return {.type = isCritical ? BattleConsts::BATTLE_HURT_TYPE_CRIT : BattleConsts::BATTLE_HURT_TYPE_NORMAL,
                .target_id = id,
                .value = dealt};
    }

    // A margin of 200 gives 0.1, and a negative one counts as 0.
    static double chanceOf(std::int64_t margin, double most) {
        return std::min(most, static_cast<double>(std::max<std::int64_t>(margin, 0)) * CHANCE_PER_POINT);
    }

    /// Draws only for a chance above 0, so that fighters without the figures fight as they always have.
    bool happens(double chance) { return chance > 0 && std::uniform_real_distribution<double>(0, 1)(_random) < chance; }

    /// A fallen member's slot takes the next of its bench.
    void replaceFallen() {
        // Covers both sides. The fallen leave the field for good, and with an empty bench the slot
        // stays empty.
        for (Fighter& fallen : _fighters) {
            if (!fallen.onField || fallen.hp > 0) continue;
            fallen.onField = false;
            auto& bench = _bench.at(fallen.side);
            if (bench.empty()) continue;
            Fighter& entrant = _fighters.at(bench.front());
            bench.pop_front();
            entrant.onField = true;
            // The entrant takes over the slot, which decides who is struck first and who holds the
            // core.
            entrant.sim.member.pos = fallen.sim.member.pos;
            BattleAction& action = newAction(nullptr, 0);
            action.entrance_member.push_back({entrant.sim.member.id, fallen.sim.member.pos});
            action.attacker_fury = _fury.at(ATTACK);
            action.defender_fury = _fury.at(DEFEND);
        }
    }

    // Puts all buffs that are due into a single action: a burn put on in round 3 is reported as
    // over at the start of round 5.
    void endBuffs() {
        std::vector<BattleBuffEnd> ending;
        std::erase_if(_buffEnds, [&](const BuffEnd& end) {
            if (end.round > _round) return false;
            ending.push_back({end.buff, end.target});
            return true;
        });
        if (ending.empty()) return;
        BattleAction& action = newAction(nullptr, 0);
        action.timeout_buff = std::move(ending);
        action.attacker_fury = _fury.at(ATTACK);
        action.defender_fury = _fury.at(DEFEND);
    }

    std::mt19937_64 _random;
    // Copies that include what the round talents add. During the rounds only the formation is read
    // from them; life and slots change in _fighters.
    std::array<SimCamp, 2> _camps;
    PetBattleReport _report;
    std::vector<Fighter> _fighters;
    // Indices into _fighters of those still waiting, the next to enter in front.
    std::array<std::deque<int>, 2> _bench;
    std::array<int, 2> _fury{};
    std::vector<BuffEnd> _buffEnds;
    int _round = 0;
};

}  // namespace

PetBattleReport BattleSimulator::fight(std::int64_t reportId, const SimCamp& attackers, const SimCamp& defenders) {
    return Fight(reportId, attackers, defenders).run();
}

int BattleSimulator::normalSkillOf(int petTid) {
    const auto row = ConfigManager::getPetCfg(petTid);
    return row && row->normal_skill != 0 ? row->normal_skill : DEFAULT_NORMAL_SKILL;
}

// Goes by the template id's remainder by 3: 0 heals, 1 steals life and 2 burns, so template 10
// steals life.
int BattleSimulator::talentOf(int petTid) {
    static constexpr std::array TALENTS{HEAL_TALENT, SUCK_TALENT, BURN_TALENT};
    return TALENTS.at(static_cast<std::size_t>(petTid) % TALENTS.size());
}

}  // namespace dev
