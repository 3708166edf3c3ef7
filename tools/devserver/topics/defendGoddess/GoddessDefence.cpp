#include "devserver/topics/defendGoddess/GoddessDefence.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "schema/goddess_fight.h"
#include "schema/guild_goddess.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/scene/model/consts/MapConsts.h"

namespace dev {
namespace {

constexpr auto RECORDS_FILE = "goddess_defence.store";
constexpr auto TAKEN = "goddess.taken.";
constexpr int KIND = LoopActivityDefine::TypeGuildDup;
// The client's texts for refusals.
constexpr int NOT_RUNNING = 8021;
constexpr int NOT_IN_GUILD = 3010;
constexpr int NO_ATTEMPTS = 2168;
constexpr int ONLY_OFFICERS_START = 6213;
constexpr int ONLY_OFFICERS_CONVENE = 6217;
constexpr int CONVENE_HOURS = 6211;

std::string ownerOf(const std::string& guildId) {
    return "goddess" + guildId;
}

}  // namespace

GoddessDefence::GoddessDefence(Server& server) : Topic(server) {
    server.on(this, &GoddessDefence::onPanel);
    server.on(this, &GoddessDefence::onFetchAward);
    server.on(this, &GoddessDefence::onConvene);
    server.on(this, &GoddessDefence::onStart);
    server.on(this, &GoddessDefence::onEnter);
    server.on(this, &GoddessDefence::onSkill);
    server.on(this, &GoddessDefence::onLeaveMap);
    World& world = server.topic<World>();
    world.mapEntered.connect({*this, [this](Session& session) { onArrived(session); }});
    // A member leaves the fight by any road off its copy: the way out, a flight, a GM move, a cut connection.
    world.movingOff.connect({*this, [this](Session& session, Place from) { leaveFight(session, from); }});
    world.disconnecting.connect({*this, [this](Session& session) {
                                     const auto actor = _server.topic<World>().actorOf(session);
                                     if (!actor) return;
                                     _cut = &session;
                                     leaveFight(session, actor->place());
                                     _cut = nullptr;
                                 }});
    world.copyRemoved.connect({*this, [this](Place place, const std::string&) { onCopyRemoved(place); }});
    server.topic<Combat>().monsterGone.connect({*this, [this](Actor& monster) { onMonsterGone(monster); }});
    load();
    addGmCommands();
}

void GoddessDefence::addGmCommands() {
    _server.topic<Gm>().add("活动", "守护女神的帮派次数恢复", "goddessattempts",
                            [this](Session& session, const Gm::Arguments&) {
                                const auto guild = guildOf(session);
                                if (!guild) return _server.topic<Gm>().refuse("你还没有帮派");
                                recordOf(guild->record.id).used = 0;
                                save();
                                session.send(panelFor(session));
                            });
    _server.topic<Gm>().add(
        "活动", "守护女神中击杀n只妖兵（不写为全部）", "goddesskill 2",
        [this](Session& session, const Gm::Arguments& arguments) { kill(session, arguments.get(0, -1)); });
}

void GoddessDefence::onEntry(Session& session) {
    const auto missed = _missedResults.find(session.character->id());
    if (missed == _missedResults.end()) return;
    session.send(missed->second);
    _missedResults.erase(missed);
}

bool GoddessDefence::isOpen() const {
    return _server.topic<Cycles>().isKindOpen(KIND);
}

// While the cycle clears the defence, its record stands still: no fight starts and nobody comes in.
bool GoddessDefence::isClearing() const {
    return _server.topic<Cycles>().stateOf(KIND) == LoopActivityDefine::StateClearing;
}

void GoddessDefence::load() {
    SavedFile::load(_server.options().dataFolder, RECORDS_FILE, [this](const nlohmann::json& saved) {
        for (const auto& [guildId, record] : saved.items()) {
            _records[guildId] = {.day = record.at("day").get<std::int64_t>(),
                                 .used = record.at("used").get<int>(),
                                 .best = record.at("best").get<int>()};
        }
    });
}

void GoddessDefence::save() const {
    nlohmann::json saved = nlohmann::json::object();
    for (const auto& [guildId, record] : _records)
        saved[guildId] = {{"day", record.day}, {"used", record.used}, {"best", record.best}};
    SavedFile::save(_server.options().dataFolder, RECORDS_FILE, saved);
}

Ptr<const GuildGoddessRow> GoddessDefence::stageRow(int stage) {
    const auto& rows = conf(table::guild_goddess_config).rows();
    return stage >= 1 && stage <= static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(stage - 1)] : nullptr;
}

