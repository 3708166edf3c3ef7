#include "devserver/topics/areaWar/TerritoryWar.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "protocol/SysProtocol.h"
#include "schema/award.h"
#include "schema/territory_war.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

using AreaWarConst::AreaState;

constexpr int WAR_ACTIVITY = PlayHallDefine::ActivityIdList::AreaWar;
constexpr int MASTER_GIFT = 0;
constexpr int MASTER = 1;
constexpr int CLAIMED = 1;
// The client's texts for refusals.
constexpr int NOT_AT_WAR = 31042;
constexpr int NOT_RUNNING = 31004;
constexpr int CHEER_CLOSED = 31044;
constexpr int GIFT_LOCKED = 31030;
constexpr int DONATE_SHORT = 31031;
constexpr int GIFT_TAKEN = 31032;
constexpr int NOT_MASTER = 31045;
constexpr int NO_GUILD = 31005;

int state(AreaState value) {
    return static_cast<int>(value);
}

/// The war of a territory is fought over its pair's odd territory.
int foughtOf(int territory) {
    return territory == TerritoryWar::NO_MASTER || territory % 2 == 1 ? territory : territory - 1;
}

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
        const std::string guild = held ? std::to_string(GuildStore::FIRST_ID + row.id) : "0";
        _territories[row.id] = {.territory_id = row.id,
                                .state = held ? state(AreaState::Occupy) : state(AreaState::Empty),
                                .guild_id = guild};
    }
    addGmCommands();
    hookIntoTheWorld();
}

void TerritoryWar::hookIntoTheWorld() {
    Combat& combat = _server.topic<Combat>();
    combat.shields.push_back([this](const Actor& caster, const Actor& target) {
        return std::ranges::any_of(_fields, [&](const auto& field) { return field.second->shields(caster, target); });
    });
    combat.revivePoints.push_back([this](const Actor& actor) -> std::optional<Vec2> {
        for (const auto& [id, field] : _fields) {
            if (const auto point = field->revivePoint(actor)) return point;
        }
        return std::nullopt;
    });
    combat.wounded.connect({*this, [this](Actor& caster, Actor& target, std::int64_t) {
                                for (const auto& [id, field] : _fields) field->onWounded(caster, target);
                            }});
    _server.topic<World>().mapEntered.connect({*this, [this](Session& session) {
                                                   const auto actor = _server.topic<World>().actorOf(session);
                                                   if (!actor || actor->mapId != WarField::MAP) return;
                                                   const auto owner = _server.topic<World>().copyOwnerOf(session);
                                                   for (const auto& [id, field] : _fields) {
                                                       if (owner && *owner == field->owner()) field->onArrived(session);
                                                   }
                                               }});
    _server.topic<World>().describingPlayer.connect(
        {*this, [this](Session& session, MapPlayerRecord& record) { describe(session, record); }});
}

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

std::int64_t TerritoryWar::cycle() const {
    return _server.topic<Hall>().nextStartOf(WAR_ACTIVITY);
}

TerritoryWar::Phase TerritoryWar::phaseNow() const {
    if (_server.topic<Hall>().stateOf(WAR_ACTIVITY) == PlayHallDefine::ActivityNoticeState::Start) return Phase::War;
    const std::int64_t start = cycle();
    const std::int64_t now = _server.wholeNow();
    if (start > now && start - now <= AreaWarConst::StationBeforeSecond) return Phase::Station;
    return Phase::Idle;
}

