/*
 * Keeps teams of players and bots in memory and tells members, friends and onlookers on the map
 * what has changed. Founding, joining, removal and handing on the lead alter the stored team first
 * and send afterwards, since the messages are built from what is stored. Dissolving tells the
 * members first, because the member list goes with the team. The front member is the leader, so
 * the order of the list decides who leads. Bots have no session, so packets pass them by. Delayed
 * work holds ids, not references, as a team may be gone by the time it runs.
 */
#include "devserver/topics/team/Teams.h"

#include <algorithm>

#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/friend/Friends.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "schema/task.h"
#include "texts/common.h"
#include "texts/team.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/team/TeamDefine.h"

namespace dev {
namespace {

constexpr int ONLINE = 1;
constexpr int LEADER = 1;
constexpr int MEMBER = 2;

}  // namespace

// The result points into the members vector, so it holds only until a member is added, removed or
// moved.
Ptr<TeamPlace> ServerTeam::place(const std::string& playerId) {
    const auto found = std::ranges::find(members, playerId, &TeamPlace::id);
    return found == members.end() ? nullptr : &*found;
}

// The ring's teams take players from the level at which its task is offered; the fifty of the target window is only
// the lowest bound that the window offers for them.
int ServerTeam::leastLevelOf(int target) {
    // Any other target sets no lower bound, and neither does the ring when its task has no row.
    if (target != TeamDefine::ManyRing) return 0;
    const auto ring = ConfigManager::getTask(TaskDefine::TeamTaskID);
    return ring ? ring->level : 0;
}

// The two bounds may come in either order: with a lowest level of 0, a request for 60 and 40 is
// kept as 40 to 60. A ring task offered at level 30 would turn 10 and 80 into 30 and 80. The clamp
// needs the lowest level to be no higher than TeamMaxLv.
void ServerTeam::setTarget(int target, int firstLevel, int secondLevel) {
    // A player under level ten asks for a lowest level of 0.
    const int lowest = leastLevelOf(target);
    mission = target;
    minLv = std::clamp(std::min(firstLevel, secondLevel), lowest, TeamDefine::TeamMaxLv);
    maxLv = std::clamp(std::max(firstLevel, secondLevel), lowest, TeamDefine::TeamMaxLv);
}

bool ServerTeam::isFull() const {
    return static_cast<int>(members.size()) >= TeamDefine::MAX_MEMBER;
}

Teams::Teams(Server& server) : Topic(server) {
    server.on(this, &Teams::onCreateTeam);
    server.on(this, &Teams::onList);
    server.on(this, &Teams::onInfo);
    server.on(this, &Teams::onApply);
    server.on(this, &Teams::onAgreeApply);
    server.on(this, &Teams::onRefuseApply);
    server.on(this, &Teams::onInvite);
    server.on(this, &Teams::onAgreeInvite);
    server.on(this, &Teams::onRefuseInvite);
    server.on(this, &Teams::onDelete);
    server.on(this, &Teams::onChangeLeader);
    server.on(this, &Teams::onAutoAgree);
    server.on(this, &Teams::onReviseMission);
    server.on(this, &Teams::onRecruit);
    server.on(this, &Teams::onTaskState);
    server.on(this, &Teams::onMatching);
    server.on(this, &Teams::onCancelMatching);
    server.on(this, &Teams::onFollowState);
    server.on(this, &Teams::onConcentrate);
    server.on(this, &Teams::onFlyToLeader);
    // Gives the sessions of the whole team, the asker's own included. Bots and members off line
    // have none and are left out; without a team the list is empty.
    server.topic<Chat>().teamOf = [this](Session& session) {
        std::vector<Ptr<Session>> reached;
        if (const auto team = teamOf(session.character->id())) {
            for (const TeamPlace& member : team->members) {
                if (const auto other = _server.playerOf(member.id)) reached.push_back(other);
            }
        }
        return reached;
    };
    server.topic<Friends>().teamIdOf = [this](const std::string& playerId) {
        const auto team = teamOf(playerId);
        // 0 can stand for no team because found() numbers teams from 1.
        return team ? team->id : std::int64_t{0};
    };
    // Fills the same two fields as tellTeamChange, by the same rule; a change to one has to be
    // made in the other, or onlookers would see a different team depending on which of the two
    // reached them.
    world().describingPlayer.connect({*this, [this](Session& session, MapPlayerRecord& record) {
                                          const auto team = teamOf(session.character->id());
                                          record.team_id = team ? team->id : 0;
                                          record.team_leader = team && team->leaderId() == record.id ? 1 : 0;
                                      }});
    world().mapEntered.connect({this, &Teams::onMapEntered});
    // A bot that has gone leaves its team, which a leader gone would leave without a face in the hall.
    world().botRemoved.connect({*this, [this](const std::string& botId) {
                                    if (const auto team = teamOf(botId)) remove(*team, botId);
                                }});
    server.topic<Players>().levelChanged.connect({this, &Teams::onLevelChanged});
    server.topic<Players>().attributeChanged.connect({this, &Teams::onAttributeChanged});
    addGmCommands();
    foundBotTeams();
}

World& Teams::world() const {
    return _server.topic<World>();
}

// A bot is known by what its actor lacks: it has a player's record, which rules out monsters and
// pets, but no session behind it.
Ptr<Actor> Teams::botOf(const std::string& playerId) const {
    const auto actor = world().find(playerId);
    return actor && actor->as<MapPlayerRecord>() && !actor->session ? actor : nullptr;
}

bool Teams::isOnline(const std::string& playerId) const {
    return _server.playerOf(playerId) || botOf(playerId);
}

// Searches the teams in order of id and stops at the first that has the player, which relies on
// nobody being in two. The pointer outlives the adding or dropping of other teams, since a
// std::map never moves its elements.
Ptr<ServerTeam> Teams::teamOf(const std::string& playerId) {
    for (auto& [id, team] : _teams) {
        if (team.place(playerId)) return &team;
    }
    return nullptr;
}

int Teams::levelOf(const std::string& playerId) {
    // The world is asked before the stored characters, here and in entryOf. A character's level is
    // found whether he is on line or not; an id known to neither gives 0.
    if (const auto bot = botOf(playerId)) return bot->as<MapPlayerRecord>()->level;
    const auto character = _server.characters().find(playerId);
    return character ? baseData(*character).level : 0;
}

// What members are told.

std::optional<TeamMemberEntry> Teams::entryOf(const std::string& playerId) {
    // A bot is described wholly from its actor and map record, and counts as on line for as long
    // as it stands in the world.
    if (const auto bot = botOf(playerId)) {
        const MapPlayerRecord& looks = *bot->as<MapPlayerRecord>();
        return TeamMemberEntry{.id = playerId,
                               .name = looks.name.value_or(""),
                               .level = looks.level,
                               .hp = bot->hp,
                               .hp_max = bot->maxHp,
                               .avatar_id = looks.avatar,
                               .dress_id = looks.dress,
                               .sex = looks.sex,
                               .job = looks.job,
                               .vip = looks.vip,
                               .is_online = ONLINE,
                               .map_id = bot->mapId,
                               .pos_x = bot->point().x,
                               .pos_y = bot->point().y,
                               .guild_name = looks.guild_name,
                               .fight = looks.fight};
    }
    const auto character = _server.characters().find(playerId);
    // An id that belongs to no bot and no character gives no entry; infoOf then leaves that member
    // out of the list.
    if (!character) return std::nullopt;
    const PlayerBaseData& data = baseData(*character);
    TeamMemberEntry entry{.id = playerId,
                          .name = data.name,
                          .level = data.level,
                          .hp = data.hp,
                          .hp_max = data.max_hp,
                          .avatar_id = data.avatar,
                          .dress_id = data.dress,
                          .sex = data.sex,
                          .job = data.job,
                          .vip = _server.topic<Recharge>().vipLevel(*character),
                          .is_online = _server.playerOf(playerId) ? ONLINE : 0,
                          .map_id = data.map_id,
                          .pos_x = data.pos_x,
                          .pos_y = data.pos_y,
                          .fight = data.fight};
    // The actor's place is fresher than the stored one, so it wins while the player stands on a
    // map. A member off line is shown where his data last put him.
    if (const auto actor = world().find(playerId)) {
        entry.map_id = actor->mapId;
        entry.pos_x = actor->point().x;
        entry.pos_y = actor->point().y;
    }
    return entry;
}

std::optional<TeamMemberEntry> Teams::entryOf(ServerTeam& team, const TeamPlace& place) {
    auto entry = entryOf(place.id);
    if (!entry) return std::nullopt;
    const bool isLeader = team.leaderId() == place.id;
    entry->position = isLeader ? LEADER : MEMBER;
    // The leader is reported with state 1 whatever his own follow value says; the others report
    // theirs.
    entry->state = isLeader ? 1 : place.follow;
    entry->enter_time = place.joined;
    return entry;
}

SC_TEAM_INFO Teams::infoOf(ServerTeam& team) {
    SC_TEAM_INFO info{.team = {.id = team.id,
                               .is_agree = team.autoAgree,
                               .mission = team.mission,
                               .min_lv = team.minLv,
                               .max_lv = team.maxLv}};
    for (const TeamPlace& place : team.members) {
        if (auto entry = entryOf(team, place)) info.members.push_back(std::move(*entry));
    }
    return info;
}

TeamHallEntry Teams::hallEntryOf(ServerTeam& team) {
    // Should the leader have no entry, the team is still listed, with his id but a blank name and
    // default looks.
    const auto leader = entryOf(team.leaderId()).value_or(TeamMemberEntry{});
    return {.id = team.id,
            .leader_id = team.leaderId(),
            .leader_name = leader.name,
            .leader_level = leader.level,
            .leader_avatar = leader.avatar_id,
            .leader_vip = leader.vip,
            .mission = team.mission,
            .member_num = static_cast<int>(team.members.size()),
            .min_lv = team.minLv,
            .max_lv = team.maxLv,
            .guild_name = leader.guild_name,
            .task_state = team.taskState};
}

void Teams::sendInfo(Session& session) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    // Having no team is answered with an empty packet, not with silence. onResume calls this
    // without checking, so a player whose team went in the meantime hears of it too.
    if (!team) return session.send(SC_TEAM_INFO{});
    session.send(infoOf(*team));
    session.send(SC_TEAM_FOLLOW_STATE{.player_id = self, .state = team->place(self)->follow});
}

