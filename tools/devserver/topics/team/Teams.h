// Teams of three between the players and the bots of one world: the hall, applications, invitations, matching,
// leaving and kicking, the lead, following, gathering and the members' positions. Teams live while the server runs;
// a team with no player left on line is dropped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/SceneRecords.h"
#include "protocol/TeamProtocol.h"

namespace dev {

struct Actor;
class World;

struct TeamPlace {
    std::string id;
    std::int64_t joined = 0;
    int follow = 0;
};

struct ServerTeam {
    std::int64_t id = 0;
    int mission = 1;
    int minLv = 0;
    int maxLv = 200;
    int autoAgree = 0;
    int taskState = 0;
    /// The leader first, then by join time.
    std::vector<TeamPlace> members;
    std::vector<std::string> applicants;
    /// Bots still to join a team that a match made.
    int botsWanted = 0;
    double nextBotAt = 0;
    /// When a bot leader next goes between the village and the field; 0 before its first trip is planned.
    double nextTripAt = 0;
    /// When the leader may call for members again.
    double recruitReadyAt = 0;

    const std::string& leaderId() const { return members.front().id; }
    Ptr<TeamPlace> place(const std::string& playerId);
    /// Takes a target and the level bounds asked for, the lower first, within the levels that the target offers.
    void setTarget(int target, int firstLevel, int secondLevel);
    bool isFull() const;
    /// Whether a player of that level may be a member, the leader too.
    bool fits(int level) const { return level >= minLv && level <= maxLv; }
    /// The least level of a player in a team of that target: the ring's teams take no one under its own.
    static int leastLevelOf(int target);
};

class Teams : public Topic {
public:
    static constexpr int HALL_PAGE_SIZE = 6;

    explicit Teams(Server& server);

    void onEntry(Session& session) override;
    void onResume(Session& session) override;
    void onLeave(Session& session) override;
    void update(double dt) override;

    /// The team of a player or a bot; empty for none.
    Ptr<ServerTeam> teamOf(const std::string& playerId);
    /// A ring team that a bot leads gives its lead to a member who holds the team's loop: only the leader calls up the
    /// ring's boss, which a bot never does.
    void giveRingLeadTo(const std::string& playerId);

private:
    // Requests.
    void onCreateTeam(Session& session, const CS_CREATE_TEAM& request);
    void onList(Session& session, const CS_TEAM_LIST& request);
    void onInfo(Session& session, const CS_TEAM_INFO&);
    void onApply(Session& session, const CS_TEAM_APPLY& request);
    void onAgreeApply(Session& session, const CS_TEAM_AGREE_APPLY& request);
    void onRefuseApply(Session& session, const CS_TEAM_REFUSE_APPLY& request);
    void onInvite(Session& session, const CS_TEAM_INVITE& request);
    void onAgreeInvite(Session& session, const CS_TEAM_AGREE_INVITE& request);
    void onRefuseInvite(Session& session, const CS_TEAM_REFUSE_INVITE& request);
    void onDelete(Session& session, const CS_TEAM_DELETE& request);
    void onChangeLeader(Session& session, const CS_TEAM_CHANGE_LEADER& request);
    void onAutoAgree(Session& session, const CS_TEAM_AUTO_AGREE& request);
    void onReviseMission(Session& session, const CS_TEAM_REVISE_MISSION& request);
    void onRecruit(Session& session, const CS_TEAM_RECRUIT&);
    void onTaskState(Session& session, const CS_UP_TASK_STATE& request);
    void onMatching(Session& session, const CS_TEAM_MATCHING& request);
    void onCancelMatching(Session& session, const CS_TEAM_CANCLE_MATCHING&);
    void onFollowState(Session& session, const CS_TEAM_FOLLOW_STATE& request);
    void onConcentrate(Session& session, const CS_TEAM_CONCENTRATE& request);
    void onFlyToLeader(Session& session, const CS_FLY_TO_LEADER& request);

