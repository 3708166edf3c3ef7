/*
 * Keeps the list of the own team's members in step with the server's reports. Reports are merged
 * by player id into shared records, so a holder of a record sees later updates. Order carries
 * meaning: the sort puts the leader in front and derives leaderId and the follow index from the
 * positions. Joining, leaving and forgetting the team are announced with the ids concerned.
 */
#include "zelgame/team/model/OwnTeam.h"

#include <algorithm>
#include <tuple>

#include "core/base/EventBus.h"
#include "protocol/TeamProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/TeamEvents.h"

void OwnTeam::teamInfo(const TeamInfoRecord& team, const std::vector<TeamMemberEntry>& members) {
    selfTeamID = team.id;
    selfIs_agree = team.is_agree;
    selfTarget = team.mission;
    _minLv = team.min_lv;
    _maxLv = team.max_lv;
    for (const TeamMemberEntry& entry : members) merge(entry);
    teamMemberSort();
}

void OwnTeam::teamMemberUpdate(std::int64_t teamId, const TeamMemberEntry& entry) {
    selfTeamID = teamId;
    merge(entry);
    teamMemberSort();
}

void OwnTeam::merge(const TeamMemberEntry& entry) {
    if (const auto known = getSelfTeamMember(entry.id)) {
        known->parseServerData(entry);
        return;
    }
    _members.push_back(makeShared<TeamMemberVo>());
    _members.back()->parseServerData(entry);
    // Announced after parsing, so the record behind the id is already filled. The callers sort
    // only afterwards, so a listener should not rely on order or leaderId yet.
    fireGlobalEvent(Event::TeamerNumChange{{entry.id}});
}

void OwnTeam::updateTeamMemberDelete(const std::string& playerId, const std::string& newLeaderId) {
    if (std::erase_if(_members, [&](const auto& member) { return member->id == playerId; }) > 0)
        fireGlobalEvent(Event::TeamerNumChange{{playerId}});
    // The position has to be set before the sort, which orders by it and takes leaderId from the
    // front.
    if (const auto leader = getSelfTeamMember(newLeaderId)) leader->position = TeamMemberVo::LeaderPosition;
    // Matters when no member is left, because the sort then leaves leaderId alone; otherwise the
    // sort sets it again.
    leaderId = newLeaderId;
    teamMemberSort();
}

void OwnTeam::updateChangeLeader(const std::string& newLeaderId) {
    for (const auto& member : _members) {
        if (member->id == newLeaderId) {
            member->position = TeamMemberVo::LeaderPosition;
            member->state = TeamDefine::follow;
        } else {
            member->position = TeamMemberVo::MemberPosition;
        }
    }
    // Read after the loop, since the player may be the new leader whose state was just set to
    // follow.
    if (const auto own = self()) TeamFollowState = own->state;
    leaderId = newLeaderId;
    // Moves the new leader to the front and keeps the others in their order: A, B, C with C
    // promoted becomes C, A, B.
    std::ranges::stable_partition(_members, [](const auto& member) { return member->isLeader(); });
}

void OwnTeam::removeSelfTeamInfo() {
    // Copied before the list is cleared, as the event has to name the members who are gone.
    // Without members no event is sent.
    const std::vector<std::string> formerIds = memberIds();
    selfTeamID = 0;
    selfIs_agree = 0;
    selfTarget = 1;
    _minLv = 0;
    _maxLv = 0;
    _members.clear();
    if (!formerIds.empty()) fireGlobalEvent(Event::TeamerNumChange{formerIds});
}

void OwnTeam::teamMemberSort() {
    // Works only while LeaderPosition is lower than MemberPosition. A leader who joined at 30
    // still comes before members who joined at 10 and 20.
    std::ranges::stable_sort(_members, {},
                             [](const auto& member) { return std::make_tuple(member->position, member->_joinTime); });
    if (!_members.empty()) leaderId = _members.front()->id;
    const std::string& ownId = MainPlayData::get().getPlayerId();
    const auto own = std::ranges::find(_members, ownId, [](const auto& member) { return member->id; });
    // The leader at place 0 and the second member at place 1 both get 1, the third gets 2. If the
    // player is not in the list, the old index stays.
    if (own != _members.end()) followIndex = std::max(1, static_cast<int>(own - _members.begin()));
}

std::vector<std::string> OwnTeam::memberIds() const {
    std::vector<std::string> ids;
    for (const auto& member : _members) ids.push_back(member->id);
    return ids;
}

Ptr<TeamMemberVo> OwnTeam::getSelfTeamMember(const std::string& playerId) const {
    const auto found = std::ranges::find(_members, playerId, [](const auto& member) { return member->id; });
    return found == _members.end() ? nullptr : found->get();
}

Ptr<TeamMemberVo> OwnTeam::getLeader() const {
    const auto found = std::ranges::find_if(_members, [](const auto& member) { return member->isLeader(); });
    return found == _members.end() ? nullptr : found->get();
}

Ptr<TeamMemberVo> OwnTeam::self() const {
    return getSelfTeamMember(MainPlayData::get().getPlayerId());
}

bool OwnTeam::isSelfLeader() const {
    const auto own = self();
    return own && own->isLeader();
}

bool OwnTeam::checkTeamFull() const {
    return getTeamMemberNum() >= TeamDefine::MAX_MEMBER;
}

bool OwnTeam::checkLeaderOnLine() const {
    const auto leader = getLeader();
    return leader && leader->isOnline();
}

bool OwnTeam::checkSomeoneOnline(const std::string& playerId) const {
    const auto member = getSelfTeamMember(playerId);
    return member && member->isOnline();
}

bool OwnTeam::checkAllPlayerFollow() const {
    // The leader counts too, and an empty team gives true.
    return std::ranges::all_of(_members, [](const auto& member) { return member->isFollowState(); });
}