void TerritoryWar::update(double) {
    const Phase now = phaseNow();
    if (now != _phase) {
        if (now == Phase::War && _phase == Phase::Idle) beginStationing();
        if (now == Phase::Station) beginStationing();
        if (now == Phase::War) beginWar();
        if (now == Phase::Idle && _phase == Phase::War) endWar();
        if (now == Phase::Idle && _phase == Phase::Station) endWar();
        _phase = now;
        tellInfo();
    }
    for (const auto& [id, field] : _fields) field->update(_server.now());
    // A flag that fell hands its territory to the winner at once.
    for (const auto& [id, field] : _fields) {
        if (!field->winner() || _territories.at(id).state != state(AreaState::Fight)) continue;
        const bool ownerless = id == NO_MASTER;
        const int rival = id + 1;
        const std::string winner = field->winner() == AreaWarConst::One || ownerless ? _territories.at(id).guild_id
                                                                                     : _territories.at(rival).guild_id;
        setTerritory(id, ownerless ? state(AreaState::Empty) : state(AreaState::Occupy), ownerless ? "0" : winner);
        if (!ownerless) setTerritory(rival, state(AreaState::Empty), "0");
        tellTerritories(ownerless ? std::vector{id} : std::vector{id, rival});
    }
}

void TerritoryWar::setTerritory(int id, int value, const std::string& guildId) {
    TerritoryRecord& record = _territories.at(id);
    record.state = value;
    record.guild_id = guildId;
}

void TerritoryWar::beginStationing() {
    for (const auto& [id, field] : _fields) field->close();
    _fields.clear();
    for (int pair = 1; pair <= PAIRS; ++pair) {
        const int fought = 2 * pair - 1;
        if (!_territories.contains(fought + 1)) break;
        // The guild that follows the holder in the sample list challenges it.
        const std::string holder = _territories.at(fought).guild_id;
        std::string challenger = std::to_string(GuildStore::FIRST_ID + fought + 1);
        if (challenger == holder) challenger = std::to_string(GuildStore::FIRST_ID + fought);
        setTerritory(fought, state(AreaState::Station), holder);
        setTerritory(fought + 1, state(AreaState::Station), challenger);
    }
    if (_territories.contains(NO_MASTER)) setTerritory(NO_MASTER, state(AreaState::Station), "0");
    std::vector<int> all;
    for (const auto& [id, record] : _territories) all.push_back(id);
    tellTerritories(all);
}

void TerritoryWar::beginWar() {
    std::vector<int> changed;
    for (auto& [id, record] : _territories) {
        const bool paired = id == NO_MASTER || (id % 2 == 1 && _territories.contains(id + 1) &&
                                                record.guild_id != "0" && _territories.at(id + 1).guild_id != "0");
        const int partner = id == NO_MASTER || id % 2 == 1 ? id : id - 1;
        const bool partnerPaired = id != partner && _territories.at(partner).guild_id != "0" && record.guild_id != "0";
        if (paired || partnerPaired) {
            record.state = state(AreaState::Fight);
            changed.push_back(id);
        }
    }
    tellTerritories(changed);
}

void TerritoryWar::endWar() {
    std::vector<int> changed;
    for (const auto& [id, field] : _fields) field->close();
    for (auto& [id, record] : _territories) {
        if (record.state == state(AreaState::Empty)) continue;
        const bool challenger = id != NO_MASTER && id % 2 == 0;
        record.state = challenger || id == NO_MASTER ? state(AreaState::Empty) : state(AreaState::Occupy);
        if (challenger || id == NO_MASTER) record.guild_id = "0";
        changed.push_back(id);
    }
    payCheers();
    tellTerritories(changed);
}

void TerritoryWar::payCheers() {
    for (const auto& session : _server.players()) {
        const std::string cheered = claimsOf(*session->character).cheer_guild_id;
        if (cheered == "0" || cheered.empty()) continue;
        const bool won = std::ranges::any_of(_territories, [&](const auto& entry) {
            return entry.second.guild_id == cheered && entry.second.state == state(AreaState::Occupy);
        });
        if (won) _server.topic<Purse>().pay(*session, {}, awardItems(AreaWarConst::AWARD_ID_CHEER_WIN), 0);
    }
}

void TerritoryWar::tellTerritories(const std::vector<int>& ids) {
    if (ids.empty()) return;
    SC_UPDATE_TERRITORY_LIST update{.war_num = PAIRS};
    Guilds& guilds = _server.topic<Guilds>();
    for (const int id : ids) {
        TerritoryRecord record = _territories.at(id);
        if (const auto guild = guilds.store().find(record.guild_id)) {
            record.guild_name = guild->record.name;
            record.guild_master_name = guild->record.master_name;
            record.fight = guild->record.fight;
        }
        update.territory_list.push_back(record);
    }
    for (const auto& session : _server.players()) session->send(update);
}

