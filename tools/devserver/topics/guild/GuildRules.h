// Who may do what in a guild. A smaller rank number is a higher rank; 0 is no member.
#pragma once

#include <cstdint>

namespace dev::GuildRules {

constexpr int MASTER = 1;
constexpr int DEPUTY = 2;
constexpr int ELDER = 3;
constexpr int ELITE = 4;
constexpr int MEMBER = 5;
/// Why a member went, as his fellows are told.
constexpr int LEFT = 1;
constexpr int KICKED = 2;
/// A master away this long may be impeached.
constexpr std::int64_t IMPEACH_AWAY_SECONDS = 3 * 86400;
constexpr std::int64_t IMPEACH_COST = 200;

/// How many may hold a rank; 0 for no limit.
int capOf(int rank);
bool isMember(int rank);
/// Accepting and refusing applicants, and the auto-accept option.
bool mayManageApplies(int senderRank);
bool mayAppoint(int senderRank, int targetRank, int newRank, int holdersOfNewRank);
bool mayKick(int senderRank, int targetRank, int kicksLeft);
/// Handing over, the bulletin and the name.
bool isMasterAlone(int senderRank);

struct ImpeachCase {
    int senderRank = 0;
    bool masterOnline = false;
    std::int64_t masterAwaySeconds = 0;
    std::int64_t boundGold = 0;
    bool isOpen = false;
};
bool mayImpeach(const ImpeachCase& request);
bool mayVote(int senderRank, bool isOpen, bool hasVoted);

}  // namespace dev::GuildRules
