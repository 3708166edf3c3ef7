/*
 * Turns a player's query into the ordered list its pages are cut from. Listings are filtered by
 * expiry and by the item table's row for their template, then sorted on the counts and prices in
 * their records. The result points into the vector that was passed in, so it holds only until a
 * listing is added to or removed from that vector.
 */
#include "devserver/topics/market/MarketPages.h"

#include <algorithm>

#include "schema/item_data.h"
#include "zelgame/market/model/MarketDefine.h"

namespace dev::MarketPages {
namespace {

using namespace MarketDefine;

/// The search types of the reincarnation equipment, whose level option counts reincarnations.
constexpr int REBORN_FIRST = 601;
constexpr int REBORN_LAST = 699;

bool isReborn(const ItemDataRow& row) {
    return row.market_ftype >= REBORN_FIRST && row.market_ftype <= REBORN_LAST;
}

// Expects the options in ascending order; an option reaches up to the next one. With 10, 20 and
// 30, option 20 covers 20 to 29 and option 30 everything from 30 up. An option outside the table
// matches nothing.
template <std::size_t N>
bool isInBand(const std::array<int, N>& options, int value, int option) {
    const auto found = std::ranges::find(options, option);
    if (found == options.end()) return false;
    const auto next = std::next(found);
    return value >= option && (next == options.end() || value < *next);
}

bool matches(const MarketListing& listing, const MarketQuery& query) {
    const auto row = conf(table::item_data).find(listing.tid);
    if (!row) return false;
    // A search whose template set is empty finds nothing, not everything.
    if (query.isSearch && !query.searchTids.contains(listing.tid)) return false;
    if (!query.isSearch && query.searchType != All && row->market_ftype != query.searchType) return false;
    if (query.color > 0 && row->defaultcolor != query.color) return false;
    return query.level <= 0 || isInLevelOption(listing.tid, query.level);
}

/// a's unit price against b's, without dividing.
int compareUnitPrice(const MarketGoodRecord& a, const MarketGoodRecord& b) {
    // A total of 300 for 3 pieces against 150 for 1 compares 300 * 1 with 150 * 3, so the first is
    // cheaper. A count of 0 is taken as 1.
    const std::int64_t left = a.total_money * std::max(b.item_num, 1);
    const std::int64_t right = b.total_money * std::max(a.item_num, 1);
    return left < right ? -1 : left > right ? 1 : 0;
}

int compare(const MarketGoodRecord& a, const MarketGoodRecord& b, int order) {
    const auto plain = [](std::int64_t x, std::int64_t y) { return x < y ? -1 : x > y ? 1 : 0; };
    switch (order) {
        case NumASC: return plain(a.item_num, b.item_num);
        case NumDESC: return -plain(a.item_num, b.item_num);
        case PriceASC: return compareUnitPrice(a, b);
        case PriceDESC: return -compareUnitPrice(a, b);
        case TotalPriceDESC: return -plain(a.total_money, b.total_money);
        default: return plain(a.total_money, b.total_money);
    }
}

}  // namespace

bool isInLevelOption(int tid, int option) {
    const auto row = conf(table::item_data).find(tid);
    if (!row) return false;
    if (isReborn(*row)) return row->rein_lv == option;
    return isInBand(LevelOptions, row->minlv, option);
}

std::vector<Ptr<const MarketListing>> matching(const std::vector<MarketListing>& listings, const MarketQuery& query,
                                               std::int64_t now) {
    std::vector<Ptr<const MarketListing>> found;
    for (const MarketListing& listing : listings) {
        if (listing.isLive(now) && matches(listing, query)) found.push_back(&listing);
    }
    std::ranges::sort(found, [order = query.order](Ptr<const MarketListing> a, Ptr<const MarketListing> b) {
        const int byOrder = compare(a->record, b->record, order);
        // The sort is not stable by itself; the index keeps equal listings from changing places
        // between two pages.
        return byOrder != 0 ? byOrder < 0 : a->record.index < b->record.index;
    });
    return found;
}

int pageCount(std::size_t matches) {
    // Rounds up: 10 matches make 1 page, 11 make 2, none make 0.
    return static_cast<int>((matches + PAGE_SIZE - 1) / PAGE_SIZE);
}

}  // namespace dev::MarketPages