GoddessDefence::Record& GoddessDefence::recordOf(const std::string& guildId) {
    Record& record = _records[guildId];
    const std::int64_t today = _server.topic<Days>().today();
    if (record.day != today) {
        record.day = today;
        record.used = 0;
    }
    return record;
}

int GoddessDefence::bestStageOf(const std::string& guildId) const {
    const auto record = _records.find(guildId);
    return record == _records.end() ? 0 : record->second.best;
}

int GoddessDefence::attemptsLeft(const std::string& guildId) {
    return std::max(0, AttemptsADay - recordOf(guildId).used);
}

// The guilds by their best stage; those of equal stage by their rank of the guild list.
int GoddessDefence::rankOf(const std::string& guildId) {
    std::vector<std::pair<int, std::string>> order;
    for (const auto& guild : _server.topic<Guilds>().store().ranked()) {
        const int best = bestStageOf(guild->record.id);
        if (best > 0) order.emplace_back(best, guild->record.id);
    }
    rankHighestFirst(order, &std::pair<int, std::string>::first);
    const auto at = std::ranges::find(order, guildId, &std::pair<int, std::string>::second);
    return at == order.end() ? 0 : static_cast<int>(at - order.begin()) + 1;
}

Ptr<Guild> GoddessDefence::guildOf(const Session& session) const {
    return _server.topic<Guilds>().store().guildOf(session.character->id());
}

bool GoddessDefence::isOfficer(Guild& guild, const std::string& playerId) {
    const auto member = guild.member(playerId);
    return member && (member->guild_job == GuildDefine::GUILD_POSITION_MAST ||
                      member->guild_job == GuildDefine::GUILD_POSITION_DEPUTYMAST);
}

SC_PANEL_INFO GoddessDefence::panelFor(Session& session) {
    SC_PANEL_INFO panel{.awardCfgName = std::string(table::guild_goddess_config.name),
                        .monsterCfgName = std::string(table::goddess_monster_config.name),
                        .skillCfgName = std::string(table::goddess_skill_config.name)};
    const auto guild = guildOf(session);
    if (!guild) return panel;
    const std::string& guildId = guild->record.id;
    panel.cur_stage = recordOf(guildId).best;
    panel.rank = rankOf(guildId);
    panel.residueTime = attemptsLeft(guildId);
    const auto fight = fightOf(guildId);
    panel.state = fight && fight->state == Fighting ? Fighting : NotFighting;
    for (int stage = 1; stage <= panel.cur_stage; ++stage) {
        if (session.character->number(TAKEN + std::to_string(stage)) != 0)
            panel.awardList.push_back({.id = stage, .state = 1});
    }
    return panel;
}

void GoddessDefence::onPanel(Session& session, const CS_PANEL_INFO&) {
    session.send(panelFor(session));
}

void GoddessDefence::onFetchAward(Session& session, const CS_FETCH_STAGE_AWARD& request) {
    const auto guild = guildOf(session);
    const std::string key = TAKEN + std::to_string(request.stage);
    const auto row = stageRow(request.stage);
    const bool isReached = guild && request.stage >= 1 && request.stage <= recordOf(guild->record.id).best;
    if (!isReached || !row || row->award_list_2.empty())
        return session.refuse(CS_FETCH_STAGE_AWARD::ID, text::AwardConditionNotMet);
    if (session.character->number(key) != 0) return session.refuse(CS_FETCH_STAGE_AWARD::ID, text::Claimed);
    // The box holds the award of the cycle's round: with none running it has nothing to give, and stays unclaimed.
    const auto cycle = _server.topic<Cycles>().running();
    const auto& awards = row->award_list_2;
    const auto entry = cycle ? std::ranges::find(awards, cycle->round, &GoddessRoundAward::cycle) : awards.end();
    if (entry == awards.end()) return session.refuse(CS_FETCH_STAGE_AWARD::ID, NOT_RUNNING);
    _server.topic<Bag>().giveAward(session, entry->award_id, BagDefine::SourceType::GM);
    session.character->number(key) = 1;
    session.send(SC_FETCH_STAGE_AWARD{.stage = request.stage});
}

