/*
 * Runs one war from the first entry to the payout. enter lists the player in _fighters and sends
 * him to the copy; the first onArrived learns the copy's number and sets up buildings and bots,
 * and from then on update drives the coefficient, the timed pay and the bots. The war ends once,
 * through finish when a flag falls or through close when the time runs out, and both set _winner
 * before anyone is paid. Fighters stay listed after leaving, so their scores survive a return.
 */
#include "devserver/topics/areaWar/WarField.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/Server.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/World.h"
#include "schema/territory_war.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

using AreaWarConst::ValueKey;

constexpr double RAISE_SECONDS = 30;
constexpr int RAISE_STEP = 10;
constexpr int MOST_DESTROY_K = 90;
constexpr double PAY_SECONDS = 10;
constexpr std::int64_t TIME_SCORE = 2, TIME_RESOURCE = 5;

}  // namespace

// A building whose actor is gone reads as 0, so one who enters late is told that it has fallen.
std::int64_t WarBuilding::hp() const {
    return actor ? actor->hp : 0;
}

WarField::WarField(Server& server, int territory, std::string owner)
    : _server(server), _territory(territory), _owner(std::move(owner)) {}

World& WarField::world() const {
    return _server.topic<World>();
}

// Names the war's copy only once _copy is set by the first arrival; until then it is 0.
Place WarField::place() const {
    return {MAP, _copy};
}

Vec2 WarField::baseOf(int camp) const {
    const auto point = camp == AreaWarConst::Other ? AreaWarConst::ON_HOOK_POS_OTHER : AreaWarConst::ON_HOOK_POS_ONE;
    return {point.x, point.y};
}

// Null for one who has never entered. The pointer leads into the map, where it stays good while
// other fighters are added.
Ptr<WarFighter> WarField::fighter(const std::string& id) {
    const auto found = _fighters.find(id);
    return found == _fighters.end() ? nullptr : Ptr(&found->second);
}

// Null also for a fighter who is listed but stands elsewhere, so what is sent through it reaches
// only those inside.
Ptr<Session> WarField::sessionOf(const std::string& id) const {
    const auto actor = world().find(id);
    return actor && actor->place() == place() ? Ptr<Session>(actor->session) : nullptr;
}

std::vector<Ptr<Session>> WarField::sessionsInside() const {
    std::vector<Ptr<Session>> sessions;
    if (_copy == 0) return sessions;
    for (const auto actor : world().actorsOn(place())) {
        if (actor->as<MapPlayerRecord>() && actor->session) sessions.emplace_back(actor->session);
    }
    return sessions;
}

std::vector<Ptr<Session>> WarField::sessionsInWar() const {
    std::vector<Ptr<Session>> sessions;
    for (const auto& [id, entry] : _fighters) {
        const auto session = _server.playerOf(id);
        // The owner of the copy is compared, not the place, because one still on his way in does
        // not stand there yet.
        if (session && world().copyOwnerOf(*session) == _owner) sessions.push_back(session);
    }
    return sessions;
}

int WarField::campCount(int camp) const {
    int count = 0;
    for (const auto& [id, fighter] : _fighters) {
        // A bot counts as long as its actor exists, even while it lies dead; a player counts only
        // while he stands in the copy.
        const bool inside = fighter.bot ? static_cast<bool>(fighter.bot) : static_cast<bool>(sessionOf(id));
        if (inside && fighter.camp == camp) ++count;
    }
    return count;
}

std::optional<int> WarField::campOfPlayer(const std::function<bool(const std::string& id)>& picks) const {
    // The map is ordered by id, so the first match is the lowest id, not the earliest to enter.
    for (const auto& [id, fighter] : _fighters) {
        if (!fighter.bot && picks(id)) return fighter.camp;
    }
    return std::nullopt;
}

