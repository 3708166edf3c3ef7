#include "devserver/topics/arena/PeakKnockout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/arena/PeakBots.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakStages.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "schema/peak_competition.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr int WON = 1;
constexpr int LOST = 2;
constexpr int STILL_IN = 8;
constexpr double MATCH_SECONDS = 90;
/// Below any share of health, and all of it.
constexpr double NO_SHOW = -1;
constexpr double WHOLE = 1;
/// A ring is a copy of the ring map, owned by its match: this, then its area and first position.
constexpr std::string_view RING_OWNER = "peak-ring-";
constexpr float RING_REACH = 130;
constexpr int RING_SKILLS[] = {1, 2, 3, 8, 9, 10};
// A bot's figures in the ring.
constexpr std::int64_t RING_HP = 4000;
constexpr std::int64_t RING_ATTACK = 300;
constexpr std::int64_t RING_DEFENSE = 20;
/// Where the two fighters stand when the ring opens: on the raised ring of the arena's map (its plaza about 980, 520,
/// 210 across), facing each other on the part of it that can be walked.
constexpr std::array<Vec2, 2> CORNERS{Vec2{870, 520}, Vec2{1040, 520}};

/// The round a winner reaches, and the place a loser keeps, at each match stage.
struct RoundRule {
    int stage;
    int block;
    int winnerRound;
    int loserPlace;
    int nextStatus;
};
constexpr std::array ROUNDS{RoundRule{4, 2, 4, 8, 3}, RoundRule{6, 4, 2, 4, 4}, RoundRule{8, 8, 1, 2, 4}};

const RoundRule* ruleOf(int stage) {
    const auto rule = std::ranges::find(ROUNDS, stage, &RoundRule::stage);
    return rule == ROUNDS.end() ? nullptr : &*rule;
}

/// The place that a winner of the stage's matches reaches.
int winnerPlaceOf(const RoundRule* rule) {
    if (!rule) return STILL_IN;
    return rule->winnerRound == 1 ? 1 : rule->loserPlace / 2;
}

}  // namespace

PeakKnockout::PeakKnockout(Server& server, PeakCompetition& competition) : _server(server), _competition(competition) {
    connectCombat();
}

void PeakKnockout::connectCombat() {
    Combat& combat = _server.topic<Combat>();
    combat.wounded.connect({this, &PeakKnockout::onWounded});
    combat.fell.connect({this, &PeakKnockout::onFell});
    combat.relived.connect({this, &PeakKnockout::onRelived});
    // Nobody in a ring is harmed before the start's count has run out, by his opponent or his opponent's pet.
    combat.shields.push_back([this](const Actor&, const Actor& target) {
        const auto match = matchOf(target.id);
        return match && (match->fightsFrom == 0 || _server.now() < match->fightsFrom);
    });
}

void PeakKnockout::endMatches() {
    giveBackBotsOfEveryRing();
    _matches.clear();
}

void PeakKnockout::clear() {
    giveBackBotsOfEveryRing();
    _brackets.clear();
    _matches.clear();
    _stage = 0;
}

void PeakKnockout::build(const std::vector<std::vector<std::string>>& bestOfAreas) {
    clear();
    for (const auto& best : bestOfAreas) {
        Bracket& bracket = _brackets.emplace_back();
        for (std::size_t at = 0; at < best.size() && at < POSITIONS; ++at) bracket.slots.at(at).id = best[at];
    }
}

Ptr<PeakEntrant> PeakKnockout::entrantOf(const std::string& id) {
    auto& entrants = _competition.entrants();
    const auto found = entrants.find(id);
    return found == entrants.end() ? nullptr : &found->second;
}

Ptr<Actor> PeakKnockout::actorOf(const std::string& id) {
    const auto entrant = entrantOf(id);
    if (!entrant) return nullptr;
    if (entrant->bot) return entrant->bot.get();
    return entrant->session ? _server.topic<World>().actorOf(*entrant->session) : nullptr;
}

bool PeakKnockout::isInBracket(const std::string& id) const {
    return std::ranges::any_of(_brackets, [&](const Bracket& bracket) {
        return std::ranges::any_of(bracket.slots, [&](const Slot& slot) { return slot.id == id && !slot.isOut; });
    });
}

void PeakKnockout::onStage(int stage) {
    // A match that its stage's end finds undecided, as a clock moved on leaves it, goes by health as its time would;
    // the competition's end leaves it undecided.
    if (stage != PeakStages::OVER) {
        for (Match& match : _matches) {
            if (!match.isDecided) decideByHealth(match);
        }
    }
    giveBackBotsOfEveryRing();
    _stage = stage;
    if (!ruleOf(stage)) return;
    openMatches(stage);
}

