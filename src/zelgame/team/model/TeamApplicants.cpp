/*
 * Keeps the list of applicants by player id, in order of arrival, adding, refreshing and removing
 * entries as the server reports them.
 */
#include "zelgame/team/model/TeamApplicants.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "protocol/TeamProtocol.h"

void TeamApplicants::updateTeamApplyList(const std::vector<TeamMemberEntry>& entries) {
    for (const TeamMemberEntry& entry : entries) {
        // Looked up anew for each entry, so an id that comes twice in one report updates the
        // record just added and is not listed twice.
        if (const auto known = getApplyListMember(entry.id)) {
            known->parseServerData(entry);
        } else {
            _applicants.push_back(makeShared<TeamMemberVo>());
            _applicants.back()->parseServerData(entry);
        }
    }
}

void TeamApplicants::updateTeamApplyDleList(const std::vector<std::string>& playerIds) {
    for (const std::string& id : playerIds) {
        if (std::erase_if(_applicants, [&](const auto& applicant) { return applicant->id == id; }) == 0)
            log_warn("withdrawn applicant {} is not listed", id);
    }
}

Ptr<TeamMemberVo> TeamApplicants::getApplyListMember(const std::string& playerId) const {
    const auto found = std::ranges::find(_applicants, playerId, [](const auto& applicant) { return applicant->id; });
    // Null when the id is not listed; test it before use.
    return found == _applicants.end() ? nullptr : found->get();
}