void Teams::tellApplicants(ServerTeam& team, std::vector<TeamMemberEntry> added, std::vector<std::string> withdrawn) {
    // Carries only the changes to the list, not the list itself. A bot or a leader off line is
    // told nothing, while team.applicants still keeps the names.
    if (const auto leader = _server.playerOf(team.leaderId()))
        leader->send(SC_TEAM_APPLY{.list = std::move(added), .del_list = std::move(withdrawn)});
}

// Call this only after the team has been changed or dropped, because it looks the membership up
// again. A player without an actor on a map reaches his friends only, a bot only the onlookers.
void Teams::tellTeamChange(const std::string& playerId) {
    if (const auto session = _server.playerOf(playerId)) _server.topic<Friends>().tellFriends(*session, true);
    const auto actor = world().find(playerId);
    if (!actor) return;
    const auto record = actor->as<MapPlayerRecord>();
    if (!record) return;
    const auto team = teamOf(playerId);
    // The record is updated along with the broadcast, as it is what describes the actor to others;
    // leaving resets both values to 0.
    record->team_id = team ? team->id : 0;
    record->team_leader = team && team->leaderId() == playerId ? 1 : 0;
    world().broadcast(
        actor->mapId,
        SC_MAP_UPDATEATTR{.actor_id = playerId,
                          .attrs = {{.type = AttributeConsts::UPDATE_TEAM_ID, .value = record->team_id},
                                    {.type = AttributeConsts::UPDATE_TEAM_LEADER, .value = record->team_leader}}});
}