void PeakKnockout::openMatches(int stage) {
    _matches.clear();
    const RoundRule& rule = *ruleOf(stage);
    const std::int64_t end = _server.wholeNow() + static_cast<std::int64_t>(MATCH_SECONDS);
    for (int area = 1; area <= static_cast<int>(_brackets.size()); ++area) {
        Bracket& bracket = _brackets.at(area - 1);
        bracket.progress = stage;
        for (int first = 1; first <= POSITIONS; first += rule.block) {
            std::vector<int> standing;
            for (int position = first; position < first + rule.block; ++position) {
                const Slot& slot = bracket.slots.at(position - 1);
                if (!slot.id.empty() && !slot.isOut) standing.push_back(position);
            }
            if (standing.size() == 1) passThrough(bracket, standing.front(), stage);
            if (standing.size() < 2) continue;
            Match& match =
                _matches.emplace_back(Match{.stage = stage, .area = area, .first = standing[0], .second = standing[1]});
            match.owner = std::string(RING_OWNER) + std::to_string(area) + "-" + std::to_string(first);
            match.endsAt = end;
            const bool hasPlayer = std::ranges::any_of(standing, [&](int position) {
                const auto entrant = entrantOf(bracket.slots.at(position - 1).id);
                return entrant && entrant->session;
            });
            if (!hasPlayer) {
                decideByFight(match);
                continue;
            }
            for (const int position : standing) {
                const auto entrant = entrantOf(bracket.slots.at(position - 1).id);
                if (entrant && entrant->session) entrant->session->send(SC_MELEE1V1_STAGE_NOTICE{.stage = stage - 1});
            }
        }
    }
}

void PeakKnockout::passThrough(Bracket& bracket, int position, int stage) {
    const RoundRule* rule = ruleOf(stage);
    Slot& slot = bracket.slots.at(position - 1);
    slot.round = rule->winnerRound;
    const auto entrant = entrantOf(slot.id);
    if (!entrant) return;
    entrant->place = winnerPlaceOf(rule);
    entrant->status = rule->nextStatus;
    // The last of his area left standing is its champion, paid as one.
    if (entrant->place == 1 && entrant->session && !std::exchange(entrant->isKnockoutPaid, true))
        payPlace(*entrant, entrant->place);
    if (entrant->session) _competition.sendView(*entrant->session);
}

Ptr<PeakKnockout::Match> PeakKnockout::matchOf(const std::string& id) {
    for (Match& match : _matches) {
        if (match.isDecided) continue;
        const Bracket& bracket = _brackets.at(match.area - 1);
        if (bracket.slots.at(match.first - 1).id == id || bracket.slots.at(match.second - 1).id == id) return &match;
    }
    return nullptr;
}

int PeakKnockout::positionOf(const Match& match, const std::string& id) const {
    const Bracket& bracket = _brackets.at(match.area - 1);
    return bracket.slots.at(match.first - 1).id == id ? match.first : match.second;
}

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

void PeakKnockout::decideByFight(Match& match) {
    const Bracket& bracket = _brackets.at(match.area - 1);
    const auto first = entrantOf(bracket.slots.at(match.first - 1).id);
    const auto second = entrantOf(bracket.slots.at(match.second - 1).id);
    const bool firstWins = !second || (first && first->level >= second->level);
    decide(match, firstWins ? match.first : match.second, false);
}

void PeakKnockout::decideByHealth(Match& match) {
    const Bracket& bracket = _brackets.at(match.area - 1);
    const auto shareOf = [this, &match](const std::string& id) {
        // A player who never stepped into the ring gives the match up. A bot is always there: one that went with its
        // ring's copy, which the player's cut connection emptied, was not beaten.
        const auto entrant = entrantOf(id);
        const bool isPlayer = entrant && entrant->isPlayer;
        if (isPlayer && !match.arrived.contains(id)) return NO_SHOW;
        const auto actor = actorOf(id);
        if (!actor) return isPlayer ? 0.0 : WHOLE;
        return actor->maxHp > 0 ? static_cast<double>(actor->hp) / static_cast<double>(actor->maxHp) : 0.0;
    };
    const bool firstWins =
        shareOf(bracket.slots.at(match.first - 1).id) >= shareOf(bracket.slots.at(match.second - 1).id);
    decide(match, firstWins ? match.first : match.second, false);
}