void WarField::enter(Session& session, int camp) {
    const std::string id = session.character->id();
    // One who comes back finds his old entry: score, resource and counters stay, and only the name
    // and camp are written anew.
    WarFighter& entry = _fighters[id];
    entry.id = id;
    entry.name = baseData(session).name;
    entry.camp = camp;
    // Until someone has arrived, each entry moves the lock forward. After that it stands, and
    // latecomers get no lock of their own.
    if (_copy == 0) _lockUntil = _server.now() + LOCK_SECONDS;
    // Told before the map changes, so that the fight's countdown knows its end; the buildings follow on arrival.
    session.send(entryFor(entry));
    world().enterCopy(session, MAP, _owner, world().randomPointNear(MAP, baseOf(camp), BASE_SPREAD));
}

void WarField::onArrived(Session& session) {
    const auto entry = fighter(session.character->id());
    if (!entry) return;
    // One who was on his way in when the war ended has been paid with the others: he hears of its end, and is taken
    // out again to read its result.
    if (isOver()) {
        if (logs.contains(entry->id)) session.send(SC_TERRITORY_WAR_OVER{});
        return leave(session);
    }
    if (_copy == 0) {
        // The number is read from the first player to stand in the copy. It must be set before the
        // lines below, since place(), the buildings and the bots all use it.
        _copy = world().actorOf(session)->copy;
        // The war goes on, bots and buildings, while its players are away.
        world().holdCopy(place());
        _nextPay = _lockUntil + PAY_SECONDS;
        placeBuildings();
        addBots(AreaWarConst::One);
        addBots(AreaWarConst::Other);
    }
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_ATTRIB_CAMP, entry->camp);
    session.send(entryFor(*entry));
    sendCampValues();
}

void WarField::leave(Session& session) {
    const std::string id = session.character->id();
    // The tank is taken off while he is still in the field; his entry remains with tank type 0.
    if (const auto self = fighter(id); self && self->tankType != 0) setTank(*self, 0);
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_ATTRIB_CAMP, 0);
    world().leaveCopy(session);
    // campCount goes by where the players stand, so the numbers go out after he has been taken
    // out.
    sendCampValues();
}

SC_ENTER_TERRITORY_WAR WarField::entryFor(const WarFighter& fighter) const {
    SC_ENTER_TERRITORY_WAR entry{.camp = fighter.camp,
                                 .score = fighter.score,
                                 .resource = fighter.resource,
                                 .destroy_k = _destroyK,
                                 .tank_lv = fighter.tankLv,
                                 .lock_time = static_cast<std::int64_t>(_lockUntil)};
    // The totem reports its present holder, as its own camp field keeps the table's value. The
    // list is empty before the first arrival, which is why onArrived sends this packet again.
    for (const WarBuilding& building : _buildings) {
        entry.build_list.push_back({.id = building.id,
                                    .mon_id = building.monId,
                                    .camp = building.type == AreaWarConst::Totem ? _totemCamp : building.camp,
                                    .hp = building.hp(),
                                    .hp_max = building.hpMax});
    }
    return entry;
}

void WarField::update(double now) {
    if (_copy == 0) return;
    // Done before the tests below, so camps and tanks show during the lock and after the war's end
    // too.
    keepPlayersLooks();
    if (isOver() || now < _lockUntil) return;
    raiseCoefficient(now);
    payTime(now);
    for (auto& [id, entry] : _fighters) {
        if (entry.bot && now >= entry.actsAt) thinkBot(entry, now);
    }
}

void WarField::raiseCoefficient(double now) {
    const int steps = static_cast<int>((now - _lockUntil) / RAISE_SECONDS);
    // 95 seconds after the lock give 3 whole steps and so 30; the limit of 90 is reached after 270
    // seconds.
    const int reached = std::min(MOST_DESTROY_K, steps * RAISE_STEP);
    // Only ever raises: a lower value set by hand is lifted again at the next update.
    if (reached > _destroyK) setDestroyK(reached);
}