SC_TERRITORY_WAR_INFO& TerritoryWar::claimsOf(Character& character) {
    SC_TERRITORY_WAR_INFO& claims = character.kept<SC_TERRITORY_WAR_INFO>();
    std::int64_t& stamp = character.number("areaWar.cycle");
    if (stamp != cycle()) {
        stamp = cycle();
        claims = {.cheer_guild_id = "0"};
    }
    if (claims.cheer_guild_id.empty()) claims.cheer_guild_id = "0";
    return claims;
}

SC_TERRITORY_WAR_INFO TerritoryWar::infoFor(Session& session) {
    SC_TERRITORY_WAR_INFO info = claimsOf(*session.character);
    info.territory_list.clear();
    Guilds& guilds = _server.topic<Guilds>();
    for (TerritoryRecord record : _territories | std::views::values) {
        if (const auto guild = guilds.store().find(record.guild_id)) {
            record.guild_name = guild->record.name;
            record.guild_master_name = guild->record.master_name;
            record.fight = guild->record.fight;
        }
        info.territory_list.push_back(std::move(record));
    }
    info.next_start_time = cycle();
    info.is_cross = _isCross ? 1 : 0;
    info.war_num = PAIRS;
    return info;
}

void TerritoryWar::tellInfo() {
    for (const auto& session : _server.players()) session->send(infoFor(*session));
}

void TerritoryWar::onEntry(Session& session) {
    session.send(infoFor(session));
}

std::string TerritoryWar::guildIdOf(Session& session) const {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    return guild ? guild->record.id : "0";
}

int TerritoryWar::rankOf(Session& session) const {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    const auto member = guild ? guild->member(session.character->id()) : nullptr;
    return member ? member->guild_job : 0;
}

int TerritoryWar::territoryOf(Session& session) const {
    const std::string guild = guildIdOf(session);
    for (const auto& [id, record] : _territories) {
        if (guild != "0" && record.guild_id == guild) return id;
    }
    return NO_MASTER;
}

void TerritoryWar::onCheer(Session& session, const CS_TERRITORY_WAR_CHEER_GUILD& request) {
    SC_TERRITORY_WAR_INFO& claims = claimsOf(*session.character);
    const bool open = std::ranges::any_of(_territories | std::views::values, [&](const TerritoryRecord& record) {
        return record.guild_id == request.guild_id && request.guild_id != "0" &&
               (record.state == state(AreaState::Station) || record.state == state(AreaState::Fight));
    });
    if (!open || claims.cheer_guild_id != "0") return session.refuse(CS_TERRITORY_WAR_CHEER_GUILD::ID, CHEER_CLOSED);
    claims.cheer_guild_id = request.guild_id;
    _server.topic<Purse>().pay(session, {}, awardItems(AreaWarConst::AWARD_ID_CHEER), 0);
    session.send(SC_TERRITORY_WAR_CHEER_GUILD{request.guild_id});
    session.send(infoFor(session));
}

std::vector<RewardRecord> TerritoryWar::giftAwards(int territoryId, int giftId) const {
    if (giftId == MASTER_GIFT) {
        const auto row = ConfigManager::getTerritoryConfig(territoryId);
        return row ? row->master_occupy_award : std::vector<RewardRecord>{};
    }
    const auto gift = ConfigManager::getTerritoryWarGiftConfig(giftId);
    const auto awards = gift ? ConfigManager::getTerritoryWarGiftAwardConfig(
                                   territoryId * AreaWarConst::GIFT_KEY_AWARDS + gift->gift_award_id)
                             : nullptr;
    return awards ? awards->awards : std::vector<RewardRecord>{};
}