std::vector<Ptr<Session>> GoddessDefence::onlineMembers(const std::string& guildId) const {
    std::vector<Ptr<Session>> members;
    const auto guild = _server.topic<Guilds>().store().find(guildId);
    if (!guild) return members;
    for (const auto& session : _server.players()) {
        if (guild->member(session->character->id())) members.push_back(session);
    }
    return members;
}

void GoddessDefence::onConvene(Session& session, const CS_CONVENE_GUILD_MEMBERS&) {
    const auto guild = guildOf(session);
    if (!guild) return session.refuse(CS_CONVENE_GUILD_MEMBERS::ID, NOT_IN_GUILD);
    if (!isOfficer(*guild, session.character->id()))
        return session.refuse(CS_CONVENE_GUILD_MEMBERS::ID, ONLY_OFFICERS_CONVENE);
    const std::int64_t now = _server.wholeNow();
    const int hour = Time::toDate(now).hour;
    if (hour < FirstConveneHour || hour > LastConveneHour)
        return session.refuse(CS_CONVENE_GUILD_MEMBERS::ID, CONVENE_HOURS);
    // The officer's button counts the seconds down; a call sooner than that would only crowd the members' screens.
    std::int64_t& convenedAt = recordOf(guild->record.id).convenedAt;
    if (now < convenedAt + ConveneSeconds) return;
    convenedAt = now;
    for (const auto& member : onlineMembers(guild->record.id)) {
        if (member.get() != &session) member->send(SC_RECEIVE_CONVENE{});
    }
}

void GoddessDefence::onEnter(Session& session, const CS_APPLY_ENTER_MAP&) {
    if (!isOpen()) return session.refuse(CS_APPLY_ENTER_MAP::ID, NOT_RUNNING);
    if (isClearing()) return session.refuse(CS_APPLY_ENTER_MAP::ID, text::ActivityNotOpen);
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::DefendGoddess, CS_APPLY_ENTER_MAP::ID)) return;
    // The sanctuary is entered from the field or a town, never out of another mode's map.
    const auto here = ConfigManager::getScene().find(baseData(session).map_id);
    const bool fromTheField =
        here && (here->type == MapConsts::MAP_TYPE_NORMAL || here->type == MapConsts::MAP_TYPE_SAFE);
    if (!fromTheField) return session.refuse(CS_APPLY_ENTER_MAP::ID, text::CannotEnterFromThisMap);
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.refuse(CS_APPLY_ENTER_MAP::ID, *refusal);
    const auto guild = guildOf(session);
    if (!guild) return session.refuse(CS_APPLY_ENTER_MAP::ID, NOT_IN_GUILD);
    if (attemptsLeft(guild->record.id) == 0) return session.refuse(CS_APPLY_ENTER_MAP::ID, NO_ATTEMPTS);
    if (liesDead(_server, session)) return;
    World& world = _server.topic<World>();
    world.enterCopy(session, SanctuaryMap, ownerOf(guild->record.id), world.entranceOf(SanctuaryMap));
}

void GoddessDefence::onStart(Session& session, const CS_REQUEST_START&) {
    const auto guild = guildOf(session);
    const auto fight = fightOf(session);
    // Members still on the copy when the activity closes may not start another fight.
    if (!isOpen() || !guild || !fight) return session.refuse(CS_REQUEST_START::ID, NOT_RUNNING);
    if (!isOfficer(*guild, session.character->id())) return session.refuse(CS_REQUEST_START::ID, ONLY_OFFICERS_START);
    if (fight->state == Fighting) return;
    if (isClearing()) return session.refuse(CS_REQUEST_START::ID, text::ActivityNotOpen);
    // After a fight the members still on the copy may start the next with an attempt that is left.
    if (attemptsLeft(guild->record.id) == 0) return session.refuse(CS_REQUEST_START::ID, NO_ATTEMPTS);
    begin(fight->state == Ended ? openFight(guild->record.id, fight->copy) : *fight);
}

void GoddessDefence::onLeaveMap(Session& session, const CS_APPLY_LEAVE_MAP&) {
    // The sanctuary's way out leaves only the sanctuary, not the copy of another mode.
    if (baseData(session).map_id != SanctuaryMap) return;
    _server.topic<World>().leaveCopy(session);
}

