// Tells the player what an update has put into the bag: as drops, the reward list, gain texts and chat lines.
#pragma once

struct BagRefreshInfo;

namespace GainAnnouncements {

void announce(const BagRefreshInfo& change);

}
