#include "devserver/topics/world/Combat.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/GameConsts.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "params/scene_control.h"
#include "platform/base/Numbers.h"
#include "protocol/MapProtocol.h"
#include "schema/monster.h"
#include "schema/pet_cfg.h"
#include "schema/scene.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/relive.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/model/consts/StateConsts.h"

namespace dev {
namespace {

enum HurtType { PLAIN_WOUND = 1, CRITICAL_WOUND = 11, MISS = 12 };
enum DeathKind { BY_A_MONSTER = 1, BY_A_PLAYER };
constexpr auto NO_KILLER = "0";
enum ReliveType { AT_THE_ENTRANCE, IN_PLACE, AT_THE_MIDDLE };

constexpr double MISS_CHANCE = 0.04;
constexpr double CRITICAL_CHANCE = 0.15;
constexpr double CRITICAL_FACTOR = 1.8;
constexpr double SKILL_FACTOR = 2.2;
constexpr double WOUND_SPREAD = 0.12;
constexpr int FULL_ANGER = 100;
constexpr int ANGER_A_KILL = 10;
/// As far as a client walks before it tells its path again; the on-foot third strike lunges to the joystick's point.
constexpr double LONGEST_LUNGE = BattleConsts::ROLE_SYN_MAX_DISTANCE;
/// One who moves further than this has broken off gathering.
constexpr float GATHER_LEEWAY = 60;
constexpr int REVIVE_POTION = 18010001;
/// Longer than the client's call of the XP pets lasts with all its waves.
constexpr double XP_CALL_SECONDS = 20;

bool isGatherable(Actor& actor) {
    const auto monster = actor.as<MapMonsterRecord>();
    return monster && monster->type == BattleConsts::MONSTER_TYPE_COLLECT;
}

/// A blow lands once on each target that it names, and on no more of them than its skill takes.
std::vector<std::string> distinctTargets(const std::vector<std::string>& ids, const SkillRow& skill) {
    const int most = std::max(skill.num, 1);
    std::vector<std::string> targets;
    for (const std::string& id : ids) {
        if (countOf(targets) == most) break;
        if (std::ranges::count(targets, id) == 0) targets.push_back(id);
    }
    return targets;
}

/// A pet of his fit slots.
bool isFittedPet(Character& character, const std::string& petId) {
    const auto& pets = PetStore::petsOf(character);
    const auto pet = std::ranges::find(pets, petId, &PetRecord::id);
    return pet != pets.end() && pet->state == PetConst::PetState::Combine;
}

std::string nameOf(Actor& actor) {
    if (const auto monster = actor.as<MapMonsterRecord>()) return conf(table::monster).find(monster->tid)->name;
    if (const auto pet = actor.as<MapPetRecord>()) return pet->player_name;
    return actor.as<MapPlayerRecord>()->name.value_or("");
}

}  // namespace

Combat::Combat(Server& server) : Topic(server), _world(server.topic<World>()), _rules(server, _world) {
    server.on(this, &Combat::onSkill);
    server.on(this, &Combat::onPetSkill);
    server.on(this, &Combat::onXpSkill);
    server.on(this, &Combat::onXpEnd);
    server.on(this, &Combat::onRelive);
    server.on(this, &Combat::onChangePkMode);
    server.on(this, &Combat::onWalk);
    Gm& gm = server.topic<Gm>();
    gm.add("场景", "立即死亡", "die", [this](Session& session, const auto&) {
        const auto actor = _world.actorOf(session);
        if (!actor || !actor->isAlive()) return _server.topic<Gm>().refuse("不在地图上或已经倒下");
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_HP, 0);
        onDeath(*actor, *actor);
    });
    gm.add("场景", "充满怒气", "anger", [this](Session& session, const auto&) {
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_ANGER, FULL_ANGER);
    });
}

void Combat::onEntry(Session& session) {
    // Nothing would open the revive window for one who left while dead.
    if (baseData(session).hp <= 0)
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_HP, baseData(session).max_hp);
}

