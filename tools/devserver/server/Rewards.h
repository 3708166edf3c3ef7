// The items that topics hand out: as a topic's data file lists them, or as a row of the game's award table.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "devserver/server/Ranking.h"
#include "protocol/ProtocolType.h"

namespace dev {

/// How an item of a data file comes when its entry does not say.
enum class Binding { Free = 0, Bound = 1 };

/// One item of a data file: an object `{"tid": 21010001, "num": 2, "bind": 1}`, whose `num` is 1 and `bind` that of
/// `binding` when left out, or a pair `[tid, num]` of that binding. Throws on any other form, naming what is missing.
RewardRecord rewardOf(const nlohmann::json& entry, Binding binding = Binding::Free);
/// A list of entries that `rewardOf` reads.
std::vector<RewardRecord> rewardsOf(const nlohmann::json& list, Binding binding = Binding::Free);

/// The items of a row of the game's award table; none for an id that has no row.
std::vector<RewardRecord> awardItems(int awardId);
/// Adds `more` to `into`, each entry to the count of an entry of the same item where `into` has one, so that a list
/// gathered from several awards names each item once.
void addRewards(std::vector<RewardRecord>& into, const std::vector<RewardRecord>& more);

/// The awards of the band of a rank table (rows of `minrank`, `maxrank` and `award`) that holds the rank; none when
/// no band does.
template <class Rows>
std::vector<RewardRecord> awardsOfRank(const Rows& bands, int rank) {
    using Row = std::remove_cvref_t<decltype(*std::begin(bands))>;
    const auto band = bandOfRank(bands, rank, &Row::minrank, &Row::maxrank);
    return band ? band->award : std::vector<RewardRecord>{};
}

}  // namespace dev