std::optional<std::string> TerritoryWar::cannotClaim(Session& session, int giftId) {
    const int territory = territoryOf(session);
    const TerritoryRecord& area = _territories.at(territory);
    const auto row = ConfigManager::getTerritoryConfig(territory);
    const bool holds =
        row && row->type == static_cast<int>(AreaWarConst::AreaType::Normal) && area.state == state(AreaState::Occupy);
    const auto& taken = claimsOf(*session.character).taken_list;
    if (guildIdOf(session) == "0") return std::to_string(NO_GUILD);
    if (area.state == state(AreaState::Fight)) return std::to_string(GIFT_LOCKED);
    if (std::ranges::find(taken, giftId) != taken.end()) return std::to_string(GIFT_TAKEN);
    if (giftId == MASTER_GIFT) {
        if (!holds) return std::to_string(GIFT_LOCKED);
        return rankOf(session) == MASTER ? std::nullopt : std::optional(std::to_string(NOT_MASTER));
    }
    const auto gift = ConfigManager::getTerritoryWarGiftConfig(giftId);
    if (!gift || (giftId != 1 && !holds)) return std::to_string(GIFT_LOCKED);
    if (_server.topic<Players>().get(session, AttributeConsts::UPDATE_TODAYGUILD_DONATE) < gift->daily_guild_donate)
        return std::to_string(DONATE_SHORT);
    return std::nullopt;
}

void TerritoryWar::onGift(Session& session, const CS_GET_TERRITORY_GIFT& request) {
    if (const auto refusal = cannotClaim(session, request.gift_id))
        return session.refuse(CS_GET_TERRITORY_GIFT::ID, std::stoi(*refusal));
    const auto awards = giftAwards(territoryOf(session), request.gift_id);
    if (!_server.topic<Purse>().pay(session, {}, awards, BagDefine::SourceType::AREA_WAR_WELFARE)) return;
    SC_TERRITORY_WAR_INFO& claims = claimsOf(*session.character);
    claims.taken_list.push_back(request.gift_id);
    if (request.gift_id == MASTER_GIFT) claims.master_gift_state = CLAIMED;
    session.send(SC_GET_TERRITORY_GIFT{request.gift_id});
}

WarField& TerritoryWar::fieldFor(int territory) {
    auto& field = _fields[territory];
    if (!field) field = std::make_unique<WarField>(_server, territory, fmt::format("areaWar:{}", territory));
    return *field;
}

Ptr<WarField> TerritoryWar::fieldOf(const Session& session) const {
    const auto actor = _server.topic<World>().actorOf(session);
    if (!actor) return nullptr;
    for (const auto& [id, field] : _fields) {
        if (field->place() == actor->place() && actor->mapId == WarField::MAP) return field.get();
    }
    return nullptr;
}

void TerritoryWar::onEnter(Session& session, const CS_ENTER_TERRITORY_WAR&) {
    if (_phase != Phase::War) return session.refuse(CS_ENTER_TERRITORY_WAR::ID, NOT_RUNNING);
    const int own = territoryOf(session);
    const int fought = foughtOf(own);
    if (_territories.at(own).state != state(AreaState::Fight))
        return session.refuse(CS_ENTER_TERRITORY_WAR::ID, NOT_AT_WAR);
    WarField& field = fieldFor(fought);
    if (field.isOver()) return session.refuse(CS_ENTER_TERRITORY_WAR::ID, NOT_AT_WAR);
    int camp = own == fought ? AreaWarConst::One : AreaWarConst::Other;
    if (own == NO_MASTER) {
        const auto known = field.fighter(session.character->id());
        camp = known
                   ? known->camp
                   : (field.campCount(AreaWarConst::One) <= field.campCount(AreaWarConst::Other) ? AreaWarConst::One
                                                                                                 : AreaWarConst::Other);
    }
    _lastField[session.character->id()] = fought;
    field.enter(session, camp);
}

void TerritoryWar::onLeaveWar(Session& session, const CS_LEAVE_TERRITORY_WAR&) {
    if (const auto field = fieldOf(session)) field->leave(session);
}

