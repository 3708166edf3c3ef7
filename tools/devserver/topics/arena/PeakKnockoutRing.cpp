// The knockout's rings: a fighter steps into his match's ring and fights his opponent there, player or bot, each
// with a pet that follows its owner's health, until one falls, gives the match up or the time runs out.
#include <algorithm>
#include <cmath>
#include <utility>

#include "devserver/topics/arena/PeakBots.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakKnockout.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr float RING_REACH = 130;
constexpr int RING_SKILLS[] = {1, 2, 3, 8, 9, 10};
// A bot's figures in the ring.
constexpr std::int64_t RING_HP = 4000;
constexpr std::int64_t RING_ATTACK = 300;
constexpr std::int64_t RING_DEFENSE = 20;
/// Where the two fighters stand when the ring opens: on the raised ring of the arena's map (its plaza about 980, 520,
/// 210 across), facing each other on the part of it that can be walked.
constexpr std::array<Vec2, 2> CORNERS{Vec2{870, 520}, Vec2{1040, 520}};

}  // namespace

template <class Packet>
void PeakKnockout::tellMatch(const Match& match, const Packet& packet) {
    const Bracket& bracket = _brackets.at(match.area - 1);
    for (const int position : {match.first, match.second}) {
        const auto entrant = entrantOf(bracket.slots.at(position - 1).id);
        if (entrant && entrant->session) entrant->session->send(packet);
    }
}

bool PeakKnockout::enter(Session& session) {
    const auto match = session.character ? matchOf(session.character->id()) : nullptr;
    if (!match) return false;
    World& world = _server.topic<World>();
    // He steps into his ring once, whole: asking again from inside it heals nothing. One who lies dead revives
    // first, where he fell, and his revival calls him to the match again.
    if (world.copyOwnerOf(session) == match->owner || liesDead(_server, session)) return true;
    const int position = positionOf(*match, session.character->id());
    world.enterCopy(session, RING_MAP, match->owner, CORNERS.at(position == match->first ? 0 : 1));
    return true;
}

void PeakKnockout::onRelived(Session& session, Actor&) {
    const auto match = session.character ? matchOf(session.character->id()) : nullptr;
    if (match && _server.topic<World>().copyOwnerOf(session) != match->owner)
        session.send(SC_MELEE1V1_STAGE_NOTICE{.stage = _stage - 1});
}

void PeakKnockout::arrived(Session& session) {
    if (!session.character) return;
    World& world = _server.topic<World>();
    const auto entrant = entrantOf(session.character->id());
    const auto match = matchOf(session.character->id());
    const bool isInOwnRing = match && world.copyOwnerOf(session) == match->owner;
    if (entrant && isInRing(session) && !isInOwnRing) {
        // Back in a ring whose match was decided while he was away: its result takes him out, as after a fight.
        if (!entrant->knockoutResult) return _competition.fromAFight(session);
        entrant->isKnockoutResultDue = true;
    }
    if (entrant) tellResult(*entrant);
    if (!isInOwnRing) return;
    // Back after a cut, he finds the match as he left it.
    if (!match->arrived.insert(session.character->id()).second) return sendInfo(*match);
    // He steps into the ring whole, as his opponent does, so that a match that runs out of time goes by the fight.
    if (const auto actor = world.actorOf(session)) {
        actor->hp = baseData(session).max_hp;
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_HP, actor->hp);
    }
    const Bracket& bracket = _brackets.at(match->area - 1);
    // A bot opponent follows the player into the ring.
    for (const int position : {match->first, match->second}) {
        const auto entrant = entrantOf(bracket.slots.at(position - 1).id);
        if (!entrant || !entrant->isBot()) continue;
        PeakBots::borrow(_server, *entrant, {RING_HP, RING_ATTACK, RING_DEFENSE});
        world.relocate(*entrant->bot, {RING_MAP, world.copyOf(RING_MAP, match->owner)},
                       CORNERS.at(position == match->first ? 0 : 1));
    }
    match->fightsFrom = _server.now() + START_COUNTDOWN;
    sendInfo(*match);
}

MeleeFighter PeakKnockout::fighterOf(const std::string& id) {
    MeleeFighter fighter{.player_id = id};
    const auto entrant = entrantOf(id);
    if (entrant) {
        fighter.player_name = entrant->name;
        fighter.avatar = entrant->avatar;
        fighter.level = entrant->level;
        // A bot fights at the competition's level, and shows the power of a player of that level.
        const Ptr<Session> player = entrant->session;
        fighter.fight = player ? baseData(*player).fight : Players::fightAtLevel(entrant->level);
    }
    if (const auto actor = actorOf(id)) {
        fighter.hp = actor->hp;
        fighter.max_hp = actor->maxHp;
    } else if (entrant && entrant->session) {
        // On his way into the ring, which he enters whole.
        fighter.hp = fighter.max_hp = baseData(*entrant->session).max_hp;
    }
    return fighter;
}

MeleePet PeakKnockout::petOf(const std::string& id) {
    const auto entrant = entrantOf(id);
    // The record, since a fighter on his way into the ring has his pet with him on no map.
    const auto record = entrant && entrant->session ? _server.topic<World>().petRecordOf(*entrant->session) : nullptr;
    if (!record) return {.pet_id = "0", .player_id = id};
    return {.pet_id = record->id,
            .player_id = id,
            .pet_name = record->pet_name,
            .color = record->color,
            .dress = record->dress,
            .fight = record->fight,
            .level = record->level,
            .hp = record->max_hp,
            .max_hp = record->max_hp};
}

