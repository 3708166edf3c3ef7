// Rewards as the cells of a list that scrolls, such as an award row's strip, and the pictures of the ways to get
// something that the server names by number.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/scroll/ListView.h"
#include "protocol/ProtocolType.h"

namespace RewardStrip {

struct Options {
    /// Every cell carries the received mark.
    bool isGot = false;
    /// Whether the cells show when their items expire.
    bool showsExpiry = true;
};

/// One item cell a reward in the list's cells, made anew; surplus cells go. A reward of an unknown template is logged
/// and left out.
void show(Ptr<zel::ListView> list, const std::vector<RewardRecord>& rewards, Options options = {});

/// The picture of a way's icon number.
std::string serviceIconOf(int icon);

}  // namespace RewardStrip
