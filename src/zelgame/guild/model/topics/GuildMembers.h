// The own guild's members and how many hold each rank.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/guild/model/vo/GuildMemberVo.h"

class GuildMembers {
public:
    /// The members in arrival order; `getMemberList` sorts it.
    std::vector<GuildMemberVo> guildMemberList;
    /// Members of each rank 1 to 5; a rank outside them is counted nowhere.
    std::array<int, 5> memberJob{};
    /// The player's own record, once the list holds it.
    std::optional<GuildMemberVo> selfVo;

    /// Sorted in place: online first, then by rank, contribution and fight.
    const std::vector<GuildMemberVo>& getMemberList();
    Ptr<const GuildMemberVo> getMemberInfoById(const std::string& playerId) const;
    /// -1 while the player's own record is missing.
    int getMyGuildJobId() const { return selfVo ? selfVo->guildJob : -1; }
    /// 0 while the player's own record is missing.
    std::int64_t getMyDonateContribution() const { return selfVo ? selfVo->donateContribution : 0; }
    /// Those an officer may hand warehouse items to.
    std::vector<GuildMemberVo> getAvarableGuildMemberList();
    int getMemberJobNumber(int rank) const;
    int getMemberCount() const { return static_cast<int>(guildMemberList.size()); }

protected:
    enum class Placed { Added, Replaced };
    /// Puts the record in its place and keeps the rank counts.
    Placed placeMember(const GuildMemberVo& member);
    /// False when no member has that id.
    bool removeMember(const std::string& playerId);
    void resetMembers() { *this = GuildMembers(); }

private:
    void count(int rank, int change);
};