// Membership.

ServerTeam& Teams::found(const std::string& leaderId, int mission, int minLv, int maxLv) {
    // The caller has to make sure that the leader has no team yet: nothing here checks, and teamOf
    // would go on finding the older team, which has the lower id.
    const std::int64_t id = ++_lastTeamId;
    ServerTeam& team = _teams[id] = {.id = id};
    team.setTarget(mission, minLv, maxLv);
    // The leader must be in the list before anything is sent, since leaderId() reads the front
    // member and would have none to read.
    team.members.push_back({.id = leaderId, .joined = _server.wholeNow(), .follow = 1});
    withdrawApplications(leaderId);
    _matching.erase(leaderId);
    if (const auto session = _server.playerOf(leaderId)) session->send(infoOf(team));
    tellTeamChange(leaderId);
    return team;
}

void Teams::withdrawApplications(const std::string& playerId) {
    for (auto& [id, team] : _teams) {
        // Only the leaders whose lists really held the player get a message. The id must not be a
        // reference into an applicants list, because the erasure would change it before it is
        // sent.
        if (std::erase(team.applicants, playerId) > 0) tellApplicants(team, {}, {playerId});
    }
}

void Teams::join(ServerTeam& team, const std::string& playerId) {
    // Every road in asks first; this holds a team of three shut to the roads that ask nothing (a team taking all).
    if (team.isFull() || teamOf(playerId)) return;
    // This clears his application to the joined team too, so its leader sees him leave the list of
    // applicants.
    withdrawApplications(playerId);
    _matching.erase(playerId);
    // Join times grow from one member to the next even within the same second: if the last member
    // joined at 1000 and the clock still says 1000, the newcomer gets 1001.
    const std::int64_t joined = std::max(_server.wholeNow(), team.members.back().joined + 1);
    team.members.push_back({.id = playerId, .joined = joined});
    const TeamPlace& place = team.members.back();
    // The others get just the new member's entry; the newcomer is left out here and gets the whole
    // team below.
    if (const auto entry = entryOf(team, place))
        tellTeam(team, SC_TEAM_MEMBER_UPDATE{.team_id = team.id, .member = *entry}, playerId);
    if (const auto session = _server.playerOf(playerId)) session->send(infoOf(team));
    tellTeamChange(playerId);
    // This comes last because a change of lead is told to the whole team, and the newcomer has to
    // know the team before he hears of its new leader.
    if (const auto session = _server.playerOf(playerId); session && Tasks::holdsTeamRing(*session))
        giveRingLeadTo(playerId);
}

