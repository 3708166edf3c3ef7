// One lot of an auction, and one line of its records, as the client keeps them.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

struct AuctionLotRecord;
struct AuctionLogRecord;

class auctionVo {
public:
    /// Empty for a record of an unknown template or an item id that is no number.
    static std::optional<auctionVo> fromRecord(const AuctionLotRecord& record);

    int index = 0;
    int tid = 0;
    int num = 0;
    std::int64_t minPrice = 0;
    std::int64_t maxPrice = 0;
    /// 0 without a bid.
    std::int64_t curPrice = 0;
    std::int64_t incrPrice = 0;
    std::string curOwner = "0";
    int isBind = 0;
    int rankingWeight = 0;
    std::set<std::string> partList;

    bool isHighestBid() const;
    bool isParted() const;
    bool hasBid() const { return curPrice > 0; }
    int getRankWeight() const { return rankingWeight; }
};

struct auctionRecordVo {
    /// Empty for a line without a log id or of an unknown template.
    static std::optional<auctionRecordVo> fromRecord(const AuctionLogRecord& record);

    std::int64_t logId = 0;
    int tid = 0;
    int num = 0;
    std::int64_t maxPrice = 0;
    /// 0: not sold.
    std::int64_t bargainPrice = 0;
    std::int64_t bargainTime = 0;
    int bind = 0;
};