void WarField::setDestroyK(int value) {
    _destroyK = value;
    tellAll(SC_TERRITORY_WAR_VALUE_UPDATE{{{.key = static_cast<int>(ValueKey::DestroyK), .value = _destroyK}}});
}

void WarField::payTime(double now) {
    if (now < _nextPay) return;
    // Counted from now, not from the time that was due: a pay due at 100 but reached at 137 is
    // made once, and the next is due at 147.
    _nextPay = now + PAY_SECONDS;
    for (const auto& session : sessionsInside()) {
        if (const auto actor = world().actorOf(*session)) gain(*actor, TIME_SCORE, TIME_RESOURCE);
    }
}

void WarField::finish(int winner) {
    if (isOver()) return;
    // Set before the payment, because payEnd tells winners from losers by it.
    _winner = winner;
    world().releaseCopy(place());
    const auto inside = sessionsInside();
    for (const auto& session : sessionsInWar()) {
        const auto awards = payEnd(*session, *fighter(session->character->id()), true);
        // Those on their way in see the war's end when they arrive.
        if (std::ranges::find(inside, session) != inside.end())
            session->send(
                SC_TERRITORY_WAR_DESTROY_FLAG{.win_camp = winner, .countdown = LEAVE_COUNTDOWN, .award_list = awards});
        session->send(SC_TERRITORY_WAR_OVER{});
    }
}

void WarField::close() {
    world().releaseCopy(place());
    if (isOver()) return;
    _winner = winnerByTheClock();
    // Taken before the loop, as leave moves players out. Those still on their way in are paid here
    // as well, and onArrived takes them out.
    const auto inside = sessionsInside();
    for (const auto& session : sessionsInWar()) {
        payEnd(*session, *fighter(session->character->id()), false);
        session->send(SC_TERRITORY_WAR_OVER{});
        if (std::ranges::find(inside, session) != inside.end()) leave(*session);
    }
}

int WarField::winnerByTheClock() const {
    const auto row = ConfigManager::getTerritoryConfig(_territory);
    const bool ownerless = row && row->type == static_cast<int>(AreaWarConst::AreaType::NoMaster);
    // Scores do not matter on a held territory: camp One keeps it.
    if (!ownerless) return AreaWarConst::One;
    const auto scoreOf = [this](int camp) {
        const auto found = _totalScore.find(camp);
        return found == _totalScore.end() ? 0 : found->second;
    };
    // Camp Other needs strictly more: 500 to 500 goes to One, 501 to 500 to Other.
    return scoreOf(AreaWarConst::Other) > scoreOf(AreaWarConst::One) ? AreaWarConst::Other : AreaWarConst::One;
}

SC_TERRITORY_WAR_PLAYER_RANK WarField::ranksFor(const std::string& fighterId) const {
    const auto self = _fighters.find(fighterId);
    // One who has not fought here sees camp One as his own side.
    const int camp = self == _fighters.end() ? AreaWarConst::One : self->second.camp;
    std::vector<const WarFighter*> order;
    // A fighter who won no points holds no place: he is left out, as he is of the score's award.
    for (const auto& [id, entry] : _fighters)
        if (entry.score > 0) order.push_back(&entry);
    rankHighestFirst(order, &WarFighter::score);
    SC_TERRITORY_WAR_PLAYER_RANK ranks;
    for (const WarFighter* entry : order) {
        auto& list = entry->camp == camp ? ranks.self_list : ranks.enemy_list;
        // Places are counted within each camp. With 90 and 50 points in his camp and 70 in the
        // other, his list reads 1 and 2 and the enemy's 1. Equal scores still get different
        // places.
        list.push_back({.rank = static_cast<int>(list.size()) + 1,
                        .player_id = entry->id,
                        .player_name = entry->name,
                        .exchange_car = entry->tanks,
                        .destroy_tower = entry->towers,
                        .occupy_totem = entry->totems,
                        .kill = entry->kills,
                        .score = entry->score});
    }
    return ranks;
}

}  // namespace dev
