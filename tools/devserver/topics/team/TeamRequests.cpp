/*
 * Answers the clients' requests about teams: founding one, the hall's list, applications,
 * invitations, removal, the change of leader and a team's settings. The handlers look up the
 * caller's team anew, test his rights and the team's state, and only then change it through
 * `found`, `join`, `remove`, `handLead` or `setFollow`. An application waits in the team's
 * `applicants`, an invitation in `_invitations` under the invitee and then the inviter. Both are
 * taken out when they are answered, and full teams, levels and other teams are tested again then,
 * since much may have changed since the asking.
 */
#include <algorithm>

#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/team/Teams.h"
#include "schema/team_cfg.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "texts/team.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/team/TeamDefine.h"

namespace dev {
namespace {

/// A team's target is a row of the targets' table; 0, every target, only filters the hall.
bool isTarget(int mission) {
    return conf(table::team_cfg).find(mission) != nullptr;
}

/// How long an unanswered invitation keeps its inviter from asking the same player again: a second less than the
/// invitation window counts, which counts in whole seconds.
constexpr double INVITE_AGAIN_AFTER = 14;
/// How long an invitation may be answered: the question's countdown, and a little for the answer's way back.
constexpr double INVITATION_LASTS = 12;

}  // namespace

void Teams::onCreateTeam(Session& session, const CS_CREATE_TEAM& request) {
    if (Progress::refusesClosed(session, FuncId::Team, CS_CREATE_TEAM::ID)) return;
    const std::string& self = session.character->id();
    if (teamOf(self)) return session.refuse(CS_CREATE_TEAM::ID, text::AlreadyInTeam);
    // A target without a row is dropped without a word, while too low a level is told to the
    // player.
    if (!isTarget(request.mission)) return;
    if (baseData(session).level < ServerTeam::leastLevelOf(request.mission))
        return session.refuse(CS_CREATE_TEAM::ID, text::TeamLevelNotFit);
    found(self, request.mission, request.min_lv, request.max_lv);
}

void Teams::onList(Session& session, const CS_TEAM_LIST& request) {
    std::vector<TeamHallEntry> listed;
    for (auto& [id, team] : _teams) {
        if (request.mission != 0 && team.mission != request.mission) continue;
        // The player's own team is left out of what the hall offers him.
        if (team.place(session.character->id())) continue;
        listed.push_back(hallEntryOf(team));
    }
    // Rounds up, and counts an empty hall as one page, since `clamp` below needs an upper bound of
    // at least 1. Were a page 10 teams long, 21 teams would give (21 + 9) / 10 = 3 pages.
    const int total = std::max(1, (static_cast<int>(listed.size()) + HALL_PAGE_SIZE - 1) / HALL_PAGE_SIZE);
    const int page = std::clamp(request.page, 1, total);
    // The bounds keep both iterators within the list: with pages of 10 and 21 teams, page 3 runs
    // from 20 to 21, and an empty list gives an empty range.
    const auto first = listed.begin() + std::min<std::ptrdiff_t>((page - 1) * HALL_PAGE_SIZE, std::ssize(listed));
    const auto last = first + std::min<std::ptrdiff_t>(HALL_PAGE_SIZE, listed.end() - first);
    session.send(SC_TEAM_LIST{.page = page, .total_page = total, .mission = request.mission, .list = {first, last}});
}

void Teams::onInfo(Session& session, const CS_TEAM_INFO&) {
    sendInfo(session);
}

void Teams::onApply(Session& session, const CS_TEAM_APPLY& request) {
    if (Progress::refusesClosed(session, FuncId::Team, CS_TEAM_APPLY::ID)) return;
    const std::string& self = session.character->id();
    const auto found = _teams.find(request.team_id);
    if (found == _teams.end()) return session.refuse(CS_TEAM_APPLY::ID, text::TeamGone);
    ServerTeam& team = found->second;
    if (teamOf(self)) return session.refuse(CS_TEAM_APPLY::ID, text::AlreadyInTeam);
    if (team.isFull()) return session.refuse(CS_TEAM_APPLY::ID, text::TeamIsFull);
    // An applicant must fit the range that the team has set, which is narrower than or equal to
    // nothing else tested here: the leader's consent later looks only at the target's least level.
    if (!team.fits(baseData(session).level)) return session.refuse(CS_TEAM_APPLY::ID, text::LevelOutsideTeamRange);
    apply(team, self);
}

void Teams::onAgreeApply(Session& session, const CS_TEAM_AGREE_APPLY& request) {
    const auto team = teamOf(session.character->id());
    if (!team || team->leaderId() != session.character->id()) return;
    // Nothing erased means that the player has not applied or was answered already, so a leader
    // cannot draw in one who never asked. The application is spent even when a test below refuses
    // the joining; the player must then apply again.
    if (std::erase(team->applicants, request.player_id) == 0) return;
    tellApplicants(*team, {}, {request.player_id});
    if (team->isFull()) return session.refuse(CS_TEAM_AGREE_APPLY::ID, text::TeamIsFull);
    if (teamOf(request.player_id)) return session.refuse(CS_TEAM_AGREE_APPLY::ID, text::OtherHasTeam);
    if (!isOnline(request.player_id)) return session.refuse(CS_TEAM_AGREE_APPLY::ID, text::TeamPlayerOffline);
    // One who applied before the target changed may not reach the level that it asks now.
    if (levelOf(request.player_id) < ServerTeam::leastLevelOf(team->mission))
        return session.refuse(CS_TEAM_AGREE_APPLY::ID, text::TeamLevelNotFit);
    join(*team, request.player_id);
}

void Teams::onRefuseApply(Session& session, const CS_TEAM_REFUSE_APPLY& request) {
    const auto team = teamOf(session.character->id());
    if (!team || team->leaderId() != session.character->id()) return;
    std::vector<std::string> withdrawn;
    // Only ids that were really among the applicants are reported as gone; unknown or repeated
    // ones are passed over.
    for (const std::string& id : request.player_ids) {
        if (std::erase(team->applicants, id) > 0) withdrawn.push_back(id);
    }
    tellApplicants(*team, {}, withdrawn);
}

// An invitation is answered on its question wherever the invitee stands; the team function is the inviter's to open.
void Teams::onInvite(Session& session, const CS_TEAM_INVITE& request) {
    if (Progress::refusesClosed(session, FuncId::Team, CS_TEAM_INVITE::ID)) return;
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (team && team->leaderId() != self) return session.refuse(CS_TEAM_INVITE::ID, text::OnlyLeaderMay);
    if (team && team->isFull()) return session.refuse(CS_TEAM_INVITE::ID, text::TeamIsFull);
    if (request.player_id == self) return;
    if (teamOf(request.player_id)) return session.refuse(CS_TEAM_INVITE::ID, text::OtherHasTeam);
    // An inviter without a team asks for a free one, which is not founded until the invitee
    // agrees.
    const int mission = team ? team->mission : TeamDefine::Free;
    // A player with a session is asked and answers for himself; a bot has no session and is made
    // to join further down.
    if (const auto invited = _server.playerOf(request.player_id)) {
        if (isAskedLately(request.player_id, self)) return session.refuse(CS_TEAM_INVITE::ID, text::RecruitCooling);
        const PlayerBaseData& data = baseData(session);
        return invite(*invited, self, data.name, data.level, mission);
    }
    if (!botOf(request.player_id)) return session.refuse(CS_TEAM_INVITE::ID, text::TeamPlayerOffline);
    // The bot's consent comes after a pause, so the task keeps copies of the two ids and no
    // session or team, either of which may be gone by then. Everything is looked up again, and the
    // consent lapses silently if the bot has found a team, the inviter has left or the team has
    // filled up.
    _server.after(1.5, {*this, [this, self, botId = request.player_id] {
                            if (teamOf(botId) || !_server.playerOf(self)) return;
                            auto inviterTeam = teamOf(self);
                            if (!inviterTeam) inviterTeam = &found(self, TeamDefine::Free, 0, TeamDefine::TeamMaxLv);
                            if (inviterTeam->isFull()) return;
                            if (levelOf(botId) >= ServerTeam::leastLevelOf(inviterTeam->mission))
                                join(*inviterTeam, botId);
                        }});
}

void Teams::onAgreeInvite(Session& session, const CS_TEAM_AGREE_INVITE& request) {
    const std::string& self = session.character->id();
    // Answered already, by a no at the question's end, or never asked: the player is told, as of one asked too long
    // ago.
    const auto askedAt = takeInvitation(self, request.inviter_id);
    // Taking the invitation first makes each one good for a single answer, whatever the tests
    // below decide. Asked at 100, it may be accepted at 111 but no longer at 113.
    if (!askedAt || _server.steadyNow() - *askedAt > INVITATION_LASTS)
        return session.refuse(CS_TEAM_AGREE_INVITE::ID, text::GuildRequestNoLongerValid);
    if (teamOf(self)) return session.refuse(CS_TEAM_AGREE_INVITE::ID, text::AlreadyInTeam);
    if (!isOnline(request.inviter_id)) return session.refuse(CS_TEAM_AGREE_INVITE::ID, text::TeamPlayerOffline);
    auto team = teamOf(request.inviter_id);
    // One who has joined another's team since he asked has no place of his own to offer.
    if (team && team->leaderId() != request.inviter_id)
        return session.refuse(CS_TEAM_AGREE_INVITE::ID, text::GuildRequestNoLongerValid);
    // The inviter's team is founded only now, with him as its leader, so an invitation that is
    // refused leaves no team of one behind.
    if (!team) team = &found(request.inviter_id, TeamDefine::Free, 0, TeamDefine::TeamMaxLv);
    if (team->isFull()) return session.refuse(CS_TEAM_AGREE_INVITE::ID, text::TeamIsFull);
    if (baseData(session).level < ServerTeam::leastLevelOf(team->mission))
        return session.refuse(CS_TEAM_AGREE_INVITE::ID, text::TeamLevelNotFit);
    join(*team, self);
}

// Spends the invitation however old it is, and tells the inviter, if he still has a session, under
// the id of his own request. A refusal of something never asked is ignored.
void Teams::onRefuseInvite(Session& session, const CS_TEAM_REFUSE_INVITE& request) {
    if (!takeInvitation(session.character->id(), request.inviter_id)) return;
    if (const auto inviter = _server.playerOf(request.inviter_id))
        inviter->refuse(CS_TEAM_INVITE::ID, text::InviteRefusedBy, {baseData(session).name});
}

void Teams::invite(Session& invited, const std::string& inviterId, const std::string& inviterName, int inviterLevel,
                   int mission) {
    // Invitations of several inviters stand side by side, while a repeated one by the same inviter
    // only renews its time. The readers of this time must use the same steady clock.
    _invitations[invited.character->id()][inviterId] = _server.steadyNow();
    invited.send(SC_TEAM_INVITE{
        .inviter_id = inviterId, .inviter_name = inviterName, .inviter_level = inviterLevel, .mission = mission});
}

bool Teams::isAskedLately(const std::string& invitedId, const std::string& inviterId) const {
    const auto invitations = _invitations.find(invitedId);
    if (invitations == _invitations.end()) return false;
    const auto asked = invitations->second.find(inviterId);
    // Asked at 100, the inviter is held back at 113 and free again at 114. An answer removes the
    // entry, so after a refusal he may ask again at once.
    return asked != invitations->second.end() && _server.steadyNow() - asked->second < INVITE_AGAIN_AFTER;
}

// Removes the invitation and gives the time of its asking, or nothing if there is none. The age is
// left to the caller: consent depends on it, a refusal does not.
std::optional<double> Teams::takeInvitation(const std::string& invitedId, const std::string& inviterId) {
    const auto invitations = _invitations.find(invitedId);
    if (invitations == _invitations.end()) return std::nullopt;
    const auto asked = invitations->second.find(inviterId);
    if (asked == invitations->second.end()) return std::nullopt;
    // Copied before the erasure, which makes the iterator invalid.
    const double askedAt = asked->second;
    invitations->second.erase(asked);
    // An invitee with no invitations left keeps no empty entry.
    if (invitations->second.empty()) _invitations.erase(invitations);
    return askedAt;
}

void Teams::onDelete(Session& session, const CS_TEAM_DELETE& request) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    // The one to be removed must be in the caller's own team, so a leader has no power over the
    // members of another.
    if (!team || !team->place(request.player_id)) return;
    // Any member may take himself out; only the leader may take out others.
    const bool mayRemove = request.player_id == self || team->leaderId() == self;
    if (!mayRemove) return session.refuse(CS_TEAM_DELETE::ID, text::OnlyLeaderMay);
    remove(*team, request.player_id);
}

