// The four-day celebration's content, one entry a round and ring of the activity cycle: its achievements with their
// texts, links and previews, and its day awards, from data/four_day_celebration.json.
#pragma once

#include <vector>

#include "protocol/FourDaysCelebrationProtocol.h"

namespace dev {

struct FourDayContent {
    int round = 0;
    int ring = 0;
    std::vector<FourDayAchieveCfg> achievements;
    std::vector<FourDayAwardCfg> days;
};

/// Throws when the file is missing or malformed.
std::vector<FourDayContent> loadFourDayContent();

}  // namespace dev