void PeakKnockout::decide(Match& match, int winnerPosition, bool byKnockOut) {
    if (match.isDecided) return;
    match.isDecided = true;
    const RoundRule* rule = ruleOf(match.stage);
    Bracket& bracket = _brackets.at(match.area - 1);
    Slot& winner = bracket.slots.at(winnerPosition - 1);
    Slot& loser = bracket.slots.at((winnerPosition == match.first ? match.second : match.first) - 1);
    winner.round = rule ? rule->winnerRound : STILL_IN;
    loser.isOut = true;
    const int loserPlace = rule ? rule->loserPlace : STILL_IN;
    std::string player;
    for (const Slot* slot : {&winner, &loser}) {
        if (const auto entrant = entrantOf(slot->id); entrant && entrant->isPlayer) player = entrant->id;
    }
    for (const auto& [slot, result, place] :
         {std::tuple{&winner, WON, winnerPlaceOf(rule)}, std::tuple{&loser, LOST, loserPlace}}) {
        const auto entrant = entrantOf(slot->id);
        if (!entrant) continue;
        entrant->place = place;
        entrant->status = result == WON && rule ? rule->nextStatus : 0;
        if (entrant->isBot()) {
            // The player sees his opponent fall, or stand over him, rather than vanish.
            if (player.empty()) {
                PeakBots::giveBack(_server, *entrant);
            } else {
                _botsInRings.emplace(player, entrant->id);
            }
            continue;
        }
        entrant->knockoutResult = {.result = result, .place = place, .knock_out = byKnockOut ? 1 : 0};
        entrant->isKnockoutResultDue = true;
        tellResult(*entrant);
    }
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

void PeakKnockout::tellResult(PeakEntrant& entrant) {
    if (!entrant.session || !entrant.knockoutResult || !std::exchange(entrant.isKnockoutResultDue, false)) return;
    const SC_MELEE1V1_KNOCKOUT_RESULT& result = *entrant.knockoutResult;
    entrant.session->send(result);
    _competition.sendView(*entrant.session);
    const bool isFinalPlace = result.result == LOST || result.place == 1;
    if (isFinalPlace && !std::exchange(entrant.isKnockoutPaid, true)) payPlace(entrant, result.place);
}

void PeakKnockout::payPlace(PeakEntrant& entrant, int place) {
    const auto awards = awardsOfRank(conf(table::dfjj_knockout_award_cfg).rows(), place);
    if (entrant.session && !awards.empty())
        _server.topic<Bag>().give(*entrant.session, awards, BagDefine::SourceType::GM);
}

void PeakKnockout::update() {
    const std::int64_t now = _server.wholeNow();
    for (Match& match : _matches) {
        if (!match.isDecided && now >= match.endsAt) decideByHealth(match);
    }
    driveBots();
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
            if (self->session || !self->isAlive() || self->goal || _server.now() < self->restsUntil) continue;
            self->restsUntil = _server.now() + 1;
            if (self->position.distance(other->position) < RING_REACH) {
                const int skill = RING_SKILLS[_server.random().between(0, countOf(RING_SKILLS) - 1)];
                _server.topic<Combat>().cast(*self, skill, other->position, {other->id});
            } else {
                world.walk(*self, world.randomPointNear(RING_MAP, other->position, RING_REACH / 2));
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

void PeakKnockout::answerView(Session& session) {
    SC_MELEE1V1_KNOCKOUT_VIEW view{.max_area = static_cast<int>(_brackets.size())};
    const auto entrant = session.character ? entrantOf(session.character->id()) : nullptr;
    for (int area = 1; entrant && area <= static_cast<int>(_brackets.size()); ++area) {
        for (const Slot& slot : _brackets.at(area - 1).slots) {
            if (slot.id != entrant->id) continue;
            view.my_area = area;
            view.my_place = entrant->place;
            view.place_state = slot.isOut ? 0 : 1;
        }
    }
    session.send(view);
}

void PeakKnockout::answerReport(Session& session, int area) {
    SC_MELEE1V1_KNOCKOUT_REPORT report{.area = std::max(area, 1)};
    if (report.area <= static_cast<int>(_brackets.size())) {
        const Bracket& bracket = _brackets.at(report.area - 1);
        report.progress = bracket.progress;
        for (int position = 1; position <= POSITIONS; ++position) {
            const Slot& slot = bracket.slots.at(position - 1);
            const auto entrant = slot.id.empty() ? nullptr : entrantOf(slot.id);
            if (!entrant) continue;
            report.list.push_back({.index = position, .round = slot.round, .player_info = entrant->info()});
        }
    }
    session.send(report);
}

}  // namespace dev