// The last member may leave by any road, a flight or another mode's entry among them: a fight that goes with its copy
// has used the guild's attempt all the same.
void GoddessDefence::onCopyRemoved(Place place) {
    if (place.mapId != SanctuaryMap) return;
    for (const auto& [guildId, fight] : _fights) {
        if (fight->copy != place.copy || fight->state != Fighting) continue;
        ++recordOf(guildId).used;
        save();
    }
    std::erase_if(_fights, [place](const auto& entry) { return entry.second->copy == place.copy; });
}

void GoddessDefence::leaveFight(Session& session, Place from) {
    const auto fight = fightOn(from);
    if (fight) {
        // The last member takes the fight's end with him, and the bots go back before the copy goes; one who leaves
        // the others takes what has been reached so far.
        const auto others = onCopy(*fight);
        const auto isHim = [&session](const auto& one) { return one.get() == &session; };
        const bool isLast = std::ranges::all_of(others, isHim);
        // A member whose connection is cut is no longer found on the copy, and the end would pay him nothing.
        const bool isFound = std::ranges::any_of(others, isHim);
        if (fight->state == Fighting) {
            if (!isLast || !isFound) settle(*fight, session);
            if (isLast) finish(*fight);
            // One cut off from the others' fight comes back to it: his result is for the next time he leaves.
            if (!isLast) _missedResults.erase(session.character->id());
        }
        if (isLast) sendHelpersHome(*fight);
    }
}

// The copy is made at the first arrival, and the fight with it; one that has ended makes room for the next.
void GoddessDefence::onArrived(Session& session) {
    const auto guild = guildOf(session);
    const auto owner = _server.topic<World>().copyOwnerOf(session);
    if (!guild || !owner || *owner != ownerOf(guild->record.id)) return;
    const auto known = fightOf(guild->record.id);
    if (!known || known->state == Ended)
        openFight(guild->record.id, _server.topic<World>().copyOf(SanctuaryMap, *owner));
    const auto fight = fightOf(session);
    if (!fight) return;
    // He is paid the stages reached while he is there: those already passed when he comes are not his.
    int& paid = fight->paidStages[session.character->id()];
    paid = std::max(paid, fight->reached);
    sendMonsters(*fight, session);
    sendTrace(*fight, &session);
    session.send(SC_SKILL_CD{.list = fight->cooldowns});
}

Ptr<GoddessDefence::Fight> GoddessDefence::fightOf(const std::string& guildId) {
    const auto fight = _fights.find(guildId);
    return fight == _fights.end() ? nullptr : fight->second.get();
}

Ptr<GoddessDefence::Fight> GoddessDefence::fightOn(Place place) {
    if (place.mapId != SanctuaryMap) return nullptr;
    for (const auto& [guildId, fight] : _fights) {
        if (fight->copy == place.copy) return fight.get();
    }
    return nullptr;
}

Ptr<GoddessDefence::Fight> GoddessDefence::fightOf(const Session& session) {
    const auto owner = _server.topic<World>().copyOwnerOf(session);
    const auto guild = guildOf(session);
    if (!owner || !guild || *owner != ownerOf(guild->record.id)) return nullptr;
    return fightOf(guild->record.id);
}

std::vector<Ptr<Session>> GoddessDefence::onCopy(const Fight& fight) const {
    std::vector<Ptr<Session>> sessions;
    for (const auto actor : _server.topic<World>().actorsOn({SanctuaryMap, fight.copy})) {
        if (const auto session = actor->session.get(); session && actor->as<MapPlayerRecord>())
            sessions.push_back(session);
    }
    return sessions;
}

void GoddessDefence::update(double dt) {
    const bool open = isOpen();
    if (_wasOpen && !open) endAll();
    _wasOpen = open;
    for (auto& [guildId, fight] : _fights) {
        fight->sinceStep += dt;
        if (fight->sinceStep < 1) continue;
        fight->sinceStep = 0;
        step(*fight);
    }
}

void GoddessDefence::endAll() {
    for (auto& [guildId, fight] : _fights) {
        if (fight->state == Fighting) finish(*fight);
    }
}

}  // namespace dev