void Teams::giveRingLeadTo(const std::string& playerId) {
    const auto team = teamOf(playerId);
    // A player who leads keeps the lead; only a bot gives way, and only in a team whose target is
    // the ring.
    if (team && team->mission == TeamDefine::ManyRing && botOf(team->leaderId())) handLead(*team, playerId);
}

void Teams::remove(ServerTeam& team, const std::string& playerId) {
    const bool wasLeader = team.leaderId() == playerId;
    std::erase_if(team.members, [&](const TeamPlace& place) { return place.id == playerId; });
    // A copy, guarded against the empty list, where leaderId() would have no front member to read.
    // The erasure keeps the order of the rest, so the one who stood second now leads.
    std::string leaderId = team.members.empty() ? std::string() : team.leaderId();
    if (wasLeader && !team.members.empty()) {
        team.members.front().follow = 1;
        // Applications were made to the former leader, so the next one starts with an empty list,
        // as in handLead.
        team.applicants.clear();
    }
    const SC_TEAM_DELETE told{.player_id = playerId, .leader_id = leaderId};
    // He is no longer among the members, so tellTeam would miss him. When the last member goes,
    // the leader id sent is empty.
    if (const auto removed = _server.playerOf(playerId)) removed->send(told);
    tellTeam(team, told);
    tellTeamChange(playerId);
    if (wasLeader && !leaderId.empty()) tellTeamChange(leaderId);
    // An empty team has to go here: dropIfNobodyPlays would keep it, as "all members are bots"
    // holds for an empty list. Either call may destroy the team, so callers must not touch it
    // after remove().
    if (team.members.empty()) return drop(team.id);
    dropIfNobodyPlays(team);
}

void Teams::dissolve(ServerTeam& team) {
    tellTeam(team, SC_TEAM_DISMISS{});
    // The copy outlives the team, which drop() destroys. The members' records are refreshed only
    // afterwards, so that teamOf finds nothing and the team id goes back to 0.
    const std::vector<TeamPlace> former = team.members;
    drop(team.id);
    for (const TeamPlace& member : former) tellTeamChange(member.id);
}

void Teams::drop(std::int64_t teamId) {
    _teams.erase(teamId);
}

