/*
 * Keeps each listing's deadline as a count of seconds left, so that time passes by subtraction and
 * no clock is read here. replace turns server times into that form, tick counts them down and
 * hands back those that have just reached 0, and the other methods look a listing up by its index
 * or put one first. Putting one first does not sort, so a later sort may move it.
 */
#include "zelgame/market/model/MarketOwnListings.h"

#include <algorithm>

#include "zelgame/market/model/MarketDefine.h"

namespace {

bool isListedBefore(const MarketGoodRecord& a, const MarketGoodRecord& b) {
    if (a.deadline != b.deadline) return a.deadline > b.deadline;
    return a.index < b.index;
}

std::vector<MarketGoodRecord>::iterator findIn(std::vector<MarketGoodRecord>& goods, std::int64_t index) {
    return std::ranges::find(goods, index, &MarketGoodRecord::index);
}

}  // namespace

void MarketOwnListings::replace(std::vector<MarketGoodRecord> goods, std::int64_t serverTime) {
    _goods = std::move(goods);
    // A deadline of 1000 at server time 940 becomes 60; one already past becomes 0, which marks it
    // as expired.
    for (MarketGoodRecord& good : _goods) good.deadline = std::max<std::int64_t>(good.deadline - serverTime, 0);
    sort();
}

void MarketOwnListings::addFirst(const MarketGoodRecord& good) {
    _goods.insert(_goods.begin(), good);
    _goods.front().deadline = std::max<std::int64_t>(good.deadline, 0);
}

std::optional<int> MarketOwnListings::remove(std::int64_t index) {
    const auto found = findIn(_goods, index);
    if (found == _goods.end()) return {};
    const int position = static_cast<int>(found - _goods.begin());
    _goods.erase(found);
    return position;
}

int MarketOwnListings::putUpAgain(std::int64_t index) {
    const auto found = findIn(_goods, index);
    if (found == _goods.end()) return 0;
    const int position = static_cast<int>(found - _goods.begin()) + 1;
    // Copied before the erase, which leaves the iterator invalid.
    MarketGoodRecord good = *found;
    good.deadline = MarketDefine::GoodOnSaleTime;
    _goods.erase(found);
    _goods.insert(_goods.begin(), good);
    return position;
}

std::vector<MarketGoodRecord> MarketOwnListings::tick(std::int64_t seconds) {
    std::vector<MarketGoodRecord> expired;
    for (MarketGoodRecord& good : _goods) {
        // Expired listings are passed over, so that a run-out is reported once.
        if (good.deadline <= 0) continue;
        good.deadline = std::max<std::int64_t>(good.deadline - seconds, 0);
        if (good.deadline == 0) expired.push_back(good);
    }
    // Equal subtraction keeps the order, but listings that end at 0 together now tie and go by
    // index.
    if (!expired.empty()) sort();
    return expired;
}

bool MarketOwnListings::hasExpired() const {
    return std::ranges::any_of(_goods, [](const MarketGoodRecord& good) { return good.deadline <= 0; });
}

// The result points into the vector; adding, removing or sorting can invalidate it or change the
// listing it shows.
Ptr<const MarketGoodRecord> MarketOwnListings::find(std::int64_t index) const {
    const auto found = std::ranges::find(_goods, index, &MarketGoodRecord::index);
    return found == _goods.end() ? nullptr : &*found;
}

void MarketOwnListings::sort() {
    std::ranges::stable_sort(_goods, isListedBefore);
}
