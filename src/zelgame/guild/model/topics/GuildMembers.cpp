/*
 * Holds the member list together with a count for each rank. Records enter through `placeMember`
 * and leave through `removeMember`, which adjust the counts in step; neither touches `selfVo`.
 */
#include "zelgame/guild/model/topics/GuildMembers.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

namespace {

/// Warehouse items go only to members who have given at least this much.
constexpr std::int64_t WAREHOUSE_CONTRIBUTION = 3000;

}  // namespace

const std::vector<GuildMemberVo>& GuildMembers::getMemberList() {
    // The stable sort leaves members equal on every key in their present order.
    std::ranges::stable_sort(guildMemberList, isListedBefore);
    return guildMemberList;
}

Ptr<const GuildMemberVo> GuildMembers::getMemberInfoById(const std::string& playerId) const {
    const auto found = std::ranges::find(guildMemberList, playerId, &GuildMemberVo::playerId);
    return found == guildMemberList.end() ? nullptr : &*found;
}

std::vector<GuildMemberVo> GuildMembers::getAvarableGuildMemberList() {
    std::vector<GuildMemberVo> able;
    // Going through `getMemberList` also reorders the held list; the result is a copy, and exactly
    // 3000 qualifies.
    for (const GuildMemberVo& member : getMemberList()) {
        if (member.donateContribution >= WAREHOUSE_CONTRIBUTION) able.push_back(member);
    }
    return able;
}

int GuildMembers::getMemberJobNumber(int rank) const {
    // The check keeps a rank outside the positions from reaching `nth`.
    return GuildDefine::isPosition(rank) ? nth(memberJob, rank) : 0;
}

GuildMembers::Placed GuildMembers::placeMember(const GuildMemberVo& member) {
    count(member.guildJob, 1);
    const auto known = std::ranges::find(guildMemberList, member.playerId, &GuildMemberVo::playerId);
    if (known == guildMemberList.end()) {
        guildMemberList.push_back(member);
        return Placed::Added;
    }
    // The old rank must be read before the overwrite: a member moving from rank 5 to 3 adds one to
    // 3, then takes one from 5.
    count(known->guildJob, -1);
    *known = member;
    return Placed::Replaced;
}

bool GuildMembers::removeMember(const std::string& playerId) {
    const auto known = std::ranges::find(guildMemberList, playerId, &GuildMemberVo::playerId);
    if (known == guildMemberList.end()) return false;
    // Counted before the erase, which invalidates `known`.
    count(known->guildJob, -1);
    guildMemberList.erase(known);
    return true;
}

void GuildMembers::count(int rank, int change) {
    if (GuildDefine::isPosition(rank)) nth(memberJob, rank) += change;
}