void Combat::onSkill(Session& session, const CS_BATTLE_SKILL& request) {
    const auto player = _world.actorOf(session);
    const auto skill = ConfigManager::getSkill(request.skill_id);
    if (!player || !player->isAlive() || !skill) return;
    if (skill->sing_time > 0) return gatherIfWithinReach(session, *player, request.target_ids, *skill);
    breakOffGathering(session);
    if (!mayCast(session, *skill))
        return log_info("{} struck with skill {}, which is not his", session.character->id(), skill->id);
    if (!_rules.startCooldown(*player, *skill))
        return log_info("{} struck with skill {} while it cooled", session.character->id(), skill->id);
    std::vector<std::string> targets = distinctTargets(request.target_ids, *skill);
    addThings(request.thing_ids, targets);
    dropOutOfReach(*player, *skill, targets);
    const Vec2 lunge = lungeOf(*player, request);
    cast(*player, request.skill_id, {request.target_x, request.target_y}, targets, lunge);
    // The blow names where he stands, or lunges to, also when the walk that took him there was broken off before
    // its last step was told.
    if (player->isAlive() && _world.isWalkable(player->mapId, lunge)) player->position = lunge;
}

// A blow carries the striker no further than a stretch of a walk, and not off the map: where he is said to lunge
// beyond that, all are shown him striking from where he stands.
Vec2 Combat::lungeOf(const Actor& player, const CS_BATTLE_SKILL& request) {
    const Vec2 forward(request.forward_x, request.forward_y);
    const bool isLunge = _world.isOnMap(player.mapId, forward) && player.position.distance(forward) <= LONGEST_LUNGE;
    return isLunge ? forward : player.position;
}

// A pet strikes with the one skill its kind fights with in the world, from where the client tells it stands unless
// that lies off the map or beyond its leash, and only at what stands within that skill's reach.
void Combat::onPetSkill(Session& session, const CS_PET_BATTLE_SKILL& request) {
    const auto pet = _world.petOf(session);
    const auto master = _world.actorOf(session);
    const auto skill = ConfigManager::getSkill(request.skill_id);
    if (!pet || !master || !skill) return;
    const auto kind = ConfigManager::getPetCfg(pet->as<MapPetRecord>()->pet_tid);
    if (!kind || kind->normal_skill != skill->id)
        return log_info("{}'s pet struck with skill {}, which is not its own", session.character->id(), skill->id);
    if (!_rules.startCooldown(*pet, *skill)) return;
    if (const Vec2 stand(request.pet_x, request.pet_y);
        _world.isOnMap(pet->mapId, stand) && stand.distance(master->position) <= World::PET_LEASH)
        pet->position = stand;
    std::vector<std::string> targets = distinctTargets(request.target_ids, *skill);
    dropOutOfReach(*pet, *skill, targets);
    cast(*pet, request.skill_id, {request.target_x, request.target_y}, targets);
}

// A client names the things that a skill's area holds apart from its targets; names of anything else there are none.
void Combat::addThings(const std::vector<std::string>& thingIds, std::vector<std::string>& targetIds) const {
    for (const std::string& id : thingIds) {
        const auto thing = _world.find(id);
        const auto record = thing ? thing->as<MapMonsterRecord>() : nullptr;
        if (record && record->type == BattleConsts::MONSTER_TYPE_CITY_THING && std::ranges::count(targetIds, id) == 0)
            targetIds.push_back(id);
    }
}

void Combat::dropOutOfReach(const Actor& caster, const SkillRow& skill, std::vector<std::string>& targetIds) const {
    std::erase_if(targetIds, [&](const std::string& id) {
        const auto target = _world.find(id);
        return target && !_rules.isWithinReach(caster, *target, skill);
    });
}

void Combat::onXpSkill(Session& session, const CS_XP_BATTLE& request) {
    const auto player = _world.actorOf(session);
    if (!player || !player->isAlive()) return;
    if (request.list.empty()) {
        breakOffGathering(session);
        return startXpCall(session, *player);
    }
    const auto call = findIn(_xpCalls, session.character->id());
    const auto skill = ConfigManager::getSkill(BattleConsts::SKILL_XP_ID);
    if (!call || _server.now() > call->until || call->wavesLeft <= 0 || !skill) return;
    --call->wavesLeft;
    // One blow for each pet of his fit slots that the wave names.
    std::set<std::string> struck;
    for (const XpAttack& attack : request.list) {
        if (!isFittedPet(*session.character, attack.pet_id) || !struck.insert(attack.pet_id).second) continue;
        cast(*player, skill->id, player->position, distinctTargets(attack.p_list, *skill));
    }
}

