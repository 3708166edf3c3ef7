// The team's play with the world: recruitment, matching, following and gathering, the members' positions, the bots'
// own teams and their answers, and the game master's commands.
#include <algorithm>

#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/team/Teams.h"
#include "devserver/topics/world/Flights.h"
#include "devserver/topics/world/World.h"
#include "platform/ui/rich/Markup.h"
#include "schema/scene.h"
#include "schema/team_cfg.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/team/TeamDefine.h"

namespace dev {
namespace {

constexpr double MATCH_AFTER = 2;
/// How long a leader waits between two recruitment notices: a second less than his team window counts down, which
/// counts in whole seconds.
constexpr double RECRUIT_COOLDOWN = 4;
constexpr double BOT_JOINS_EVERY = 2.5;
constexpr double BOT_PAUSE = 1.5;
constexpr double REPORT_EVERY = 1;
constexpr double THINK_EVERY = 1;
constexpr int BOT_LEADS_EVERY = 3;
constexpr float BESIDE_LEADER = 80;
constexpr float FOLLOW_SLACK = 120;
constexpr int GATHER_CALL = 1;
constexpr int LEADER_POSITION = 2;
constexpr int FIELD_MAP = 102;
/// A bot leader goes between the village and the field this often, so that a player can follow him across maps.
constexpr double TRIP_PAUSE_LEAST = 30;
constexpr double TRIP_PAUSE_MOST = 50;
constexpr float ARRIVAL_SPREAD = 150;

using Attr = TeamDefine::TeamerAttrType;

// What the console says instead of that a command was carried out.
constexpr const char* NO_TEAM = "你还没有队伍";
constexpr const char* HAS_TEAM = "你已在队伍中";
constexpr const char* NO_FREE_BOT = "村庄与野外没有空闲的机器人";
constexpr const char* NO_FITTING_BOT = "村庄与野外没有队伍等级内的空闲机器人";

/// A copy (a dungeon's, a guild's home, an arena's) and a mode's map are entered and left only by their own ways: while
/// the leader stands on one, his followers are neither called nor flown after him, and wait where they are until he
/// comes out; a member who stands on one is not flown out to his leader.
bool isAwayFromTheOpenWorld(const Actor& actor) {
    return actor.copy != 0 || !isOpenWorldMap(actor.mapId);
}

std::string targetName(int mission) {
    const auto row = ConfigManager::getTeamCfg(mission);
    return row ? row->target_name : std::string();
}

}  // namespace

std::vector<std::string> Teams::freeBots() {
    std::vector<std::string> free;
    for (const int mapId : {World::HOME_MAP, FIELD_MAP}) {
        for (const auto& actor : world().actorsOn(mapId)) {
            if (actor->as<MapPlayerRecord>() && !actor->session && !teamOf(actor->id)) free.push_back(actor->id);
        }
    }
    return free;
}

std::vector<std::string> Teams::freeBotsFor(const ServerTeam& team) {
    std::vector<std::string> fitting = freeBots();
    std::erase_if(fitting, [&](const std::string& botId) { return !team.fits(levelOf(botId)); });
    return fitting;
}

// Every other bot team is a ring team, whose leader is of a level the ring takes; a bot of a lower level leads a free
// team in its place.
void Teams::foundBotTeams() {
    const std::vector<std::string> bots = freeBots();
    for (std::size_t index = 0; index < bots.size(); index += BOT_LEADS_EVERY) {
        const bool isSecondKind = (index / BOT_LEADS_EVERY) % 2 == 1;
        const bool leadsRing = isSecondKind && levelOf(bots[index]) >= ServerTeam::leastLevelOf(TeamDefine::ManyRing);
        ServerTeam& team = found(bots[index], leadsRing ? TeamDefine::ManyRing : TeamDefine::Free,
                                 TeamDefine::TeamMinLv, TeamDefine::TeamMaxLv);
        team.autoAgree = index % 2 == 0 ? 1 : 0;
        // Every other bot team has a second member, so that the hall shows teams of one and of two.
        if (isSecondKind && index + 1 < bots.size() && team.fits(levelOf(bots[index + 1]))) join(team, bots[index + 1]);
    }
}

void Teams::update(double) {
    const double now = _server.now();
    matchPlayers();
    if (now >= _nextThought) {
        _nextThought = now + THINK_EVERY;
        think();
    }
    if (now >= _nextReport) {
        _nextReport = now + REPORT_EVERY;
        reportPositions(false);
    }
}

void Teams::think() {
    followLeaders();
    travelWithBotLeaders();
    const double now = _server.now();
    for (auto& [id, team] : _teams) {
        if (team.botsWanted <= 0 || now < team.nextBotAt) continue;
        team.nextBotAt = now + BOT_JOINS_EVERY;
        fillWithBots(team);
        break;  // `join` may change the map of teams no further in this pass.
    }
}

void Teams::fillWithBots(ServerTeam& team) {
    if (team.isFull()) {
        team.botsWanted = 0;
        return;
    }
    const auto bots = freeBotsFor(team);
    if (bots.empty()) return;
    --team.botsWanted;
    join(team, bots.front());
}

void Teams::matchPlayers() {
    const double now = _server.now();
    for (auto entry = _matching.begin(); entry != _matching.end();) {
        const auto [playerId, matching] = *entry;
        if (now < matching.at + MATCH_AFTER) {
            ++entry;
            continue;
        }
        entry = _matching.erase(entry);
        if (teamOf(playerId)) continue;
        const int level = levelOf(playerId);
        const auto open = std::ranges::find_if(_teams, [&](const auto& pair) {
            const ServerTeam& team = pair.second;
            return team.mission == matching.mission && !team.isFull() && team.fits(level);
        });
        if (open != _teams.end()) {
            join(open->second, playerId);
        } else {
            // A team that the matching opens is for whoever seeks its target: every level that the target offers.
            ServerTeam& team = found(playerId, matching.mission, TeamDefine::TeamMinLv, TeamDefine::TeamMaxLv);
            team.botsWanted = TeamDefine::MAX_MEMBER - 1;
            team.nextBotAt = now + BOT_JOINS_EVERY;
        }
        return;  // one a tick: the loop above may have changed the list
    }
}

void Teams::onMatching(Session& session, const CS_TEAM_MATCHING& request) {
    if (Progress::refusesClosed(session, FuncId::Team, CS_TEAM_MATCHING::ID)) return;
    const std::string& self = session.character->id();
    if (teamOf(self)) return session.refuse(CS_TEAM_MATCHING::ID, text::AlreadyInTeam);
    if (!conf(table::team_cfg).find(request.mission))
        return session.refuse(CS_TEAM_MATCHING::ID, text::ChooseTargetToMatch);
    if (baseData(session).level < ServerTeam::leastLevelOf(request.mission))
        return session.refuse(CS_TEAM_MATCHING::ID, text::TeamLevelNotFit);
    _matching[self] = {.mission = request.mission, .at = _server.now()};
    session.send(SC_TEAM_MATCHING{.mission = request.mission});
}

void Teams::onCancelMatching(Session& session, const CS_TEAM_CANCLE_MATCHING&) {
    _matching.erase(session.character->id());
    session.send(SC_TEAM_CANCLE_MATCHING{});
}

void Teams::onRecruit(Session& session, const CS_TEAM_RECRUIT&) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (!team || team->leaderId() != self) return session.refuse(CS_TEAM_RECRUIT::ID, text::OnlyLeaderMay);
    if (team->isFull()) return session.refuse(CS_TEAM_RECRUIT::ID, text::TeamIsFull);
    const double now = _server.now();
    if (now < team->recruitReadyAt) return session.refuse(CS_TEAM_RECRUIT::ID, text::RecruitCooling);
    team->recruitReadyAt = now + RECRUIT_COOLDOWN;
    _server.topic<Chat>().postSystem(
        fmt::format("{}的队伍（{}）正在招募队员", zel::escapeMarkup(baseData(session).name), targetName(team->mission)),
        1);
    _server.after(BOT_PAUSE, {*this, [this, teamId = team->id] {
                                  const auto found = _teams.find(teamId);
                                  if (found == _teams.end() || found->second.isFull()) return;
                                  const auto bots = freeBotsFor(found->second);
                                  if (!bots.empty()) apply(found->second, bots.front());
                              }});
}

