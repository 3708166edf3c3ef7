// The board of a real ring draw as the server shows it in the tests: pills, books, stones and gems, a few of each.
#pragma once

#include <array>
#include <vector>

#include "protocol/PropsProtocol.h"

namespace DestinyBoard {

/// Positions 13 down to 1, then the super award's list of eight, as the development server's destiny box has it.
inline std::vector<DestinyBoxPanelEntry> board() {
    const std::array<RewardRecord, 13> PRIZES{{{.tid = 2050001, .num = 5},
                                               {.tid = 2060001, .num = 3},
                                               {.tid = 2070001, .num = 1},
                                               {.tid = 1140001, .num = 2},
                                               {.tid = 10002, .num = 20},
                                               {.tid = 2030003, .num = 2},
                                               {.tid = 2250002, .num = 1},
                                               {.tid = 1030001, .num = 1},
                                               {.tid = 2050001, .num = 10},
                                               {.tid = 1140001, .num = 5},
                                               {.tid = 10002, .num = 50},
                                               {.tid = 2060001, .num = 6},
                                               {.tid = 2190101, .num = 1}}};
    std::vector<DestinyBoxPanelEntry> entries;
    for (int show = 13; show >= 1; --show) {
        const RewardRecord& prize = PRIZES.at(static_cast<std::size_t>(show - 1));
        entries.push_back({.show = show, .extra_award = {{.tid = prize.tid, .num = prize.num}}});
    }
    entries.push_back({.show = 14,
                       .extra_award = {{.tid = 11000106, .num = 1},
                                       {.tid = 11000108, .num = 1},
                                       {.tid = 2191001, .num = 5},
                                       {.tid = 2191002, .num = 5},
                                       {.tid = 2181002, .num = 20},
                                       {.tid = 2180002, .num = 10},
                                       {.tid = 2190102, .num = 3},
                                       {.tid = 2050001, .num = 20}}});
    return entries;
}

}  // namespace DestinyBoard
