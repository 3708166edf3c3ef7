/*
 * Runs the territory war as a round of idle time, stationing and war, which update reads from the
 * hall's schedule and turns into changes of the territory table. An odd territory belongs to a
 * holder and the even one after it to the challenger, and both are fought over in one field, made
 * when the first player enters. A fallen flag settles its pair at once, and the war's end settles
 * the rest in favour of the holders. Fields stay readable after the war until the next stationing
 * clears them. The start time of the next war serves as the key for claims, cheers and gifts.
 */
#include "devserver/topics/areaWar/TerritoryWar.h"

#include <algorithm>
#include <ranges>

#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "schema/territory_war.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

using AreaWarConst::AreaState;

// The hall's key for the war: its state, its next start and its early end are all asked for under
// this id.
constexpr int WAR_ACTIVITY = PlayHallDefine::ActivityIdList::AreaWar;
// What the console says instead of that a command was carried out.
constexpr const char* NOT_IN_FIELD = "不在领地战的战场中";
constexpr const char* ONE_OF_THE_CAMPS = "阵营须为1（青营）或2（赤营）";
constexpr const char* NO_BOT_FREE_OF_A_TANK = "这一阵营没有未坐战车的机器人";

}  // namespace

TerritoryWar::TerritoryWar(Server& server) : Topic(server) {
    server.on(this, &TerritoryWar::onCheer);
    server.on(this, &TerritoryWar::onGift);
    server.on(this, &TerritoryWar::onEnter);
    server.on(this, &TerritoryWar::onLeaveWar);
    server.on(this, &TerritoryWar::onExchangeTank);
    server.on(this, &TerritoryWar::onLeaveTank);
    server.on(this, &TerritoryWar::onRank);
    server.on(this, &TerritoryWar::onGroups);
    server.on(this, &TerritoryWar::onAwardLog);
    // The odd territories begin held by the first sample guilds; their challengers station on the even ones.
    for (const TerritoryRow& row : ConfigManager::getTerritoryConfig()) {
        const bool held = row.id % 2 == 1 && row.id != NO_MASTER;
        // Territory 1 begins with guild FIRST_ID + 1 and territory 3 with FIRST_ID + 3, while 2
        // and 4 begin empty with "0".
        const std::string guild = held ? std::to_string(GuildStore::FIRST_ID + row.id) : "0";
        _territories[row.id] = {.territory_id = row.id,
                                .state = held ? stateOf(AreaState::Occupy) : stateOf(AreaState::Empty),
                                .guild_id = guild};
    }
    addGmCommands();
    hookIntoTheWorld();
}

// Joins the war to combat and world once, for all fields. The callbacks go through _fields each
// time they run, so fields can be made and cleared without being registered anew. They hold this
// topic by pointer, so it has to live as long as they may be called.
void TerritoryWar::hookIntoTheWorld() {
    Combat& combat = _server.topic<Combat>();
    combat.shields.push_back([this](const Actor& caster, const Actor& target) {
        return std::ranges::any_of(_fields, [&](const auto& field) { return field.second->shields(caster, target); });
    });
    combat.modeSkills.push_back([this](const Session& session, int skillId) {
        const auto player = _server.topic<World>().actorOf(session);
        return player && std::ranges::any_of(
                             _fields, [&](const auto& field) { return field.second->givesSkill(*player, skillId); });
    });
    // The first field that knows a point for the actor decides; an empty result says that no field
    // has one.
    combat.revivePoints.push_back([this](const Actor& actor) -> std::optional<Vec2> {
        for (const auto& [id, field] : _fields) {
            if (const auto point = field->revivePoint(actor)) return point;
        }
        return std::nullopt;
    });
    combat.middleRevivePoints.push_back([this](const Actor& actor) -> std::optional<Vec2> {
        for (const auto& [id, field] : _fields) {
            if (const auto point = field->middleRevivePoint(actor)) return point;
        }
        return std::nullopt;
    });
    // Each wound is passed to every field without a filter, so it is for the field to tell whether
    // the two concern it.
    combat.wounded.connect({*this, [this](Actor& caster, Actor& target, std::int64_t) {
                                for (const auto& [id, field] : _fields) field->onWounded(caster, target);
                            }});
    _server.topic<World>().mapEntered.connect({*this, [this](Session& session) { onWarMapEntered(session); }});
    _server.topic<World>().describingPlayer.connect(
        {*this, [this](Session& session, MapPlayerRecord& record) { describe(session, record); }});
}

