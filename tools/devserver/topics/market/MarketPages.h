// Which live listings a player's query finds, and in which order: the rules of the market's goods pages.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "devserver/topics/market/MarketStore.h"

namespace dev {

struct MarketQuery {
    /// 0 all goods, a sub-category's search type, or the templates of a search.
    int searchType = 0;
    std::set<int> searchTids;
    bool isSearch = false;
    int color = 0;
    int level = 0;
    int order = 5;
};

namespace MarketPages {

constexpr int PAGE_SIZE = 10;

/// The matching live listings, ordered by the query, ties by index.
std::vector<Ptr<const MarketListing>> matching(const std::vector<MarketListing>& listings, const MarketQuery& query,
                                               std::int64_t now);
/// Whether the template falls under a level option; reincarnation equipment counts its reincarnations.
bool isInLevelOption(int tid, int option);
int pageCount(std::size_t matches);

}  // namespace MarketPages

}  // namespace dev