void TerritoryWar::onExchangeTank(Session& session, const CS_TERRITORY_WAR_EXCHANGE_TANK& request) {
    if (const auto field = fieldOf(session)) field->exchangeTank(session, request.pay_type, request.tank_type);
}

void TerritoryWar::onLeaveTank(Session& session, const CS_TERRITORY_WAR_LEAVE_TANK&) {
    if (const auto field = fieldOf(session)) field->leaveTank(session.character->id());
}

void TerritoryWar::onRank(Session& session, const CS_TERRITORY_WAR_PLAYER_RANK&) {
    const auto last = _lastField.find(session.character->id());
    if (last == _lastField.end() || !_fields.contains(last->second))
        return session.send(SC_TERRITORY_WAR_PLAYER_RANK{});
    session.send(_fields.at(last->second)->ranksFor(session.character->id()));
}

void TerritoryWar::onGroups(Session& session, const CS_REQUEST_GAME_GUILDS&) {
    SC_GAME_GUILDS groups;
    if (!_isCross) return session.send(groups);
    Guilds& guilds = _server.topic<Guilds>();
    for (const auto& [id, record] : _territories) {
        if (id == NO_MASTER || id % 2 == 0) continue;
        CrossServerGuildGroup group{.area_id = id};
        for (const int place : {id, id + 1}) {
            if (!_territories.contains(place)) continue;
            const auto guild = guilds.store().find(_territories.at(place).guild_id);
            if (guild) group.guilds_info.push_back({.guild_name = guild->record.name, .server_num = place});
        }
        groups.group_list.push_back(std::move(group));
    }
    session.send(groups);
}

void TerritoryWar::onAwardLog(Session& session, const CS_TERRITORY_WAR_AWARD_LOG&) {
    const auto last = _lastField.find(session.character->id());
    if (last == _lastField.end() || !_fields.contains(last->second)) return;
    const auto& logs = _fields.at(last->second)->logs;
    const auto log = logs.find(session.character->id());
    if (log != logs.end()) session.send(log->second);
}

void TerritoryWar::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    const auto inField = [this](Session& session, auto action) {
        if (const auto field = fieldOf(session)) action(*field);
    };
    gm.add("领地战", "时钟跳到下次领地战进驻开始", "warstation", [this](Session&, const Gm::Arguments&) {
        _server.topic<ServerClock>().jumpTo(cycle() - AreaWarConst::StationBeforeSecond + 1);
    });
    gm.add("领地战", "时钟跳到下次领地战开战", "warstart",
           [this](Session&, const Gm::Arguments&) { _server.topic<ServerClock>().jumpTo(cycle()); });
    gm.add("领地战", "推倒阵营c（1青营 2赤营）的帅旗", "warflag 2",
           [inField](Session& session, const Gm::Arguments& arguments) {
               inField(session, [&](WarField& field) { field.bringDownFlag(arguments.get(0, AreaWarConst::Other)); });
           });
    gm.add("领地战", "设置破坏系数", "wark 60", [inField](Session& session, const Gm::Arguments& arguments) {
        inField(session, [&](WarField& field) { field.setDestroyK(arguments.get(0, 0)); });
    });
    gm.add("领地战", "获得战争资源", "warres 500", [inField](Session& session, const Gm::Arguments& arguments) {
        inField(session, [&](WarField& field) { field.addResource(session.character->id(), arguments.get(0, 0)); });
    });
    gm.add("领地战", "设置今日帮派捐献", "wardonate 5000", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Players>().set(session, AttributeConsts::UPDATE_TODAYGUILD_DONATE, arguments.get(0, 0));
    });
    gm.add("领地战", "切换跨服领地战", "warcross", [this](Session&, const Gm::Arguments&) {
        _isCross = !_isCross;
        tellInfo();
    });
    gm.add("领地战", "让阵营c的一个机器人坐上战车", "wartank 2",
           [inField](Session& session, const Gm::Arguments& arguments) {
               inField(session, [&](WarField& field) { field.putBotInTank(arguments.get(0, AreaWarConst::Other)); });
           });
}

}  // namespace dev