void Teams::onConcentrate(Session& session, const CS_TEAM_CONCENTRATE& request) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (!team) return;
    const auto leader = world().find(team->leaderId());
    if (!leader || isAwayFromTheOpenWorld(*leader)) return;
    if (request.kind == LEADER_POSITION) {
        return session.send(SC_TEAM_CONCENTRATE{.kind = LEADER_POSITION,
                                                .caller_id = team->leaderId(),
                                                .map_id = leader->mapId,
                                                .x = leader->point().x,
                                                .y = leader->point().y});
    }
    if (request.kind != GATHER_CALL || team->leaderId() != self) return;
    const SC_TEAM_CONCENTRATE call{.kind = GATHER_CALL,
                                   .caller_id = self,
                                   .map_id = leader->mapId,
                                   .x = leader->point().x,
                                   .y = leader->point().y,
                                   .flag = request.flag};
    tellTeam(*team, call, self);
    for (const TeamPlace& member : team->members) {
        if (botOf(member.id) && member.id != self) botAnswersGather(*team, member.id);
    }
}

void Teams::botAnswersGather(ServerTeam& team, const std::string& botId) {
    _server.after(BOT_PAUSE, {*this, [this, teamId = team.id, botId] {
                                  const auto found = _teams.find(teamId);
                                  if (found == _teams.end()) return;
                                  const auto place = found->second.place(botId);
                                  if (place && place->follow == 0) setFollow(found->second, *place, 1);
                              }});
}

