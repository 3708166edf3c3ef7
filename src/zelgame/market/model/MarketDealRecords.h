// The player's finished deals, newest first, at most a hundred, with a flag for the records window.
#pragma once

#include <vector>

#include "protocol/MarketProtocol.h"

class MarketDealRecords {
public:
    void replace(std::vector<MarketDealRecord> records);
    void addFirst(const MarketDealRecord& record);
    void clear();
    /// All of them for DealAll, else those of that type; newest first.
    std::vector<MarketDealRecord> ofType(int type) const;

    bool isNeedRefresh() const { return _isNeedRefresh; }
    void setNeedRefresh(bool need) { _isNeedRefresh = need; }

private:
    std::vector<MarketDealRecord> _records;
    bool _isNeedRefresh = false;
};