void PeakKnockout::sendInfo(const Match& match) {
    const Bracket& bracket = _brackets.at(match.area - 1);
    const std::string& first = bracket.slots.at(match.first - 1).id;
    const std::string& second = bracket.slots.at(match.second - 1).id;
    const MeleePet firstPet = petOf(first);
    const MeleePet secondPet = petOf(second);
    tellMatch(match, SC_MELEE1V1_KNOCKOUT_INFO{.fighter_a = fighterOf(first),
                                               .fighter_b = fighterOf(second),
                                               .pet_a = firstPet,
                                               .pet_b = secondPet,
                                               .pet_a_join = firstPet.pet_id == "0" ? 0 : 1,
                                               .pet_b_join = secondPet.pet_id == "0" ? 0 : 1,
                                               .end_time = match.endsAt,
                                               .count_down = countdownOf(match)});
}

int PeakKnockout::countdownOf(const Match& match) const {
    if (match.fightsFrom == 0) return START_COUNTDOWN;
    return std::max(0, static_cast<int>(std::ceil(match.fightsFrom - _server.now())));
}

void PeakKnockout::onWounded(Actor&, Actor& target, std::int64_t) {
    const auto match = matchOf(target.id);
    if (!match) return;
    tellMatch(*match, SC_MELEE1V1_KNOCKOUT_HP_UP{.player_id = target.id, .hp = target.hp, .max_hp = target.maxHp});
    // A pet follows its owner's share of health, and leaves the fight at none.
    const MeleePet pet = petOf(target.id);
    if (pet.pet_id == "0") return;
    const auto hp = target.maxHp > 0 ? pet.max_hp * target.hp / target.maxHp : 0;
    tellMatch(*match, SC_MELEE1V1_PET_HP_UP{.pet_id = pet.pet_id, .hp = hp, .max_hp = pet.max_hp});
    if (hp <= 0) tellMatch(*match, SC_MELEE1V1_PET_STATUS_UP{.pet_id = pet.pet_id, .join_state = 0});
}

void PeakKnockout::onFell(Actor&, Actor& dead) {
    const auto match = matchOf(dead.id);
    if (!match) return;
    const int loser = positionOf(*match, dead.id);
    decide(*match, loser == match->first ? match->second : match->first, true);
}

void PeakKnockout::giveBackBotsOf(const std::string& playerId) {
    const auto [first, last] = _botsInRings.equal_range(playerId);
    std::vector<std::string> bots;
    for (auto at = first; at != last; ++at) bots.push_back(at->second);
    _botsInRings.erase(first, last);
    for (const std::string& id : bots) {
        if (const auto entrant = entrantOf(id)) PeakBots::giveBack(_server, *entrant);
    }
}

void PeakKnockout::giveBackBotsOfEveryRing() {
    while (!_botsInRings.empty()) giveBackBotsOf(_botsInRings.begin()->first);
}

void PeakKnockout::driveBots() {
    World& world = _server.topic<World>();
    for (Match& match : _matches) {
        if (match.isDecided || _server.now() < match.fightsFrom || match.fightsFrom == 0) continue;
        const Bracket& bracket = _brackets.at(match.area - 1);
        const auto first = actorOf(bracket.slots.at(match.first - 1).id);
        const auto second = actorOf(bracket.slots.at(match.second - 1).id);
        if (!first || !second) continue;
        for (const auto& [self, other] : {std::pair{first, second}, std::pair{second, first}}) {
            if (self->session || !self->isAlive()) continue;
            if (walksOnToStrike(world, *self, *other, RING_REACH) || _server.now() < self->restsUntil) continue;
            self->restsUntil = _server.now() + 1;
            if (standsToStrike(world, *self, *other, RING_REACH)) {
                const int skill = RING_SKILLS[_server.random().between(0, countOf(RING_SKILLS) - 1)];
                _server.topic<Combat>().cast(*self, skill, other->position, {other->id});
            } else {
                world.walk(*self, strikingPlace(world, *self, *other, RING_REACH));
            }
        }
    }
}

void PeakKnockout::knockOutOpponent(Session& session) {
    const auto match = session.character ? matchOf(session.character->id()) : nullptr;
    if (!match) return;
    const Bracket& bracket = _brackets.at(match->area - 1);
    const int own = positionOf(*match, session.character->id());
    const auto opponent = actorOf(bracket.slots.at((own == match->first ? match->second : match->first) - 1).id);
    const auto player = actorOf(session.character->id());
    if (!opponent || !player) return;
    // The ring sees him fall, as it sees a blow that fells him.
    _server.topic<World>().broadcast(
        opponent->place(),
        SC_MAP_UPDATE64_ATTR{.actor_id = opponent->id, .attrs = {{.type = AttributeConsts::UPDATE_HP, .value = 0}}});
    _server.topic<Combat>().hurt(*opponent, opponent->hp, *player);
}

bool PeakKnockout::isInRing(const Session& session) const {
    const auto owner = _server.topic<World>().copyOwnerOf(session);
    return owner && owner->starts_with(RING_OWNER);
}

bool PeakKnockout::leave(Session& session) {
    if (!isInRing(session)) return false;
    // One who leaves his ring while its match runs gives the match up.
    if (const auto match = matchOf(session.character->id()); match && !match->isDecided) {
        const int own = positionOf(*match, session.character->id());
        decide(*match, own == match->first ? match->second : match->first, false);
    }
    _competition.fromAFight(session);
    giveBackBotsOf(session.character->id());
    return true;
}

}  // namespace dev