    // Membership.
    ServerTeam& found(const std::string& leaderId, int mission, int minLv, int maxLv);
    void join(ServerTeam& team, const std::string& playerId);
    /// Removes a member, telling all, the removed one too; the lead passes on by join time.
    void remove(ServerTeam& team, const std::string& playerId);
    void dissolve(ServerTeam& team);
    void drop(std::int64_t teamId);
    void dropIfNobodyPlays(ServerTeam& team);
    void apply(ServerTeam& team, const std::string& playerId);
    /// One who has a team now applies nowhere; each leader he applied to sees him go.
    void withdrawApplications(const std::string& playerId);
    /// Asks a player into the inviter's team; only an invitation sent may be answered, once.
    void invite(Session& invited, const std::string& inviterId, const std::string& inviterName, int inviterLevel,
                int mission);
    /// When the inviter asked the player; none when he has not, or the answer has been given.
    std::optional<double> takeInvitation(const std::string& invitedId, const std::string& inviterId);
    /// The inviter asked the player a moment ago, and the question still waits for its answer.
    bool isAskedLately(const std::string& invitedId, const std::string& inviterId) const;
    void setFollow(ServerTeam& team, TeamPlace& place, int state);
    void handLead(ServerTeam& team, const std::string& playerId);

    // What members are told.
    SC_TEAM_INFO infoOf(ServerTeam& team);
    std::optional<TeamMemberEntry> entryOf(ServerTeam& team, const TeamPlace& place);
    std::optional<TeamMemberEntry> entryOf(const std::string& playerId);
    TeamHallEntry hallEntryOf(ServerTeam& team);
    /// To the members on line.
    template <class Packet>
    void tellTeam(ServerTeam& team, const Packet& packet, const std::string& but = {});
    void sendInfo(Session& session);
    void tellApplicants(ServerTeam& team, std::vector<TeamMemberEntry> added, std::vector<std::string> withdrawn);
    /// A player's new team, or none, to those who see him on his map and to his friends.
    void tellTeamChange(const std::string& playerId);
    void reportPositions(bool isForced);

    // Bots.
    void foundBotTeams();
    void think();
    void matchPlayers();
    void fillWithBots(ServerTeam& team);
    void followLeaders();
    void travelWithBotLeaders();
    /// Tells those who follow the leader to a new place, and takes the bots among them along.
    void leaderArrived(ServerTeam& team, const Actor& leader);
    void botAnswersGather(ServerTeam& team, const std::string& botId);
    std::vector<std::string> freeBots();
    /// The free bots of levels the team takes.
    std::vector<std::string> freeBotsFor(const ServerTeam& team);
    Ptr<Actor> botOf(const std::string& playerId) const;
    bool isOnline(const std::string& playerId) const;

    void onMapEntered(Session& session);
    /// The other members see a member's new level in their team panels.
    void onLevelChanged(Session& session);
    /// The members' windows show each other's fight power, which more than the level changes.
    void onAttributeChanged(Session& session, int attribute, std::int64_t value);
    void addGmCommands();
    World& world() const;
    int levelOf(const std::string& playerId);

    struct Matching {
        int mission = 1;
        double at = 0;
    };

    std::map<std::int64_t, ServerTeam> _teams;
    std::map<std::string, Matching> _matching;
    std::map<std::string, MapPoint> _reported;
    std::map<std::string, int> _reportedMaps;
    /// Who has asked each player into a team, and when by the steady clock, until he answers or leaves.
    std::map<std::string, std::map<std::string, double>> _invitations;
    std::int64_t _lastTeamId = 0;
    double _nextReport = 0;
    double _nextThought = 0;
};

template <class Packet>
inline void Teams::tellTeam(ServerTeam& team, const Packet& packet, const std::string& but) {
    for (const TeamPlace& member : team.members) {
        if (member.id == but) continue;
        if (const auto session = _server.playerOf(member.id)) session->send(packet);
    }
}

}  // namespace dev