// Matches the arriving player to a field by the owner of the map copy he is in. The field has to
// be in _fields by then, or he is sent away as one whose war is over.
void TerritoryWar::onWarMapEntered(Session& session) {
    World& world = _server.topic<World>();
    const auto actor = world.actorOf(session);
    if (!actor || actor->mapId != WarField::MAP) return;
    const auto owner = world.copyOwnerOf(session);
    for (const auto& [id, field] : _fields) {
        if (owner && *owner == field->owner()) return field->onArrived(session);
    }
    // One who was away while his war ended, and the fields were made anew for the next, finds no war there: he goes
    // back to where he came in from.
    if (!world.leaveCopy(session)) world.changeMap(session, World::HOME_MAP, world.entranceOf(World::HOME_MAP));
}

// Adds camp and tank to a player's record while his field is undecided and he is on the war map. A
// fighter who stands on another map is described without them, and so is one whose field is over.
void TerritoryWar::describe(Session& session, MapPlayerRecord& record) {
    for (const auto& [id, field] : _fields) {
        if (const auto entry = field->fighter(session.character->id())) {
            if (!field->isOver() && baseData(session).map_id == WarField::MAP) {
                record.camp = entry->camp;
                record.tank_type = entry->tankType;
            }
        }
    }
}

// The start time doubles as the cycle's number. Claims, cheer winners and master gifts are stored
// with it and lapse when the hall moves on to a later start.
std::int64_t TerritoryWar::cycle() const {
    return _server.topic<Hall>().nextStartOf(WAR_ACTIVITY);
}

// The running activity is asked for first, as the war outranks any countdown. Stationing covers
// the last StationBeforeSecond seconds before the start, with its first second included; a start
// that is not ahead of the clock does not count.
TerritoryWar::Phase TerritoryWar::phaseNow() const {
    if (_server.topic<Hall>().stateOf(WAR_ACTIVITY) == PlayHallDefine::ActivityNoticeState::Start) return Phase::War;
    const std::int64_t start = cycle();
    const std::int64_t now = _server.wholeNow();
    if (start > now && start - now <= AreaWarConst::StationBeforeSecond) return Phase::Station;
    return Phase::Idle;
}