// A team stays while one player is on line or while it consists of bots alone. A player off line
// left with two bots meets neither condition, so that team is dissolved.
void Teams::dropIfNobodyPlays(ServerTeam& team) {
    const bool isPlayed = std::ranges::any_of(
        team.members, [this](const TeamPlace& member) { return bool(_server.playerOf(member.id)); });
    const bool isBotsOwn =
        std::ranges::all_of(team.members, [this](const TeamPlace& member) { return bool(botOf(member.id)); });
    if (isPlayed || isBotsOwn) return;
    dissolve(team);
}

void Teams::apply(ServerTeam& team, const std::string& playerId) {
    if (team.autoAgree) return join(team, playerId);
    // Applying twice neither lists the player again nor starts a second delayed answer from a bot.
    if (std::ranges::find(team.applicants, playerId) != team.applicants.end()) return;
    team.applicants.push_back(playerId);
    if (const auto entry = entryOf(playerId)) tellApplicants(team, {*entry}, {});
    if (botOf(team.leaderId())) {
        // A bot leader accepts after a delay. By then the team may be dropped or full, or the
        // player may have joined another, so all three are checked again.
        _server.after(1.5, {*this, [this, teamId = team.id, playerId] {
                                const auto found = _teams.find(teamId);
                                if (found == _teams.end() || found->second.isFull() || teamOf(playerId)) return;
                                join(found->second, playerId);
                            }});
    }
}

void Teams::setFollow(ServerTeam& team, TeamPlace& place, int state) {
    place.follow = state;
    tellTeam(team, SC_TEAM_FOLLOW_STATE{.player_id = place.id, .state = state});
}

void Teams::handLead(ServerTeam& team, const std::string& playerId) {
    const auto newLeader = std::ranges::find(team.members, playerId, &TeamPlace::id);
    if (newLeader == team.members.end()) return;
    // Has to be a copy: the rotation moves the entries, and a reference to the front id would then
    // name the new leader.
    const std::string formerId = team.leaderId();
    // Brings the new leader to the front and keeps the order of the rest: with A, B, C and the
    // lead going to C, the list becomes C, A, B. A later removal of C therefore returns the lead
    // to A.
    std::rotate(team.members.begin(), newLeader, newLeader + 1);
    team.members.front().follow = 1;
    team.applicants.clear();
    tellTeam(team, SC_TEAM_CHANGE_LEADER{.leader_id = playerId});
    // The former leader is looked up again by id, as his entry has moved, and starts out not
    // following.
    setFollow(team, *team.place(formerId), 0);
    tellTeamChange(formerId);
    tellTeamChange(playerId);
}

// Requests.

// Connections.

void Teams::onEntry(Session& session) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (!team) return;
    sendInfo(session);
    // The player already has the whole team from sendInfo; the others only need his entry, which
    // now shows him on line.
    if (const auto entry = entryOf(*team, *team->place(self)))
        tellTeam(*team, SC_TEAM_MEMBER_UPDATE{.team_id = team->id, .member = *entry}, self);
}

void Teams::onResume(Session& session) {
    sendInfo(session);
}

void Teams::onLeave(Session& session) {
    // A copy, because the delayed call below needs the id when the session may no longer exist.
    const std::string self = session.character->id();
    _matching.erase(self);
    _invitations.erase(self);
    const auto team = teamOf(self);
    if (!team) return;
    // The player is still on line while the topics hear his leave; tell the others once he is gone.
    _server.after(0, {*this, [this, self, teamId = team->id] {
                          const auto found = _teams.find(teamId);
                          // If he is back on line by now, there is no absence to report. Otherwise
                          // he keeps his place in the team, shown as off line and not following,
                          // unless nobody is left playing.
                          if (found == _teams.end() || _server.playerOf(self)) return;
                          ServerTeam& left = found->second;
                          const auto place = left.place(self);
                          if (!place) return;
                          place->follow = 0;
                          if (const auto entry = entryOf(left, *place))
                              tellTeam(left, SC_TEAM_MEMBER_UPDATE{.team_id = left.id, .member = *entry}, self);
                          dropIfNobodyPlays(left);
                      }});
}

}  // namespace dev
