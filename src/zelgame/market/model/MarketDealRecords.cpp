/*
 * Keeps the finished deals in order and raises a flag when they change, so the records window
 * knows to redraw.
 */
#include "zelgame/market/model/MarketDealRecords.h"

#include <algorithm>

#include "zelgame/market/model/MarketDefine.h"

void MarketDealRecords::replace(std::vector<MarketDealRecord> records) {
    _records = std::move(records);
    // Deals with equal times keep the order in which the server sent them.
    std::ranges::stable_sort(_records, std::ranges::greater(), &MarketDealRecord::time);
    _isNeedRefresh = true;
}

void MarketDealRecords::addFirst(const MarketDealRecord& record) {
    // Put in front without sorting, so the order holds as long as the record is the newest. With
    // 100 held, the oldest drops out.
    _records.insert(_records.begin(), record);
    if (_records.size() > MarketDefine::DealRecordMaxNum) _records.pop_back();
    _isNeedRefresh = true;
}

void MarketDealRecords::clear() {
    _records.clear();
    _isNeedRefresh = false;
}

std::vector<MarketDealRecord> MarketDealRecords::ofType(int type) const {
    if (type == MarketDefine::DealAll) return _records;
    std::vector<MarketDealRecord> records;
    std::ranges::copy_if(_records, std::back_inserter(records),
                         [type](const MarketDealRecord& record) { return record.type == type; });
    return records;
}