// Works in a fixed order: the change of phase, then the fields, then the fallen flags, then the
// early end. A flag that falls during a field's update is thus settled in the same tick.
void TerritoryWar::update(double) {
    const Phase now = phaseNow();
    if (now != _phase) {
        // The clock can jump from Idle straight into the war, as the command warstart makes it do.
        // Stationing is then caught up on first, since beginWar needs the challengers in place.
        if (now == Phase::War && _phase == Phase::Idle) beginStationing();
        if (now == Phase::Station) beginStationing();
        if (now == Phase::War) beginWar();
        // Noted while the war runs because cycle() names the next one by the time the cheers are
        // paid.
        if (now == Phase::War) _warCycle = cycle();
        if (now == Phase::Idle && _phase == Phase::War) endWar(true);
        // Stationing that ends without a war clears the challengers but pays no cheers.
        if (now == Phase::Idle && _phase == Phase::Station) endWar(false);
        _phase = now;
        // Has to follow endWar: infoFor resets the claims to the new cycle, and the cheers that
        // payCheers reads would be gone.
        tellInfo();
    }
    for (const auto& [id, field] : _fields) field->update(_server.now());
    // A flag that fell hands its territory to the winner at once.
    for (const auto& [id, field] : _fields) {
        // The state is also the mark that a winner was dealt with: setTerritory takes the
        // territory out of Fight, so later ticks pass over it.
        if (!field->winner() || _territories.at(id).state != stateOf(AreaState::Fight)) continue;
        const bool ownerless = id == NO_MASTER;
        const int rival = id + 1;
        // The winner ends up on the odd territory: if Other wins field 3, the guild of 4 moves to
        // 3 and 4 becomes empty. Testing for the ownerless one here keeps the lookup of a rival
        // from being reached where there is none.
        const std::string winner = field->winner() == AreaWarConst::One || ownerless ? _territories.at(id).guild_id
                                                                                     : _territories.at(rival).guild_id;
        // The ownerless territory goes back to empty whichever camp won.
        setTerritory(id, ownerless ? stateOf(AreaState::Empty) : stateOf(AreaState::Occupy), ownerless ? "0" : winner);
        if (!ownerless) setTerritory(rival, stateOf(AreaState::Empty), "0");
        tellTerritories(ownerless ? std::vector{id} : std::vector{id, rival});
    }
    // No one is left to fight once every field that was fought in has its winner: the war is over for the world,
    // and the hall and the cities say so at once.
    const bool isFoughtOut =
        !_fields.empty() && std::ranges::all_of(_fields, [](const auto& field) { return field.second->isOver(); });
    // This only tells the hall. The territories are settled by endWar at a later update, when
    // phaseNow no longer reads War.
    if (_phase == Phase::War && isFoughtOut) _server.topic<Hall>().endEarly(WAR_ACTIVITY);
}

// Changes the table without telling anyone; the caller passes the ids to tellTerritories
// afterwards. The id must be in the table, as at() throws otherwise.
void TerritoryWar::setTerritory(int id, int value, const std::string& guildId) {
    TerritoryRecord& record = _territories.at(id);
    record.state = value;
    record.guild_id = guildId;
}

// Prepares the next war: drops the fields of the last one, sets a challenger against each holder
// and tells the players of every territory.
void TerritoryWar::beginStationing() {
    for (const auto& [id, field] : _fields) field->close();
    // Done here and not at the war's end, so that ranks and award logs can be read between the
    // wars.
    _fields.clear();
    for (int pair = 1; pair <= PAIRS; ++pair) {
        const int fought = 2 * pair - 1;
        // Pairs are expected without gaps: the first one that lacks its even territory ends the
        // loop.
        if (!_territories.contains(fought + 1)) break;
        // The guild that follows the holder in the sample list challenges it.
        const std::string holder = _territories.at(fought).guild_id;
        std::string challenger = std::to_string(GuildStore::FIRST_ID + fought + 1);
        // Keeps a guild from facing itself. For territory 3 the challenger is FIRST_ID + 4; if
        // that guild won the last war and holds 3 now, FIRST_ID + 3 challenges it instead.
        if (challenger == holder) challenger = std::to_string(GuildStore::FIRST_ID + fought);
        setTerritory(fought, stateOf(AreaState::Station), holder);
        setTerritory(fought + 1, stateOf(AreaState::Station), challenger);
    }
    if (_territories.contains(NO_MASTER)) setTerritory(NO_MASTER, stateOf(AreaState::Station), "0");
    std::vector<int> all;
    for (const auto& [id, record] : _territories) all.push_back(id);
    tellTerritories(all);
}

