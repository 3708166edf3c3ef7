/*
 * Decides from ranks and counts alone who may appoint, kick, impeach and vote. It keeps no state
 * and changes nothing: callers gather the facts, ask, and then act. A smaller number is a higher
 * rank, and a number outside MASTER to MEMBER is refused everything.
 */
#include "devserver/topics/guild/GuildRules.h"

namespace dev::GuildRules {

// 0 means no limit, as mayAppoint reads it.
int capOf(int rank) {
    switch (rank) {
        case DEPUTY:
        case ELDER: return 2;
        case ELITE: return 4;
        default: return 0;
    }
}

bool isMember(int rank) {
    return rank >= MASTER && rank <= MEMBER;
}

bool mayManageApplies(int senderRank) {
    return isMember(senderRank) && senderRank <= ELDER;
}

bool mayAppoint(int senderRank, int targetRank, int newRank, int holdersOfNewRank) {
    if (!isMember(senderRank) || !isMember(targetRank) || !isMember(newRank)) return false;
    // Both the target and the new rank must lie below the sender, so nobody can touch an equal or
    // raise another to his own rank.
    if (senderRank > ELDER || senderRank >= targetRank || newRank <= senderRank) return false;
    const int cap = capOf(newRank);
    // With a cap of 2, one holder leaves a place and two do not.
    return cap == 0 || holdersOfNewRank < cap;
}

bool mayKick(int senderRank, int targetRank, int kicksLeft) {
    return isMember(senderRank) && isMember(targetRank) && senderRank <= DEPUTY && senderRank < targetRank &&
           kicksLeft > 0;
}

bool isMasterAlone(int senderRank) {
    return senderRank == MASTER;
}

bool mayImpeach(const ImpeachCase& request) {
    return isMember(request.senderRank) && request.senderRank != MASTER && !request.isOpen && !request.masterOnline &&
           request.masterAwaySeconds >= IMPEACH_AWAY_SECONDS && request.boundGold >= IMPEACH_COST;
}

bool mayVote(int senderRank, bool isOpen, bool hasVoted) {
    return isMember(senderRank) && senderRank != MASTER && isOpen && !hasVoted;
}

}  // namespace dev::GuildRules