void Combat::startXpCall(Session& session, const Actor& player) {
    const auto skill = ConfigManager::getSkill(BattleConsts::SKILL_XP_ID);
    const int fullAnger =
        ConfigManager::getSystemParam<int>(SkillConsts::XP_SKILL_MAX_ANGER_PARAM_INDEX).value_or(FULL_ANGER);
    if (!skill || !StrikeRules::isHis(*session.character, *skill) || baseData(session).anger < fullAnger ||
        !_rules.startCooldown(player, *skill))
        return;
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_ANGER, 0);
    const auto scene = ConfigManager::getScene(player.mapId);
    _xpCalls[session.character->id()] = {_server.now() + XP_CALL_SECONDS, scene ? scene->xp_count : 0};
}

void Combat::onXpEnd(Session& session, const CS_XP_BATTLE_END&) {
    _xpCalls.erase(session.character->id());
}

bool Combat::mayCast(Session& session, const SkillRow& skill) const {
    return StrikeRules::isHis(*session.character, skill) ||
           std::ranges::any_of(modeSkills, [&](const auto& gives) { return gives(session, skill.id); });
}

// A thing is gathered with its own skill, the common one unless its row names another. One that has gone, gathered by
// another while the request was on its way, is told over at once, so that the player turns to another of its kind.
void Combat::gatherIfWithinReach(Session& session, Actor& player, const std::vector<std::string>& targetIds,
                                 const SkillRow& skill) {
    if (targetIds.empty()) return;
    const auto thing = _world.find(targetIds.front());
    if (!thing) return session.send(SC_BATTLE_SING{player.id, targetIds.front(), 0});
    if (!isGatherable(*thing) || thing->place() != player.place())
        return log_info("{} asked to gather {}, which is not there to gather", player.id, thing->id);
    const auto row = conf(table::monster).find(thing->as<MapMonsterRecord>()->tid);
    const int ownSkill = row && row->collect_id != 0 ? row->collect_id : StateConsts::GatherSkillID;
    if (skill.id != ownSkill) return log_info("{} asked to gather {} with skill {}", player.id, thing->id, skill.id);
    if (!_rules.isWithinReach(player, *thing, skill))
        return log_info("{} asked to gather {} from {:.0f} away", player.id, thing->id,
                        player.position.distance(thing->position));
    gather(player, *thing, skill.id);
}

void Combat::gather(Actor& player, Actor& thing, int skillId) {
    const double seconds = ConfigManager::getSkill(skillId)->sing_time / 1000.0;
    player.session->send(SC_BATTLE_SING{player.id, thing.id, ceilToInt<std::int64_t>(_server.now() + seconds)});
    Gathering& gathering = _gatherings[player.id];
    gathering.dropCallbacks();
    gathering.thingId = thing.id;
    // A little after the client's bar is full, so that it still has its target when it reports the end.
    _server.after(seconds + 0.2, {gathering, [this, gatherer = Weak<Actor>(&player), thing = Weak<Actor>(&thing),
                                              start = player.position] {
                                      if (gatherer) finishGathering(*gatherer, thing, start);
                                  }});
}

// A gathering that ends with nothing gathered, its thing taken by another a moment before, is told over, as the
// client's bar may have filled already and nothing else would move the player on.
void Combat::finishGathering(Actor& player, Ptr<Actor> thing, Vec2 start) {
    const std::string thingId = _gatherings[player.id].thingId;
    _gatherings.erase(player.id);
    if (!thing || thing->place() != player.place()) {
        log_info("{}'s gathering of {} ended with nothing gathered", player.id, thingId);
        return player.session->send(SC_BATTLE_SING{player.id, thingId, 0});
    }
    if (!player.isAlive() || player.position.distance(start) > GATHER_LEEWAY) return;
    gathered.emit(*player.session, *thing);
    monsterGone.emit(*thing);
    // A gathered thing dies where everyone sees it, as the story of a gathering waits for its death.
    thing->hp = 0;
    _world.broadcast(thing->place(), SC_MONSTER_UPDATE_HP{thing->id, 0, thing->maxHp});
    _world.remove(*thing, false);
}

void Combat::breakOffGathering(Session& session) {
    if (!session.character) return;
    const auto gathering = _gatherings.extract(session.character->id());
    // A time that has passed tells the client that the gathering is over.
    if (gathering) session.send(SC_BATTLE_SING{gathering.key(), gathering.mapped().thingId, 0});
}