// The flight goes where the leader stands, whatever the request names, and only where the member may fly himself.
void Teams::onFlyToLeader(Session& session, const CS_FLY_TO_LEADER&) {
    const auto team = teamOf(session.character->id());
    const auto self = world().actorOf(session);
    // One who has fallen rises where he fell or at a revival point, never beside his leader on a fresh map.
    if (!team || !self || !self->isAlive()) return;
    if (self->copy != 0) return session.refuse(CS_FLY_TO_LEADER::ID, text::NotInsideDungeon);
    const auto leader = world().find(team->leaderId());
    if (!leader || leader->id == self->id || isAwayFromTheOpenWorld(*leader)) return;
    const auto to = ConfigManager::getScene(leader->mapId);
    if (const auto objection = flightRefusal(_server, session, *self, *to))
        return session.refuse(CS_FLY_TO_LEADER::ID, *objection, {std::to_string(to->min_level)});
    world().changeMap(session, leader->mapId, world().randomPointNear(leader->mapId, leader->position, BESIDE_LEADER));
}

void Teams::followLeaders() {
    // A bot that follows keeps its leader as the centre of its strolls.
    for (auto& [id, team] : _teams) {
        const auto leader = world().find(team.leaderId());
        if (!leader) continue;
        for (const TeamPlace& member : team.members) {
            const auto bot = botOf(member.id);
            if (!bot || member.id == team.leaderId() || member.follow == 0 || bot->mapId != leader->mapId) continue;
            bot->home = leader->position;
            if (bot->position.distance(leader->position) > FOLLOW_SLACK)
                world().walk(*bot, world().randomPointNear(bot->mapId, leader->position, BESIDE_LEADER));
        }
    }
}

void Teams::travelWithBotLeaders() {
    const double now = _server.now();
    for (auto& [id, team] : _teams) {
        const auto leader = botOf(team.leaderId());
        if (!leader || leader->copy != 0 || (leader->mapId != World::HOME_MAP && leader->mapId != FIELD_MAP)) continue;
        const bool isPlanned = team.nextTripAt != 0;
        if (isPlanned && now < team.nextTripAt) continue;
        team.nextTripAt = now + _server.random().real(TRIP_PAUSE_LEAST, TRIP_PAUSE_MOST);
        if (!isPlanned) continue;
        const int destination = leader->mapId == World::HOME_MAP ? FIELD_MAP : World::HOME_MAP;
        world().relocate(*leader, destination,
                         world().randomPointNear(destination, world().entranceOf(destination), ARRIVAL_SPREAD));
        leaderArrived(team, *leader);
    }
}

