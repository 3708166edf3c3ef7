/*
 * Stores goods per list key, with a set of indexes beside the rows that answers quickly whether a
 * listing is held. Both must change together: an index left behind would keep its listing from
 * being added again.
 */
#include "zelgame/market/model/MarketGoodsPages.h"

#include <algorithm>

void MarketGoodsPages::store(int key, const std::vector<MarketGoodRecord>& goods, MarketPageInfo info) {
    List& list = _lists[key];
    if (info.curPageNum <= 1) {
        list.goods.clear();
        list.held.clear();
    }
    for (const MarketGoodRecord& good : goods) {
        // If page 2 repeats listing 7 from page 1, the insert fails and the row is skipped.
        if (list.held.insert(good.index).second) list.goods.push_back(good);
    }
    list.info = info;
}

const MarketGoodsList& MarketGoodsPages::goodsOf(int key) {
    // An unknown key gets an empty list without page info, so a reference can be returned.
    return _lists[key].goods;
}

std::optional<MarketPageInfo> MarketGoodsPages::infoOf(int key) const {
    const auto found = _lists.find(key);
    return found == _lists.end() ? std::nullopt : found->second.info;
}

bool MarketGoodsPages::remove(int key, std::int64_t index) {
    const auto found = _lists.find(key);
    // An index that is not held ends here, without a search through the rows.
    if (found == _lists.end() || !found->second.held.erase(index)) return false;
    std::erase_if(found->second.goods, [index](const MarketGoodRecord& good) { return good.index == index; });
    return true;
}

bool MarketGoodsPages::removeIf(int key, const std::function<bool(const MarketGoodRecord&)>& picks) {
    const auto found = _lists.find(key);
    if (found == _lists.end()) return false;
    List& list = found->second;
    const auto taken = std::erase_if(list.goods, [&](const MarketGoodRecord& good) {
        if (!picks(good)) return false;
        list.held.erase(good.index);
        return true;
    });
    return taken > 0;
}