void Combat::cast(Actor& caster, int skillId, Vec2 aim, const std::vector<std::string>& targetIds,
                  std::optional<Vec2> forward) {
    if (!ConfigManager::getSkill(skillId)) return;
    const Vec2 lunge = forward.value_or(caster.position);
    SC_BATTLE_SEESKILL seen{caster.id,      caster.point().x, caster.point().y,
                            toInt(aim.x),   toInt(aim.y),     toInt(lunge.x),
                            toInt(lunge.y), skillId,          targetIds.empty() ? "0" : targetIds.front()};
    std::vector<Ptr<Actor>> fallen;
    for (const std::string& id : targetIds) {
        const auto target = _world.find(id);
        if (!target || !canWound(caster, *target)) continue;
        seen.hits.push_back(wound(caster, *target, skillId));
        if (!target->isAlive()) fallen.push_back(target);
    }
    _world.broadcast(caster.place(), seen);
    for (const auto dead : fallen) onDeath(caster, *dead);
}

bool Combat::canWound(Actor& caster, Actor& target) {
    if (!target.isAlive() || target.place() != caster.place() || &target == &caster) return false;
    for (const auto& shield : shields) {
        if (shield(caster, target)) return false;
    }
    if (target.as<MapPlayerRecord>()) return mayWoundPlayer(caster, target);
    return target.as<MapMonsterRecord>() && !isGatherable(target);
}

// What the server moves fights by the modes' own rules; a player, or his pet, by the game's rules of attack.
bool Combat::mayWoundPlayer(Actor& caster, Actor& target) {
    if (_world.isSafe(target.mapId, target.position)) return false;
    const Ptr<Session> session = caster.session;
    return !session || _rules.mayStrike(*session, creditedWith(caster), target);
}

HitRecord Combat::wound(Actor& caster, Actor& target, int skillId) {
    Random& random = _server.random();
    if (!target.session && !target.target)
        target.target = caster.session ? _world.actorOf(*caster.session) : Ptr(&caster);
    if (random.chance(MISS_CHANCE)) return {target.id, {{MISS, 0}}, target.hp};

    const bool isCritical = random.chance(CRITICAL_CHANCE);
    const double force = (ConfigManager::getSkill(skillId)->pos > 1 ? SKILL_FACTOR : 1) *
                         (isCritical ? CRITICAL_FACTOR : 1) * random.real(1 - WOUND_SPREAD, 1 + WOUND_SPREAD);
    const auto damage =
        std::max<std::int64_t>(1, toInt<std::int64_t>(static_cast<double>(caster.attack) * force) - target.defense);
    target.hp = std::max<std::int64_t>(0, target.hp - damage);
    if (target.session) _server.topic<Players>().set(*target.session, AttributeConsts::UPDATE_HP, target.hp);
    wounded.emit(caster, target, damage);
    return {target.id, {{isCritical ? CRITICAL_WOUND : PLAIN_WOUND, damage}}, target.hp};
}

void Combat::hurt(Actor& target, std::int64_t damage, Actor& source) {
    if (!target.isAlive()) return;
    target.hp = std::max<std::int64_t>(0, target.hp - damage);
    if (target.session) _server.topic<Players>().set(*target.session, AttributeConsts::UPDATE_HP, target.hp);
    if (!target.isAlive()) onDeath(source, target);
}

void Combat::onDeath(Actor& killer, Actor& dead) {
    dead.goal.reset();
    if (dead.session) {
        const int kind = killer.as<MapMonsterRecord>() ? BY_A_MONSTER : BY_A_PLAYER;
        SC_PLAYER_DEAD report{.attacker_id = killer.id, .attacker_name = nameOf(killer), .dead_type = kind};
        // One who falls by no hand (a GM's die) is told of no killer, not of himself.
        if (&killer == &dead) report = {.attacker_id = NO_KILLER, .dead_type = kind};
        playerDying.emit(killer, dead, report);
        dead.session->send(report);
        _deaths[dead.session->character->id()] = report;
    }
    if (!dead.as<MapMonsterRecord>()) return fell.emit(creditedWith(killer), dead);
    if (const auto session = killer.session) {
        _server.topic<Players>().set(*session, AttributeConsts::UPDATE_ANGER,
                                     std::min(FULL_ANGER, baseData(*session).anger + ANGER_A_KILL));
        monsterKilled.emit(*session, dead);
    }
    monsterGone.emit(dead);
    _world.remove(dead, false);
}

Actor& Combat::creditedWith(Actor& killer) {
    if (!killer.as<MapPetRecord>()) return killer;
    const Ptr<Session> master = killer.session;
    const auto player = master ? _world.actorOf(*master) : nullptr;
    return player ? *player : killer;
}