void Teams::leaderArrived(ServerTeam& team, const Actor& leader) {
    if (isAwayFromTheOpenWorld(leader)) return reportPositions(true);
    const SC_LEADER_FLY fly{.map_id = leader.mapId, .x = leader.point().x, .y = leader.point().y};
    for (const TeamPlace& member : team.members) {
        if (member.follow == 0 || member.id == leader.id) continue;
        const auto standing = world().find(member.id);
        if (standing && isAwayFromTheOpenWorld(*standing)) continue;
        if (const auto follower = _server.playerOf(member.id)) follower->send(fly);
        // A bot that follows goes along at once, as a client does when it is told of the flight.
        const auto bot = botOf(member.id);
        if (bot && bot->place() != leader.place())
            world().relocate(*bot, leader.place(),
                             world().randomPointNear(leader.mapId, leader.position, BESIDE_LEADER));
    }
    reportPositions(true);
}

void Teams::onMapEntered(Session& session) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (!team) return;
    const auto leader = world().actorOf(session);
    if (team->leaderId() == self && leader) return leaderArrived(*team, *leader);
    reportPositions(true);
}

void Teams::onLevelChanged(Session& session) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (!team) return;
    tellTeam(*team, SC_TEAM_MEMBER_ATTR{.player_id = self, .attrs = {{.key = Attr::Level, .value = levelOf(self)}}});
}

void Teams::onAttributeChanged(Session& session, int attribute, std::int64_t value) {
    if (attribute != AttributeConsts::UPDATE_FIGHT) return;
    const std::string& self = session.character->id();
    if (const auto team = teamOf(self))
        tellTeam(*team, SC_TEAM_MEMBER_ATTR{.player_id = self, .attrs = {{.key = Attr::Power, .value = value}}});
}

void Teams::reportPositions(bool isForced) {
    for (auto& [id, team] : _teams) {
        for (const TeamPlace& member : team.members) {
            const auto actor = world().find(member.id);
            if (!actor) continue;
            const MapPoint point = actor->point();
            const auto last = _reported.find(member.id);
            const bool hasMoved = last == _reported.end() || last->second.x != point.x || last->second.y != point.y ||
                                  _reportedMaps[member.id] != actor->mapId;
            if (!hasMoved && !isForced) continue;
            _reported[member.id] = point;
            _reportedMaps[member.id] = actor->mapId;
            tellTeam(team,
                     SC_TEAM_MEMBER_ATTR{.player_id = member.id,
                                         .attrs = {{.key = Attr::PosX, .value = point.x},
                                                   {.key = Attr::PosY, .value = point.y},
                                                   {.key = Attr::MapId, .value = actor->mapId}}},
                     member.id);
        }
    }
}

void Teams::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("组队", "解散自己的队伍", "teamdismiss", [this](Session& session, const Gm::Arguments&) {
        const auto team = teamOf(session.character->id());
        if (!team) return _server.topic<Gm>().refuse(NO_TEAM);
        dissolve(*team);
    });
    gm.add("组队", "机器人邀请自己入队", "teaminvite", [this](Session& session, const Gm::Arguments&) {
        if (teamOf(session.character->id())) return _server.topic<Gm>().refuse(HAS_TEAM);
        const auto bots = freeBots();
        if (bots.empty()) return _server.topic<Gm>().refuse(NO_FREE_BOT);
        const auto bot = botOf(bots.front())->as<MapPlayerRecord>();
        invite(session, bots.front(), bot->name.value_or(""), bot->level, TeamDefine::Free);
    });
    gm.add("组队", "机器人申请入队", "teamapply 2", [this](Session& session, const Gm::Arguments& arguments) {
        const auto team = teamOf(session.character->id());
        if (!team) return _server.topic<Gm>().refuse(NO_TEAM);
        const auto bots = freeBotsFor(*team);
        if (bots.empty()) return _server.topic<Gm>().refuse(NO_FITTING_BOT);
        const int count = std::min(arguments.get(0, 2), static_cast<int>(bots.size()));
        for (int index = 0; index < count; ++index) apply(*team, bots.at(static_cast<std::size_t>(index)));
    });
}

}  // namespace dev
