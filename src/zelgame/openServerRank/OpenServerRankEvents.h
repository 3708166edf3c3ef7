// What the speed ranks report: a new panel, a claim, a race's list and a ranked player's look.
#pragma once

#include <string>
#include <vector>

#include "protocol/OpenServerRankProtocol.h"

/// One race's list as it came, with the player's own place and values in it.
struct SpeedRankListInfo {
    std::vector<SpeedRankEntry> rank_player_list;
    int page = 0;
    int self_rank = 0;  // 0: not ranked
    std::int64_t self_value1 = 0;
    std::int64_t self_value2 = 0;
};

namespace Event {

struct RefreshOpenServerRankView {};
struct RefreshOpenServerRankViewRed {};
struct RefreshOpenServerRankAwardStateChange {};
/// The personal (limit dungeon) race's list arrived; windows that show that rank ask for theirs again.
struct RefreshRankDetailsView {
    SpeedRankListInfo info;
};
struct RefreshGirlRankDetailsView {
    SpeedRankListInfo info;
};
struct RefreshGuildRankDetailsView {
    SpeedRankListInfo info;
};
struct RefreshFightPowerRankView {
    SpeedRankListInfo info;
};
struct RefreshRankPlayerModel {
    std::string player_id;
    SpeedRankLook player_model;
};

}  // namespace Event
