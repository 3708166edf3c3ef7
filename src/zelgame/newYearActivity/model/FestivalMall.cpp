/*
 * Keeps the mall's entries in a map by index and answers the questions asked of them. A full list
 * and a list of changes both go through store, which raises negative amounts to zero; the two
 * differ only in whether the map is emptied first. The red dot and the sorted list share one test
 * for what is bought out.
 */
#include "zelgame/newYearActivity/model/FestivalMall.h"

#include <algorithm>

namespace {

FestivalShopItem clamped(FestivalShopItem entry) {
    entry.num = std::max<std::int64_t>(entry.num, 0);
    entry.old_price = std::max<std::int64_t>(entry.old_price, 0);
    entry.new_price = std::max<std::int64_t>(entry.new_price, 0);
    entry.buy_times = std::max(entry.buy_times, 0);
    entry.limit_times = std::max(entry.limit_times, 0);
    return entry;
}

}  // namespace

void FestivalMall::init(const std::vector<FestivalShopItem>& list) {
    _activityShopList.clear();
    for (const FestivalShopItem& entry : list) store(entry);
}

void FestivalMall::update(const std::vector<FestivalShopItem>& list) {
    for (const FestivalShopItem& entry : list) store(entry);
}

void FestivalMall::store(const FestivalShopItem& entry) {
    // An index that comes twice keeps the later entry whole; no field of the earlier one survives.
    _activityShopList[entry.index] = clamped(entry);
}

Ptr<const FestivalShopItem> FestivalMall::entry(int index) const {
    const auto found = _activityShopList.find(index);
    // The pointer leads into the map: an update rewrites the entry under it, while init or reset
    // leaves it dangling.
    return found != _activityShopList.end() ? &found->second : nullptr;
}

bool FestivalMall::isRed(std::int64_t points) const {
    if (activityShopViewIsOpen) return false;
    return std::ranges::any_of(_activityShopList, [points](const auto& each) {
        const FestivalShopItem& entry = each.second;
        return entry.price_type == PRICE_POINTS && entry.new_price <= points && !isSoldOut(entry);
    });
}

std::vector<FestivalShopItem> FestivalMall::sorted(const std::map<int, FestivalShopItem>& entries) {
    std::vector<FestivalShopItem> gold;
    std::vector<FestivalShopItem> points;
    std::vector<FestivalShopItem> soldOut;
    for (const auto& [index, entry] : entries) {
        // A limit of 0 counts as bought out with nothing bought yet, as 0 >= 0. Of the rest, any
        // price type other than gold goes with the points.
        if (isSoldOut(entry)) {
            soldOut.push_back(entry);
        } else {
            (entry.price_type == PRICE_GOLD ? gold : points).push_back(entry);
        }
    }
    std::ranges::stable_sort(gold, {}, &FestivalShopItem::new_price);
    std::ranges::stable_sort(points, {}, &FestivalShopItem::new_price);
    gold.insert(gold.end(), points.begin(), points.end());
    gold.insert(gold.end(), soldOut.begin(), soldOut.end());
    return gold;
}
