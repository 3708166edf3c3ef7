// The goods of the current query, a page at a time, by list key. Each list knows the indexes it holds, so a page
// costs by its own size and not by the list's.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

#include "protocol/MarketProtocol.h"

/// A deque, so that a long list grows by pages without moving the rows it holds.
using MarketGoodsList = std::deque<MarketGoodRecord>;

struct MarketPageInfo {
    int totalPageNum = 0;
    int curPageNum = 0;
};

class MarketGoodsPages {
public:
    void clear() { _lists.clear(); }
    /// Page 1 replaces the key's list; a later page adds only the listings that the list does not hold yet.
    void store(int key, const std::vector<MarketGoodRecord>& goods, MarketPageInfo info);
    /// Made, empty, when the key has none.
    const MarketGoodsList& goodsOf(int key);
    std::optional<MarketPageInfo> infoOf(int key) const;
    /// False when the key's list does not hold it.
    bool remove(int key, std::int64_t index);
    /// Takes out of the key's list every listing that `picks`; false when it took none.
    bool removeIf(int key, const std::function<bool(const MarketGoodRecord&)>& picks);

private:
    struct List {
        MarketGoodsList goods;
        std::unordered_set<std::int64_t> held;
        std::optional<MarketPageInfo> info;
    };

    std::map<int, List> _lists;
};