Vec2 Combat::revivePointOf(const Actor& dead) {
    for (const auto& point : revivePoints) {
        if (const auto found = point(dead)) return *found;
    }
    return _world.entranceOf(dead.mapId);
}

// A refused revive tells the death again, so that the revive window comes back. One asked for while the death's wait
// lasts, as the automatic revival asks at once, is carried out when it ends.
void Combat::onRelive(Session& session, const CS_PLAYER_RELIVE& request) {
    const auto player = _world.actorOf(session);
    if (!player || player->isAlive()) return;
    const auto death = findIn(_deaths, session.character->id());
    if (const std::int64_t wait = death ? death->relive_time - _server.wholeNow() : 0; wait > 0) {
        return _server.after(static_cast<double>(wait),
                             {*player, [this, &session, request] { onRelive(session, request); }});
    }
    const auto refuse = [&](int textId) {
        session.refuse(CS_PLAYER_RELIVE::ID, textId);
        if (death) session.send(*death);
    };
    if (request.relive_type == IN_PLACE && !payForReviveInPlace(session)) return refuse(text::NotEnoughGold);
    if (request.relive_type == AT_THE_MIDDLE) {
        const auto middle = middleRevivePointOf(*player);
        if (!middle) return refuse(text::MiddleReviveNeedsTotem);
        player->position = *middle;
    } else if (request.relive_type != IN_PLACE) {
        player->position = revivePointOf(*player);
    }
    revive(session, *player, request.relive_type);
}

std::optional<Vec2> Combat::middleRevivePointOf(const Actor& dead) {
    for (const auto& point : middleRevivePoints) {
        if (const auto found = point(dead)) return found;
    }
    return std::nullopt;
}

void Combat::standUp(Session& session) {
    const auto player = _world.actorOf(session);
    if (player && !player->isAlive()) revive(session, *player, IN_PLACE);
}

void Combat::revive(Session& session, Actor& player, int reliveType) {
    const auto [x, y] = player.point();
    PlayerBaseData& data = baseData(session);
    data.pos_x = x;
    data.pos_y = y;
    player.hp = data.hp = data.max_hp;
    session.send(SC_PLAYER_RELIVE{x, y, data.hp, reliveType});
    _world.broadcast(player.place(), SC_MAP_PLAYER_RELIVE{player.id, x, y, data.hp, reliveType}, &session);
    relived.emit(session, player);
}

std::int64_t Combat::reviveWaitAfter(int deaths) {
    constexpr int FREE_DEATHS = 2;
    constexpr std::int64_t SECONDS_A_DEATH = 10;
    constexpr std::int64_t LONGEST_WAIT = 60;
    return std::clamp<std::int64_t>((deaths - FREE_DEATHS) * SECONDS_A_DEATH, 0, LONGEST_WAIT);
}

bool Combat::payForReviveInPlace(Session& session) {
    if (_server.topic<Bag>().take(session, REVIVE_POTION, 1)) return true;
    const int gold = ConfigManager::getSystemParam(param::ReliveGoldCost);
    return _server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD, gold);
}

// A map that fixes the mode takes only that one, which the client asks for itself on its way in; elsewhere the mode is
// the player's choice from the level at which players may fight each other.
std::optional<int> Combat::attackModeRefusal(Session& session, int mode) const {
    if (const auto player = _world.actorOf(session)) {
        for (const auto& fixedOn : fixedAttackModes) {
            if (const auto fixed = fixedOn(player->mapId))
                return fixed->mode == mode ? std::nullopt : std::optional(fixed->refusal);
        }
    }
    if (baseData(session).level < StrikeRules::LOWEST_PLAYER_FIGHT_LEVEL) return text::PkModeNeedsLevel;
    return std::nullopt;
}

void Combat::onChangePkMode(Session& session, const CS_PLAYER_CHANGE_PKMODE& request) {
    if (request.pk_mode < GameConsts::PK_MODE_PEACE || request.pk_mode > GameConsts::PK_MODE_CUSTOM) {
        return log_info("{} asked for attack mode {}, which there is not", session.character->id(), request.pk_mode);
    }
    if (const auto refusal = attackModeRefusal(session, request.pk_mode))
        return session.refuse(CS_PLAYER_CHANGE_PKMODE::ID, *refusal);
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_PK_MODE, request.pk_mode);
}

}  // namespace dev
