// What the celebrations' windows do alike: follow an achievement's get-way links, and show a claim's reply.
#pragma once

#include <string>
#include <vector>

#include "protocol/ProtocolType.h"

class CelebrationRules;

namespace CelebrationActions {

/// Follows a link when its function is open; otherwise tells the player and answers false.
bool followLink(int linkId);
/// An achievement's go button: one link is followed (true when it was), several open the link-way window. Empty
/// pieces of the comma lists are dropped; a lone link that is no number has no function, and among several it is
/// left out with its name.
bool go(const std::string& connect, const std::string& getdes);
/// 0 shows the awards of the claim awaiting its reply, 1 and 2 say why the server refused.
void showClaimReply(CelebrationRules& rules, int result);
void showClaimReply(int result, const std::vector<RewardRecord>& awards);

}  // namespace CelebrationActions