// Moves to Fight the pairs that have a guild on both sides, and the ownerless territory in any
// case. Only states change in the loop, while the tests read guild ids, so it does not matter
// which half of a pair is visited first.
void TerritoryWar::beginWar() {
    std::vector<int> changed;
    for (auto& [id, record] : _territories) {
        // Judges the odd half: 3 fights if 4 exists and both have a guild.
        const bool paired = id == NO_MASTER || (id % 2 == 1 && _territories.contains(id + 1) &&
                                                record.guild_id != "0" && _territories.at(id + 1).guild_id != "0");
        // An odd id is its own partner here, which makes partnerPaired false for it; for 4 the
        // partner is 3.
        const int partner = id == NO_MASTER || id % 2 == 1 ? id : id - 1;
        const bool partnerPaired = id != partner && _territories.at(partner).guild_id != "0" && record.guild_id != "0";
        if (paired || partnerPaired) {
            record.state = stateOf(AreaState::Fight);
            changed.push_back(id);
        }
    }
    tellTerritories(changed);
}

// Settles what no flag has decided: the holder of 3 keeps it as Occupy, while 4 loses its
// challenger and becomes empty. The fields are closed but kept in _fields.
void TerritoryWar::endWar(bool fought) {
    std::vector<int> changed;
    for (const auto& [id, field] : _fields) field->close();
    for (auto& [id, record] : _territories) {
        // Pairs decided by a flag have their even half empty already, so it is neither changed nor
        // sent again.
        if (record.state == stateOf(AreaState::Empty)) continue;
        const bool challenger = id != NO_MASTER && id % 2 == 0;
        record.state = challenger || id == NO_MASTER ? stateOf(AreaState::Empty) : stateOf(AreaState::Occupy);
        if (challenger || id == NO_MASTER) record.guild_id = "0";
        changed.push_back(id);
    }
    // Follows the loop because payCheers takes its winners from the territories in Occupy.
    if (fought) payCheers();
    tellTerritories(changed);
}

// Sends just the given territories, as they stand at the time of the call, to all players, and
// nothing at all for an empty list.
void TerritoryWar::tellTerritories(const std::vector<int>& ids) {
    if (ids.empty()) return;
    SC_UPDATE_TERRITORY_LIST update{.war_num = PAIRS};
    for (const int id : ids) update.territory_list.push_back(named(_territories.at(id)));
    for (const auto& session : _server.players()) session->send(update);
}

// Builds the whole window for one player from his own claims and the shared table. Through
// claimsOf it may reset his claims to the current cycle, so an unpaid cheer has to be dealt with
// before this is called.
SC_TERRITORY_WAR_INFO TerritoryWar::infoFor(Session& session) {
    // A copy, so that the territories and the guild's master gift filled in below do not end up in
    // the claims kept with the character.
    SC_TERRITORY_WAR_INFO info = claimsOf(*session.character);
    info.territory_list.clear();
    for (const TerritoryRecord& record : _territories | std::views::values)
        info.territory_list.push_back(named(record));
    info.next_start_time = cycle();
    info.is_cross = _isCross ? 1 : 0;
    info.war_num = PAIRS;
    showGuildClaims(session, info);
    return info;
}

// Built anew for each player, as the claims and the guild's gift differ from one to the next.
void TerritoryWar::tellInfo() {
    for (const auto& session : _server.players()) session->send(infoFor(*session));
}

void TerritoryWar::onEntry(Session& session) {
    // Comes first because infoFor would wipe the cheer of a war that ended while he was away.
    payCheer(session);
    session.send(infoFor(session));
}

// The table keeps guild ids alone; name, master and strength are filled into a copy when it is
// sent, so they are as current as the guild store. A guild that is not found leaves the record as
// it was.
TerritoryRecord TerritoryWar::named(TerritoryRecord record) const {
    if (const auto guild = _server.topic<Guilds>().store().find(record.guild_id)) {
        record.guild_name = guild->record.name;
        record.guild_master_name = guild->record.master_name;
        record.fight = guild->record.fight;
    }
    return record;
}

// The "0" for no guild is the same id that ownerless territories carry, so callers must rule it
// out before comparing the two.
std::string TerritoryWar::guildIdOf(Session& session) const {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    return guild ? guild->record.id : "0";
}

