/*
 * Runs the battle royale from its start through each second of play. A start splits those waiting
 * into areas, each with its own copy of the map, and an arriving player then has that copy filled
 * and is told the present state. Updates move the PK mode, which is shared by all areas, and each
 * area's circle, poison, positions and bots. Deaths come back through the Combat signals connected
 * at construction. An area's number is its index in _areas plus one, so an ended area must keep
 * its place there and is only marked as ended.
 */
#include "devserver/topics/arena/PeakRoyale.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/GameConsts.h"
#include "devserver/topics/arena/PeakBots.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/StrikingPlace.h"
#include "devserver/topics/world/World.h"
#include "platform/base/Numbers.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"

namespace dev {
namespace {

constexpr int MAP = PeakCompetition::ROYALE_MAP;
// Both are seconds. Counted from the start, the free-for-all is announced at 60 and comes into
// force 10 later, at about 70.
constexpr double ANNOUNCE_ALL_AFTER = 60;
constexpr double ALL_AFTER_ANNOUNCE = 10;
constexpr double BOT_FALL_EVERY = 3;
// One reach serves both the check for a strike and the choice of where to walk; with two different
// values a bot could stop where it still cannot strike.
constexpr float BOT_REACH = 130;
constexpr int BOT_SKILLS[] = {1, 2, 3, 4, 8, 9, 10, 11};
// A bot's figures while it fights here.
constexpr std::int64_t ARENA_HP = 3000;
constexpr std::int64_t ARENA_ATTACK = 400;
constexpr std::int64_t ARENA_DEFENSE = 20;
/// The radar's guild of one who has none.
constexpr auto NO_GUILD = "0";
/// An area's field is a copy of the royale's map, owned by this and its number.
constexpr std::string_view AREA_OWNER = "peak-area-";

}  // namespace

PeakRoyale::PeakRoyale(Server& server, PeakCompetition& competition) : _server(server), _competition(competition) {
    connectCombat();
}

// Connects once per object, from the constructor. A second call would connect the handlers again.
void PeakRoyale::connectCombat() {
    Combat& combat = _server.topic<Combat>();
    combat.playerDying.connect({this, &PeakRoyale::onDying});
    combat.fell.connect({this, &PeakRoyale::onFell});
    combat.relived.connect({this, &PeakRoyale::onRelived});
    combat.monsterKilled.connect({this, &PeakRoyale::onMonsterKilled});
    combat.monsterGone.connect({this, &PeakRoyale::onMonsterGone});
}

// The order matters: fillCopy sets up the buff stands that tellBuffMonsters lists, so the area's
// first arrival would otherwise be told of none. The mode is sent here too, because tellArea
// reaches only those already standing in the copy.
void PeakRoyale::arrived(Session& session) {
    if (!isFighting(session)) return leaveEndedArea(session);
    const auto entrant = entrantOf(session.character->id());
    Area& area = _areas.at(entrant->area - 1);
    fillCopy(area);
    sendTrace(area, *entrant);
    session.send(SC_MELEE1V1_CHANGE_MODE{.mode = _mode});
    sendCircle(area);
    tellBuffMonsters(area, session);
}

// Does nothing for a player who stands elsewhere: only a copy whose owner begins with the area
// prefix counts as a royale field.
void PeakRoyale::leaveEndedArea(Session& session) {
    const auto owner = _server.topic<World>().copyOwnerOf(session);
    if (!owner || !owner->starts_with(AREA_OWNER)) return;
    // Back on the field of an area that ended while he was away.
    _competition.fromAFight(session);
}

Ptr<PeakEntrant> PeakRoyale::entrantOf(const std::string& id) {
    auto& entrants = _competition.entrants();
    const auto found = entrants.find(id);
    return found == entrants.end() ? nullptr : &found->second;
}

// Null for an unknown id and for an area number outside 1 to areaCount(). The pointer leads into
// _areas, so it must not be kept across a start, which rebuilds that vector.
Ptr<PeakRoyale::Area> PeakRoyale::areaOf(const std::string& id) {
    const auto entrant = entrantOf(id);
    if (!entrant || entrant->area < 1 || entrant->area > areaCount()) return nullptr;
    return &_areas.at(entrant->area - 1);
}

// A bot's actor is its own; a player's is looked up through his session, so one who is
// disconnected gives null and callers must check.
Ptr<Actor> PeakRoyale::actorOf(const PeakEntrant& entrant) const {
    if (entrant.bot) return entrant.bot.get();
    return entrant.session ? _server.topic<World>().actorOf(*entrant.session) : nullptr;
}

std::vector<Session*> PeakRoyale::sessionsIn(const Area& area) const {
    std::vector<Session*> sessions;
    const auto& entrants = _competition.entrants();
    const World& world = _server.topic<World>();
    for (const std::string& id : area.ids) {
        const auto entrant = entrants.find(id);
        // An entrant without a session, such as a bot, gives null here and is passed over.
        const Ptr<Session> session = entrant == entrants.end() ? nullptr : entrant->second.session;
        // Its news is for those in it: not for one who is out and back in the hall, nor after its end.
        if (session && world.copyOwnerOf(*session) == area.owner) sessions.push_back(session.get());
    }
    return sessions;
}

void PeakRoyale::start(std::int64_t endTime) {
    _areas.clear();
    // Buff monsters still due from the round before carry the old number and are dropped when
    // their timer fires.
    ++_round;
    _endTime = endTime;
    std::vector<std::string> waiting;
    // The players who wait in the hall: one who has left it, for a dungeon, an escort or home, is not taken from there.
    const World& world = _server.topic<World>();
    for (const auto& [id, entrant] : _competition.entrants()) {
        if (entrant.status == 1 && entrant.session &&
            world.copyOwnerOf(*entrant.session) == std::string(PeakCompetition::HALL_OWNER))
            waiting.push_back(id);
    }
    // Bots go in after all players, so players fill the first areas together and bots take the
    // places left. With 30 players and 40 bots, area 1 gets the 30 and 20 bots, and area 2 gets 20
    // bots.
    for (const auto& [id, entrant] : _competition.entrants()) {
        if (entrant.status == 1 && entrant.isBot()) waiting.push_back(id);
    }
    // Steps by whole areas, the last taking what remains: 120 waiting make areas of 50, 50 and 20.
    // The reference to the new area holds only within its own pass, since the next emplace_back
    // may move the vector's elements.
    for (std::size_t first = 0; first < waiting.size(); first += AREA_SIZE) {
        Area& area = _areas.emplace_back();
        // Taken after the area was added, so the first one gets number 1. The owner string is
        // built from it and must be set before anyone is placed.
        area.number = areaCount();
        area.owner = std::string(AREA_OWNER) + std::to_string(area.number);
        startCircle(area);
        for (std::size_t at = first; at < std::min(waiting.size(), first + AREA_SIZE); ++at) {
            area.ids.push_back(waiting[at]);
            placeInArea(area, *entrantOf(waiting[at]));
        }
    }
    setMode(PeakCompetitionDefine::Mode::FORCE);
    _modeAt = _server.now() + ANNOUNCE_ALL_AFTER;
    _nextBotFallAt = _server.now() + BOT_FALL_EVERY;
}

void PeakRoyale::placeInArea(Area& area, PeakEntrant& entrant) {
    World& world = _server.topic<World>();
    entrant.area = area.number;
    entrant.livesLeft = LIVES;
    // The entrant record belongs to the competition and outlives a round, so the figures of an
    // earlier one are cleared here.
    entrant.kills = entrant.score = entrant.rank = entrant.streak = 0;
    entrant.isOut = false;
    entrant.enteredAt = _server.wholeNow();
    if (entrant.session) return world.enterCopy(*entrant.session, MAP, area.owner, startingPlace(area));
    // It joins the field once a player's arrival has made its copy; an area of bots alone is decided without one.
    PeakBots::borrow(_server, entrant, {ARENA_HP, ARENA_ATTACK, ARENA_DEFENSE});
}

// Runs at every player's arrival and may be repeated: bots already on the field are left alone,
// and stands are placed only while there are none.
void PeakRoyale::fillCopy(Area& area) {
    World& world = _server.topic<World>();
    const Place field{MAP, world.copyOf(MAP, area.owner)};
    if (field.copy == 0) return;
    // Held until the area ends, so that its bots and monsters stay on when its players are out.
    world.holdCopy(field);
    // The starting place is worked out anew for each bot, so that it keeps clear of those moved
    // just before it.
    for (const std::string& id : area.ids) {
        const auto entrant = entrantOf(id);
        if (entrant && entrant->isBot() && !entrant->isOut && entrant->bot->place() != field)
            world.relocate(*entrant->bot, field, startingPlace(area));
    }
    if (area.buffStands.empty()) placeBuffMonsters(area);
}

Vec2 PeakRoyale::startingPlace(const Area& area) {
    World& world = _server.topic<World>();
    std::vector<Vec2> taken;
    // Before the first player's arrival there is no copy and nobody to keep apart from, so the
    // list stays empty.
    if (const int copy = world.copyOf(MAP, area.owner); copy != 0) {
        for (const auto actor : world.actorsOn({MAP, copy})) taken.push_back(actor->position);
    }
    return world.spacedPointNear(MAP, world.entranceOf(MAP), START_SPREAD, taken, START_SPACING);
}

// The entrant must have a session, for it is used unchecked.
void PeakRoyale::sendTrace(const Area& area, PeakEntrant& entrant) const {
    entrant.session->send(SC_MELEE1V1_PROMOTION_INFO{
        .area = area.number,
        .total_count = countOf(area.ids),
        .current_count = survivorsOf(area),
        .target_count = TARGET,
        .life_left = entrant.livesLeft,
        .life_total = LIVES,
        .score_rank = scoreRankOf(area, entrant),
        .kill_count = entrant.kills,
        .circle_change_time = static_cast<std::int64_t>(area.changeAt),
        .end_time = _endTime,
    });
}

int PeakRoyale::survivorsOf(const Area& area) const {
    const auto& entrants = _competition.entrants();
    return static_cast<int>(std::ranges::count_if(area.ids, [&](const std::string& id) {
        const auto entrant = entrants.find(id);
        return entrant != entrants.end() && !entrant->second.isOut;
    }));
}

// One more than the number with a higher score, so equals share a rank: scores of 5, 5 and 3 rank
// 1, 1 and 3.
int PeakRoyale::scoreRankOf(const Area& area, const PeakEntrant& entrant) const {
    const auto& entrants = _competition.entrants();
    return 1 + static_cast<int>(std::ranges::count_if(area.ids, [&](const std::string& id) {
               const auto other = entrants.find(id);
               return other != entrants.end() && other->second.score > entrant.score;
           }));
}

void PeakRoyale::update() {
    if (_areas.empty()) return;
    const double now = _server.now();
    namespace Mode = PeakCompetitionDefine::Mode;
    // At most one phase is passed per call, and the second deadline is counted from the moment of
    // the announcement. Once the mode is ALL, neither branch applies.
    if (_mode == Mode::FORCE && now >= _modeAt) {
        setMode(Mode::ALL_ANNOUNCED);
        _modeAt = now + ALL_AFTER_ANNOUNCE;
    } else if (_mode == Mode::ALL_ANNOUNCED && now >= _modeAt) {
        setMode(Mode::ALL);
    }
    const bool isNewSecond = now >= _nextSecond;
    // Counted from now and not from the missed mark, so a late update does its work once and does
    // not catch up on lost seconds.
    if (isNewSecond) _nextSecond = now + 1;
    const bool botsFall = now >= _nextBotFallAt;
    if (botsFall) _nextBotFallAt = now + BOT_FALL_EVERY;
    for (Area& area : _areas) {
        if (area.hasEnded) continue;
        // The circle's change is checked at every update, while the work below is done once a
        // second. It comes first so that the poison is measured against the new circle.
        if (now >= area.changeAt) stepCircle(area);
        if (!isNewSecond) continue;
        if (area.isShrinking) sendCircle(area);
        woundOutside(area);
        tellPositions(area);
        driveBots(area);
        if (botsFall) letBotsFall(area);
    }
}

int PeakRoyale::attackMode() const {
    return _mode >= PeakCompetitionDefine::Mode::ALL ? GameConsts::PK_MODE_ALL : GameConsts::PK_MODE_FORECE;
}

// Leaves _modeAt alone: if FORCE is set again after that time has passed, the next update moves
// straight on to the announcement.
void PeakRoyale::setMode(int mode) {
    _mode = mode;
    for (const Area& area : _areas) tellArea(area, SC_MELEE1V1_CHANGE_MODE{.mode = mode});
}

void PeakRoyale::tellPositions(const Area& area) const {
    const World& world = _server.topic<World>();
    const int copy = world.copyOf(MAP, area.owner);
    if (copy == 0) return;
    SC_ALL_PLAYER_POS positions;
    for (const auto actor : world.actorsOn({MAP, copy})) {
        const auto player = actor->as<MapPlayerRecord>();
        // Monsters stand on the same field but have no player record, which keeps them off the
        // radar.
        if (!player || !actor->isAlive()) continue;
        positions.list.push_back({.player_id = actor->id,
                                  .pos_x = toInt(actor->position.x),
                                  .pos_y = toInt(actor->position.y),
                                  .guild_id = player->guild_id.empty() ? NO_GUILD : player->guild_id});
    }
    tellArea(area, positions);
}

void PeakRoyale::driveBots(Area& area) {
    World& world = _server.topic<World>();
    const Vec2 center = world.entranceOf(MAP);
    for (const std::string& id : area.ids) {
        const auto bot = entrantOf(id);
        if (!bot || !bot->isBot() || bot->isOut || !bot->bot->isAlive() || !world.copyOf(MAP, area.owner)) continue;
        Actor& self = *bot->bot;
        Ptr<Actor> nearest;
        float distance = 0;
        for (const std::string& otherId : area.ids) {
            const auto other = entrantOf(otherId);
            const auto actor = other && other != bot && !other->isOut ? actorOf(*other) : nullptr;
            // Someone in another copy or back in the hall has coordinates too, so the distance
            // means something only when both places match.
            if (!actor || !actor->isAlive() || actor->place() != self.place()) continue;
            if (!nearest || actor->position.distance(self.position) < distance) {
                nearest = actor;
                distance = actor->position.distance(self.position);
            }
        }
        // Tested before any strike, so a bot caught in the poison heads for the centre even with
        // an enemy in reach. The point lies within 350 of the centre, half the starting spread.
        if (self.position.distance(center) > outerRadius(area) || !nearest) {
            world.walk(self, world.randomPointNear(MAP, center, START_SPREAD / 2));
        } else if (standsToStrike(world, self, *nearest, BOT_REACH)) {
            const int skill = BOT_SKILLS[_server.random().between(0, countOf(BOT_SKILLS) - 1)];
            _server.topic<Combat>().cast(self, skill, nearest->position, {nearest->id});
        } else {
            world.walk(self, strikingPlace(world, self, *nearest, BOT_REACH));
        }
    }
}

// Thins out the bots only while more than eight entrants of any kind are left. It needs no copy of
// the field, so an area of bots alone comes to a decision as well.
void PeakRoyale::letBotsFall(Area& area) {
    if (survivorsOf(area) <= TARGET) return;
    std::vector<Ptr<PeakEntrant>> standing;
    for (const std::string& id : area.ids) {
        const auto entrant = entrantOf(id);
        if (entrant && entrant->isBot() && !entrant->isOut && entrant->bot->isAlive()) standing.push_back(entrant);
    }
    // A lone bot has no other to fall to.
    if (standing.size() < 2) return;
    // The server decides the fights among bots: the one with the fewest lives falls to a random other.
    const auto fallen = *std::ranges::min_element(standing, {}, &PeakEntrant::livesLeft);
    auto winner = standing.at(_server.random().between(0, countOf(standing) - 1));
    // Nobody may fall to himself, so the next in the list wins instead, wrapping at the end: with
    // 5 standing and the fallen at index 4, index 0 wins.
    if (winner == fallen)
        winner = standing.at((std::ranges::find(standing, fallen) - standing.begin() + 1) % standing.size());
    // The blow is worth all the life he has left and goes through Combat, not straight to his
    // lives, so that the fall is reported like one in a real fight.
    _server.topic<Combat>().hurt(*fallen->bot, fallen->bot->hp, *winner->bot);
}

}  // namespace dev