void Teams::onChangeLeader(Session& session, const CS_TEAM_CHANGE_LEADER& request) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (!team || team->leaderId() != self || request.player_id == self) return;
    if (!team->place(request.player_id)) return;
    if (!isOnline(request.player_id)) return session.refuse(CS_TEAM_CHANGE_LEADER::ID, text::TeamPlayerOffline);
    handLead(*team, request.player_id);
}

void Teams::onAutoAgree(Session& session, const CS_TEAM_AUTO_AGREE& request) {
    const auto team = teamOf(session.character->id());
    if (!team || team->leaderId() != session.character->id()) return;
    // Any flag but 0 counts as 1, and the client is sent the value that was stored rather than the
    // one it asked for.
    team->autoAgree = request.flag != 0 ? 1 : 0;
    session.send(SC_TEAM_AUTO_AGREE{.flag = team->autoAgree});
}

void Teams::onReviseMission(Session& session, const CS_TEAM_REVISE_MISSION& request) {
    const auto team = teamOf(session.character->id());
    if (!team || team->leaderId() != session.character->id() || !isTarget(request.mission)) return;
    // A team whose members may not all take the target keeps its own.
    const int least = ServerTeam::leastLevelOf(request.mission);
    // Members are measured against the target's least level, not against the range that the leader
    // asks for with it.
    const auto under = [&](const TeamPlace& member) { return levelOf(member.id) < least; };
    if (std::ranges::any_of(team->members, under))
        return session.refuse(CS_TEAM_REVISE_MISSION::ID, text::TeamLevelNotFit);
    team->setTarget(request.mission, request.min_lv, request.max_lv);
    // Sent from the team's own fields after the change, so that the members see what the team now
    // holds.
    tellTeam(*team, SC_TEAM_REVISE_MISSION{.mission = team->mission, .min_lv = team->minLv, .max_lv = team->maxLv});
}

void Teams::onTaskState(Session& session, const CS_UP_TASK_STATE& request) {
    const auto team = teamOf(session.character->id());
    // Only the leader's report counts; another member's is ignored without an answer.
    if (team && team->leaderId() == session.character->id()) team->taskState = request.state == 1 ? 1 : 0;
}

void Teams::onFollowState(Session& session, const CS_TEAM_FOLLOW_STATE& request) {
    const std::string& self = session.character->id();
    const auto team = teamOf(self);
    if (!team || team->leaderId() == self) return;
    // An absent leader prevents only the start of following; a member may stop at any time.
    if (request.state == 1 && !isOnline(team->leaderId()))
        return session.refuse(CS_TEAM_FOLLOW_STATE::ID, text::LeaderOffline);
    setFollow(*team, *team->place(self), request.state == 1 ? 1 : 0);
}

}  // namespace dev