int TerritoryWar::rankOf(Session& session) const {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    const auto member = guild ? guild->member(session.character->id()) : nullptr;
    return member ? member->guild_job : 0;
}

// A challenger's even territory counts as its own while it is stationed or fighting there.
// NO_MASTER is the answer both for a guild without a territory and for a player without a guild.
int TerritoryWar::territoryOf(Session& session) const {
    const std::string guild = guildIdOf(session);
    for (const auto& [id, record] : _territories) {
        // Without the test for "0", a player with no guild would be given the first empty
        // territory.
        if (guild != "0" && record.guild_id == guild) return id;
    }
    return NO_MASTER;
}

void TerritoryWar::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    // The commands of the fight act on the field that the player stands in; elsewhere the console says so.
    const auto inField = [this](Session& session, auto action) {
        const auto field = fieldOf(session);
        if (!field) return _server.topic<Gm>().refuse(NOT_IN_FIELD);
        action(*field);
    };
    gm.add("领地战", "时钟跳到下次领地战进驻开始", "warstation", [this](Session&, const Gm::Arguments&) {
        // One second past the edge of the window: start minus now is then StationBeforeSecond - 1,
        // which phaseNow reads as Station.
        _server.topic<ServerClock>().jumpTo(cycle() - AreaWarConst::StationBeforeSecond + 1);
    });
    gm.add("领地战", "时钟跳到下次领地战开战", "warstart",
           [this](Session&, const Gm::Arguments&) { _server.topic<ServerClock>().jumpTo(cycle()); });
    gm.add("领地战", "推倒阵营c（1青营 2赤营）的帅旗", "warflag 2",
           [this, inField](Session& session, const Gm::Arguments& arguments) {
               const int camp = arguments.get(0, AreaWarConst::Other);
               // Checked before the field is looked for, so that bringDownFlag is given one of the
               // two camps and nothing else.
               if (camp != AreaWarConst::One && camp != AreaWarConst::Other)
                   return _server.topic<Gm>().refuse(ONE_OF_THE_CAMPS);
               // The territory changes hands in update, once the field reports a winner.
               inField(session, [&](WarField& field) { field.bringDownFlag(camp); });
           });
    gm.add("领地战", "设置破坏系数", "wark 60", [inField](Session& session, const Gm::Arguments& arguments) {
        inField(session, [&](WarField& field) { field.setDestroyK(arguments.get(0, 0)); });
    });
    gm.add("领地战", "获得战争资源", "warres 500", [inField](Session& session, const Gm::Arguments& arguments) {
        inField(session, [&](WarField& field) { field.addResource(session.character->id(), arguments.get(0, 0)); });
    });
    gm.add("领地战", "获得个人积分", "warscore 100", [inField](Session& session, const Gm::Arguments& arguments) {
        inField(session, [&](WarField& field) { field.addScore(session.character->id(), arguments.get(0, 0)); });
    });
    gm.add("领地战", "设置今日帮派捐献", "wardonate 5000", [this](Session& session, const Gm::Arguments& arguments) {
        // Sets the sum that cannotClaim holds against a gift's daily_guild_donate, so the gifts
        // can be tried without donating.
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_TODAYGUILD_DONATE, arguments.get(0, 0));
    });
    gm.add("领地战", "切换跨服领地战", "warcross", [this](Session&, const Gm::Arguments&) {
        // The switch decides whether onGroups lists any pairs, and tellInfo passes it to all
        // players as is_cross.
        _isCross = !_isCross;
        tellInfo();
    });
    gm.add("领地战", "让阵营c的一个机器人坐上战车", "wartank 2",
           [this, inField](Session& session, const Gm::Arguments& arguments) {
               inField(session, [&](WarField& field) {
                   if (!field.putBotInTank(arguments.get(0, AreaWarConst::Other)))
                       _server.topic<Gm>().refuse(NO_BOT_FREE_OF_A_TANK);
               });
           });
}

}  // namespace dev
